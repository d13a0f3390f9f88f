#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "physics_fixture.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

using Panel = PlaneCollider::Panel;

// A face standing across the z axis at z = 0, facing +z, whose panels rise from the ground
// (y = 0): each is given by its x range and height. Turned a quarter about x, the face's local
// z runs down the world's y.
PlaneCollider& makeSteps(const std::vector<glm::vec3>& fromToHeight, float bounciness = 1) {
    auto& o = GameObject::create("steps");
    o.transform().setEulerAngles({90, 0, 0});
    std::vector<Panel> panels;
    for (const glm::vec3& p : fromToHeight)
        panels.push_back({{(p.x + p.y) / 2, -p.z / 2}, {p.y - p.x, p.z}});
    auto& plane = o.addComponent<PlaneCollider>();
    plane.setPanels(panels);
    plane.material().bounciness = bounciness;
    o.addComponent<ContactLog>();
    return plane;
}

// A low step from x = -1 to 0, 1 m high, then a high one from 0 to 1, 2 m high.
PlaneCollider& makeTwoSteps() {
    return makeSteps({{-1, 0, 1}, {0, 1, 2}});
}

const double kR = kBallRadius;
const double kSide = std::sqrt(kR * kR - 0.02 * 0.02);

struct StepSweep {
    const char* name;
    glm::dvec3 origin, velocity;
    bool hits;
    double time;
    glm::dvec3 point, normal;
};

void PrintTo(const StepSweep& c, std::ostream* os) {
    *os << c.name;
}

class SteppedFaceSweep : public PhysicsTest, public testing::WithParamInterface<StepSweep> {};

