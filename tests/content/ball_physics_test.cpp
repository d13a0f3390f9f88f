#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/models/ball.hpp"
#include "content/models/court_dimensions.hpp"
#include "content/scenes/match_scene_parts.hpp"
#include "content_fixture.hpp"
#include "match/ground_collision_plane001.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/trail_renderer.hpp"

namespace {

constexpr float kStep = 0.02f;  // a frame of this length runs one physics step

// Keeps the contacts the ball reports.
class ContactRecorder : public engine::Component {
public:
    std::vector<engine::Collision> contacts;
    void onCollisionEnter(const engine::Collision& c) override { contacts.push_back(c); }
};

class BallPhysicsTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The judge would end points and brake bounces; only the surface is under test here.
        GroundCollisionPlane001::collisionEnbale = false;
    }
};

TEST_F(BallPhysicsTest, BallIsARigidBodyOfMassOneWithItsColliderAndTrail) {
    engine::GameObject& ball = content::buildBall({0, 1, 0});
    EXPECT_TRUE(ball.compareTag("Tennis"));
    auto* body = ball.getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 1.0f);
    auto* collider = ball.getComponent<engine::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_NEAR(collider->worldRadius(), 0.0335f, 1e-6f);
    EXPECT_GT(collider->material().bounciness, 0);
    ASSERT_NE(ball.getComponent<engine::TrailRenderer>(), nullptr);
    EXPECT_GT(ball.getComponent<engine::TrailRenderer>()->time(), 0);
}

TEST_F(BallPhysicsTest, BallCentreIsAtZeroWhenItBouncesOnTheCourt) {
    engine::GameObject& ground = content::buildGroundPlane(nullptr);
    const float groundBounce = ground.getComponent<engine::PlaneCollider>()->material().bounciness;
    constexpr float kDrop = 2;
    engine::GameObject& ball = content::buildBall({1, kDrop, 20});
    auto& recorder = ball.addComponent<ContactRecorder>();
    auto* body = ball.getComponent<engine::Rigidbody>();

    float lowest = kDrop, apexAfter = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1, kStep);
        const float y = body->position().y;
        lowest = std::min(lowest, y);
        if (recorder.contacts.size() == 1) apexAfter = std::max(apexAfter, y);
    }
    ASSERT_GE(recorder.contacts.size(), 2u);
    const engine::Collision& first = recorder.contacts.front();
    EXPECT_NEAR(first.point.y, -content::court::kBallRadius, 1e-4f);
    EXPECT_NEAR(first.point.x, 1, 1e-4f);
    EXPECT_NEAR(first.point.z, 20, 1e-4f);
    // The centre never sinks below 0, so the ball component never has to lift it.
    EXPECT_GT(lowest, -1e-3f);
    // The rebound keeps the average of the two bouncinesses of the impact speed.
    const float e = (content::kBallBounciness + groundBounce) / 2;
    EXPECT_NEAR(apexAfter / kDrop, e * e, 0.05f);
}

}  // namespace
