/*
 * Checks the shape and place of box, sphere and plane colliders by firing weightless balls at them
 * and reading where the first contact was logged. The expected points follow from the object's
 * scale, rotation and position, including those of its parent. The last test starts a ball inside
 * a box instead and checks the way it is pushed out.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

// Fires a weightless ball and reports where it first touched, if anywhere.
std::optional<glm::vec3> firstTouch(Ball ball, const glm::vec3& velocity) {
    ball.body->setUseGravity(false);
    ball.body->setVelocity(velocity);
    // Stops at the first contact, so the caller can still read the velocity just after the bounce.
    // A shot that misses ends after 100 steps.
    for (int i = 0; i < 100 && ball.log->seen.empty(); ++i)
        Physics::step(kStep);
    if (ball.log->seen.empty()) return std::nullopt;
    return ball.log->seen.front().point;
}

TEST_F(PhysicsTest, BoxesAndSpheresTakeTheirObjectsScaleTurnAndPlace) {
    auto& parent = GameObject::create("stand");
    parent.transform().setLocalScale({2, 1, 1});
    parent.transform().setPosition({0, 0, 0});
    auto& child = GameObject::create("block", &parent);
    child.transform().setLocalPosition({0, 0, 0});
    child.addComponent<BoxCollider>().setCenter({0.25f, 0, 0});
    auto hit = firstTouch(makeBall({-5, 0, 0}), {10, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, -0.5f, 1e-4f);  // centre 0.25 × 2, half size 0.5 × 2

    // Removes the block and the first ball, which would stand in the way of the second shot.
    World::reset();
    auto& globe = GameObject::create("globe");
    globe.transform().setPosition({0, 0, 4});
    globe.transform().setLocalScale({3, 1, 1});
    globe.addComponent<SphereCollider>().setRadius(0.5f);
    hit = firstTouch(makeBall({0, 0, 0}), {0, 0, 10});
    ASSERT_TRUE(hit);
    // The sphere stays round and takes the largest scale: 0.5 × 3 = 1.5, so its near side is at 4
    // - 1.5 = 2.5.
    EXPECT_NEAR(hit->z, 2.5f, 1e-4f);
}

// A net face: a 2 m by 1 m rectangle stood up across the z axis, blocking from either side.
TEST_F(PhysicsTest, BoundedPlaneBlocksWithinItsSizeFromBothSides) {
    auto& face = GameObject::create("net face");
    face.transform().setPosition({0, 1, 10});
    // A quarter turn about x stands the plane up, so its second size runs along y. The face then
    // covers x from -1 to 1 and y from 0.5 to 1.5.
    face.transform().setEulerAngles({90, 0, 0});
    auto& plane = face.addComponent<PlaneCollider>();
    plane.setSize({2, 1});

    struct Shot {
        glm::vec3 from, velocity;
        bool blocked;
    };
    // Two shots hit the face, one from each side; the third passes beside it and the fourth above
    // it.
    for (const Shot& shot :
         {Shot{{0.5f, 1.2f, 5}, {0, 0, 20}, true}, Shot{{-0.5f, 0.8f, 15}, {0, 0, -20}, true},
          Shot{{1.5f, 1, 5}, {0, 0, 20}, false}, Shot{{0, 1.7f, 5}, {0, 0, 20}, false}}) {
        Ball ball = makeBall(shot.from);
        auto hit = firstTouch(ball, shot.velocity);
        EXPECT_EQ(hit.has_value(), shot.blocked) << shot.from.x << ", " << shot.from.y;
        if (hit) {
            EXPECT_NEAR(hit->z, 10, 1e-4f);
            EXPECT_EQ(glm::sign(ball.body->velocity().z), -glm::sign(shot.velocity.z));
        }
        // The spent ball goes before the next shot so that they cannot meet.
        GameObject::destroy(ball.object);
        frames(1);
    }

    // Without a size the plane is the ground-like half space through its point.
    plane.setInfinite();
    // At x = 7 and y = -3 this shot is far outside the old rectangle, so only the unbounded plane
    // can stop it.
    auto hit = firstTouch(makeBall({7, -3, 15}), {0, 0, -20});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->z, 10, 1e-4f);
}

TEST_F(PhysicsTest, BallPutInsideAnObstacleIsMovedOutByTheShortestWayAndTouchesIt) {
    auto& box = makeBox({0, 0, 0}, {4, 1, 4});
    // The top face is 0.1 m from the centre and the nearest side 0.5 m, so the shortest way out is
    // up and x stays as it was.
    Ball ball = makeBall({1.5f, 0.4f, 0});
    ball.body->setUseGravity(false);
    Physics::step(kStep);
    EXPECT_NEAR(ball.body->position().y, 0.5f + kBallRadius, 1e-3f);
    EXPECT_NEAR(ball.body->position().x, 1.5f, 1e-6f);
    // Being pushed out counts as a contact, reported on the box's surface with the normal pointing
    // up to the ball.
    ASSERT_EQ(logOf(box).seen.size(), 1u);
    EXPECT_NEAR(logOf(box).seen[0].point.y, 0.5f, 1e-6f);
    EXPECT_NEAR(logOf(box).seen[0].normal.y, 1, 1e-6f);
}

}  // namespace
