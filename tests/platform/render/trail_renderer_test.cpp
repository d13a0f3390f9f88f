/*
 * Checks that a trail records where its object has been, forgets old points and turns the rest
 * into a camera-facing ribbon. Tests move the transform and then step frames, because points are
 * recorded as frames run. Ages are measured in game time, oldest point first, and the ribbon uses
 * the same order.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/render/trail_renderer.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class TrailRendererTest : public testing_support::EngineTest {
protected:
    TrailRenderer& makeTrail() {
        GameObject& ball = GameObject::create("ball");
        auto& trail = ball.addComponent<TrailRenderer>();
        trail.setTime(0.5f);
        trail.setStartWidth(0.2f);
        trail.setEndWidth(0);
        return trail;
    }
};

TEST_F(TrailRendererTest, KeepsThePositionsOfTheLastTimeSeconds) {
    TrailRenderer& trail = makeTrail();
    Transform& t = trail.transform();
    for (int i = 0; i < 60; ++i) {
        t.setPosition({0, 1, i * 0.5f});
        frames(1, 0.02f);
    }
    ASSERT_FALSE(trail.points().empty());
    double now = Time::time();
    for (const auto& p : trail.points())
        EXPECT_LE(now - p.time, 0.5 + 1e-6);
    // A life of 0.5 s at 0.02 s a frame holds about 25 points; the range allows for rounding at
    // both ends.
    EXPECT_GE(trail.points().size(), 24u);
    EXPECT_LE(trail.points().size(), 27u);
    EXPECT_FLOAT_EQ(trail.points().back().position.z, 59 * 0.5f);

    trail.clear();
    EXPECT_TRUE(trail.points().empty());
}

TEST_F(TrailRendererTest, StandingStillAddsNoPointsAndFreezesWithGameTime) {
    TrailRenderer& trail = makeTrail();
    trail.transform().setPosition({1, 1, 1});
    frames(10, 0.02f);
    EXPECT_EQ(trail.points().size(), 1u);

    // The 100 frames below last 5 s unscaled, less than this life of 10 s, so expiry cannot hide a
    // wrongly added point.
    trail.setTime(10);
    trail.transform().setPosition({1, 1, 3});
    frames(1, 0.02f);
    Time::setTimeScale(0);
    frames(100, 0.05f);
    EXPECT_EQ(trail.points().size(), 2u);
    // The time scale is global, so it is put back to normal speed.
    Time::setTimeScale(1);
}

TEST_F(TrailRendererTest, RibbonFacesTheCameraAndNarrowsWithAge) {
    TrailRenderer& trail = makeTrail();
    Transform& t = trail.transform();
    for (int i = 0; i < 5; ++i) {
        t.setPosition({i * 1.0f, 0, 0});
        frames(1, 0.05f);
    }
    glm::vec3 eye(2, 0, -10);
    auto ribbon = trail.buildRibbon(eye);
    // Five points, the oldest about 0.2 s old and still alive, give two vertices each; the four
    // gaps between them take two triangles each.
    ASSERT_EQ(ribbon->vertexCount(), 10u);
    EXPECT_EQ(ribbon->triangleCount(), 8u);
    const auto& pos = ribbon->positions();
    // Head pair (newest point) is the widest; the band spreads across y, seen from -z.
    float headWidth = glm::distance(pos[8], pos[9]);
    float tailWidth = glm::distance(pos[0], pos[1]);
    EXPECT_NEAR(headWidth, 0.2f, 1e-4);
    EXPECT_LT(tailWidth, headWidth);
    EXPECT_NEAR(std::abs(pos[9].y - pos[8].y), headWidth, 1e-4);
    EXPECT_LT(ribbon->colors()[0].a, ribbon->colors()[9].a);

    trail.clear();
    // An empty trail still yields a mesh that can be dereferenced, with no triangles.
    EXPECT_EQ(trail.buildRibbon(eye)->triangleCount(), 0u);
}

}  // namespace