TEST_P(SteppedFaceSweep, MeetsThePanelInItsWayAtTheMomentOfContact) {
    const StepSweep& c = GetParam();
    PlaneCollider& steps = makeTwoSteps();
    auto hit = collide::sweepSphere(c.origin, kR, c.velocity, 1, steps.worldShape());
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) return;
    EXPECT_NEAR(hit->time, c.time, 1e-6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hit->point[i], c.point[i], 1e-5) << "point " << i;
        EXPECT_NEAR(hit->normal[i], c.normal[i], 1e-5) << "normal " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoSteps, SteppedFaceSweep,
    testing::Values(StepSweep{"HighStepHeadOn",
                              {0.5, 1.5, 5},
                              {0, 0, -10},
                              true,
                              (5 - kR) / 10,
                              {0.5, 1.5, 0},
                              {0, 0, 1}},
                    StepSweep{"LowStepFromBehind",
                              {-0.5, 0.5, -5},
                              {0, 0, 10},
                              true,
                              (5 - kR) / 10,
                              {-0.5, 0.5, 0},
                              {0, 0, -1}},
                    StepSweep{"OverTheLowStep", {-0.5, 1.5, 5}, {0, 0, -10}, false, 0, {}, {}},
                    // Skimming the face above the low step, it runs into the high step's side.
                    StepSweep{"IntoTheHighStepsSide",
                              {-0.9, 1.5, 0.02},
                              {10, 0, 0},
                              true,
                              (0.9 - kSide) / 10,
                              {0, 1.5, 0},
                              {-kSide / kR, 0, 0.02 / kR}},
                    // Along the face's plane from beyond the high step: its outer side comes first.
                    StepSweep{"TheNearerStepFirst",
                              {3, 0.5, 0},
                              {-10, 0, 0},
                              true,
                              (2 - kR) / 10,
                              {1, 0.5, 0},
                              {1, 0, 0}},
                    StepSweep{"DownOntoTheLowStepsTop",
                              {-0.5, 3, 0},
                              {0, -10, 0},
                              true,
                              (2 - kR) / 10,
                              {-0.5, 1, 0},
                              {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SteppedFaceMeasuresFromItsNearestPanel) {
    PlaneCollider& steps = makeTwoSteps();
    struct Probe {
        glm::vec3 at, nearest;
    };
    for (const Probe& p : {Probe{{-0.5f, 0.5f, 2}, {-0.5f, 0.5f, 0}},
                           Probe{{-0.2f, 1.3f, 0.1f}, {0, 1.3f, 0}},   // the high step's side
                           Probe{{-0.6f, 1.3f, 0.1f}, {-0.6f, 1, 0}},  // the low step's top
                           Probe{{2, 3, 0}, {1, 2, 0}}}) {
        const glm::vec3 got = steps.closestPoint(p.at);
        EXPECT_NEAR(glm::length(got - p.nearest), 0, 1e-5f) << p.at.x << ", " << p.at.y;
    }
    EXPECT_NEAR(steps.size().x, 2, 1e-6f);
    EXPECT_NEAR(steps.size().y, 2, 1e-6f);

    auto ray = Physics::raycast({0.5f, 1.5f, 5}, {0, 0, -1});
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider, &steps);
    EXPECT_NEAR(ray->distance, 5, 1e-5f);
    EXPECT_NEAR(ray->normal.z, 1, 1e-6f);
    EXPECT_FALSE(Physics::raycast({-0.5f, 1.5f, 5}, {0, 0, -1}));
}

// A net-like face of sixteen steps, each 5 cm higher than the last, hit at 60 m/s at the seams,
// just under each step's top and across the steps at an angle, at every phase of a step: the
// ball always comes back, with one contact.
TEST_F(PhysicsTest, FastBallNeverPassesASteppedFace) {
    constexpr int kSteps = 16;
    constexpr float kWidth = 0.25f;
    auto heightOf = [](int i) { return 0.5f + 0.05f * i; };
    for (int i = 0; i < kSteps; ++i) {
        for (float x : {i * kWidth, (i + 0.5f) * kWidth}) {
            for (float y : {0.3f, heightOf(i) - 0.005f}) {
                for (float vx : {-15.0f, 0.0f, 15.0f}) {
                    for (int phase = 0; phase < 4; ++phase) {
                        World::reset();
                        std::vector<glm::vec3> outline;
                        for (int k = 0; k < kSteps; ++k)
                            outline.push_back({k * kWidth, (k + 1) * kWidth, heightOf(k)});
                        makeSteps(outline);
                        const float lead = 3 + 0.3f * phase;
                        const float aimX = std::clamp(x, 0.0f, kSteps * kWidth - 0.01f);
                        Ball ball = makeBall({aimX - vx * lead / 60, y, lead});
                        ball.body->setUseGravity(false);
                        ball.body->setVelocity({vx, 0, -60});
                        for (int s = 0; s < 12; ++s) {
                            Physics::step(kStep);
                            ASSERT_GT(ball.body->position().z, 0)
                                << "x " << x << " y " << y << " vx " << vx << " phase " << phase;
                        }
                        EXPECT_EQ(ball.log->seen.size(), 1u) << "x " << x << " y " << y;
                        EXPECT_GT(ball.body->velocity().z, 0) << "x " << x << " y " << y;
                    }
                }
            }
        }
    }
}

TEST_F(PhysicsTest, SwitchingASteppedFaceOffOrOnActsOnEveryPanel) {
    PlaneCollider& face = makeTwoSteps();
    auto passes = [&](glm::vec3 from) {
        Ball ball = makeBall(from);
        ball.body->setUseGravity(false);
        ball.body->setVelocity({0, 0, -20});
        steps(30);
        const bool through = ball.log->seen.empty() && ball.body->position().z < 0;
        GameObject::destroy(ball.object);
        frames(1);
        return through;
    };
    const glm::vec3 low{-0.5f, 0.5f, 2}, high{0.5f, 1.5f, 2};
    EXPECT_FALSE(passes(low));
    EXPECT_FALSE(passes(high));
    face.setEnabled(false);
    EXPECT_TRUE(passes(low));
    EXPECT_TRUE(passes(high));
    face.setEnabled(true);
    face.gameObject().setActive(false);
    EXPECT_TRUE(passes(low));
    EXPECT_TRUE(passes(high));
    face.gameObject().setActive(true);
    EXPECT_FALSE(passes(high));
    EXPECT_EQ(logOf(face).seen.size(), 3u);
}

// A floor of two tiles in one collider: a ball sliding across the seam stays in one contact.
TEST_F(PhysicsTest, ABallCrossingFromPanelToPanelStaysInOneContact) {
    auto& o = GameObject::create("tiles");
    auto& tiles = o.addComponent<PlaneCollider>();
    tiles.setPanels({{{-0.5f, 0}, {1, 1}}, {{0.5f, 0}, {1, 1}}});
    o.addComponent<ContactLog>();
    Ball ball = makeBall({-0.8f, kBallRadius, 0}, 0);
    ball.body->setVelocity({2, 0, 0});
    steps(35);
    EXPECT_GT(ball.body->position().x, 0.5f);
    EXPECT_NEAR(ball.body->position().y, kBallRadius, 1e-3f);
    EXPECT_EQ(logOf(tiles).seen.size(), 1u);
    // Past the far edge it drops.
    steps(20);
    EXPECT_LT(ball.body->position().y, -0.1f);
}

TEST_F(PhysicsTest, PanelsAreCleanedAndAnEmptyOutlineTouchesNothing) {
    auto& o = GameObject::create("outline");
    auto& plane = o.addComponent<PlaneCollider>();
    plane.setPanels({{{NAN, 0}, {1, 1}}, {{0, 0}, {-2, INFINITY}}, {{1, INFINITY}, {1, 1}}});
    ASSERT_EQ(plane.panels().size(), 1u);
    EXPECT_EQ(plane.panels()[0].size, glm::vec2(2, 0));
    EXPECT_FALSE(plane.infinite());

    plane.setPanels({});
    EXPECT_FALSE(plane.infinite());
    EXPECT_EQ(plane.size(), glm::vec2(0));
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, -1, 0}));
    Ball ball = makeBall({0, 1, 0});
    steps(40);
    EXPECT_LT(ball.body->position().y, -1);
    EXPECT_TRUE(ball.log->seen.empty());
    EXPECT_EQ(plane.closestPoint({0, 1, 0}), glm::vec3(0, 1, 0));

    // One rectangle set either way is the same collider.
    plane.setSize({3, 1});
    ASSERT_EQ(plane.panels().size(), 1u);
    EXPECT_EQ(plane.panels()[0].centre, glm::vec2(0));
    EXPECT_EQ(plane.size(), glm::vec2(3, 1));
    EXPECT_TRUE(std::holds_alternative<collide::Box>(plane.worldShape()));
}

}  // namespace
