/*
 * Checks which collider a ray reports, and at what distance, point and normal. One scene of
 * ground, crate and ring is queried repeatedly, and the ring is switched off after the first ray,
 * so the order of the queries matters.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

TEST_F(PhysicsTest, RaycastFindsTheNearestEnabledColliderOutsideTheRayStart) {
    auto& ground = makeGround(0);
    auto& crate = makeBox({0, 1, 0}, {1, 2, 1});
    auto& ring = GameObject::create("ring").addComponent<SphereCollider>();
    ring.transform().setPosition({0, 3, 0});
    ring.setRadius(0.25f);

    // At x = 0.2 the ray is still within the ring's radius of 0.25. The direction need not have
    // unit length.
    auto hit = Physics::raycast({0.2f, 10, 0}, {0, -2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ring);

    ring.setEnabled(false);
    hit = Physics::raycast({0.2f, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &crate);
    // The crate's top is at y = 1 + 2 / 2 = 2, so from y = 10 the distance is 8.
    EXPECT_NEAR(hit->distance, 8, 1e-5f);
    EXPECT_NEAR(hit->point.y, 2, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-6f);

    // From inside the crate only the ground is in the way.
    hit = Physics::raycast({0, 1, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ground);
    EXPECT_NEAR(hit->distance, 1, 1e-5f);

    // The limit of 7.5 ends short of the crate at 8. A zero direction and a ray into empty space
    // also find nothing.
    EXPECT_FALSE(Physics::raycast({0.2f, 10, 0}, {0, -1, 0}, 7.5f));
    EXPECT_FALSE(Physics::raycast({0.2f, 10, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::raycast({3, 10, 0}, {0, 1, 0}));
}

}  // namespace
