/*
 * Pins down how a body's speed and position change per fixed step. The tests build a ball with the
 * fixture, push it through its body, advance physics by one or more steps and read velocity and
 * position back. Pushes go along z, where gravity does not act, so a ball can be left falling
 * without disturbing the expected numbers. The parameterised suite runs one push through the four
 * force modes, and the later tests cover bodies that must not move and numbers that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "physics_fixture.hpp"
#include "platform/core/log.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

// At the starting mass of 1, a force of 50 over 0.02 s adds 50 * 0.02 / 1 = 1 to the speed. The
// second step must leave it at 1, which shows the force was used up.
TEST_F(PhysicsTest, ForceForOneStepAddsForceTimesStepOverMassThenIsCleared) {
    Ball ball = makeBall({0, 5, 0});
    ball.body->addForce({0, 0, 50});
    Physics::step(kStep);
    EXPECT_FLOAT_EQ(ball.body->velocity().z, 1.0f);
    // Velocity first, then position: the step already moves at the new speed.
    EXPECT_FLOAT_EQ(ball.body->position().z, 0.02f);
    Physics::step(kStep);
    EXPECT_FLOAT_EQ(ball.body->velocity().z, 1.0f);

    // Forces given between two steps add up: (30 + 20) * 0.02 / 2 = 0.5 on top of the speed of 1
    // gives 1.5.
    ball.body->setMass(2);
    ball.body->addForce({0, 0, 30});
    ball.body->addForce({0, 0, 20});
    Physics::step(kStep);
    EXPECT_FLOAT_EQ(ball.body->velocity().z, 1.5f);
}

struct ModeCase {
    ForceMode mode;
    float expectedSpeed;  // of (0, 0, 10) at mass 2, after one step
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode);
}

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

// The second step has to leave the speed alone, so a push in any of the four modes counts once.
TEST_P(ForceModes, ChangeTheVelocityByTheirRule) {
    Ball ball = makeBall({0, 5, 0});
    ball.body->setMass(2);
    ball.body->addForce({0, 0, 10}, GetParam().mode);
    Physics::step(kStep);
    EXPECT_FLOAT_EQ(ball.body->velocity().z, GetParam().expectedSpeed);
    Physics::step(kStep);
    EXPECT_FLOAT_EQ(ball.body->velocity().z, GetParam().expectedSpeed);
}

// For a push of 10 at mass 2: 10 * 0.02 / 2 = 0.1, without the mass 10 * 0.02 = 0.2, without the
// time 10 / 2 = 5, and without either 10.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 0.1f},
                                           ModeCase{ForceMode::Acceleration, 0.2f},
                                           ModeCase{ForceMode::Impulse, 5.0f},
                                           ModeCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(PhysicsTest, FreeFallIsSemiImplicitEuler) {
    Ball ball = makeBall({0, 100, 0});
    for (int n = 1; n <= 50; ++n) {
        Physics::step(kStep);
        EXPECT_NEAR(ball.body->velocity().y, -9.8f * kStep * n, 1e-4f);
        // Step k moves the ball by 9.8 * 0.02 * 0.02 * k, and 1 + 2 + ... + n is n * (n + 1) / 2.
        // After one step it has dropped 0.00392.
        EXPECT_NEAR(ball.body->position().y, 100 - 9.8f * kStep * kStep * n * (n + 1) / 2, 1e-3f);
    }
}

TEST_F(PhysicsTest, GravitySwitchKinematicAndInactiveBodiesStayPut) {
    Ball floating = makeBall({0, 5, 0});
    floating.body->setUseGravity(false);
    Ball held = makeBall({3, 5, 0});
    held.body->setKinematic(true);
    held.body->addForce({0, 0, 100});
    Ball hidden = makeBall({6, 5, 0});
    hidden.object->setActive(false);
    steps(10);
    EXPECT_EQ(floating.body->position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(held.body->position(), glm::vec3(3, 5, 0));
    EXPECT_EQ(hidden.body->position(), glm::vec3(6, 5, 0));

    // A kinematic body drops the forces it was given instead of saving them for later.
    held.body->setKinematic(false);
    // With gravity off, a saved force is the only thing that could move it: 100 would show up as a
    // speed of 2.
    held.body->setUseGravity(false);
    Physics::step(kStep);
    EXPECT_EQ(held.body->velocity(), glm::vec3(0));

    hidden.object->setActive(true);
    Physics::step(kStep);
    // The drop is that of a first step from rest, so no speed built up while the object was
    // inactive.
    EXPECT_NEAR(hidden.body->position().y, 5 - 9.8f * kStep * kStep, 1e-5f);
}

TEST_F(PhysicsTest, UnusableNumbersAreRefusedAndNeverReachTheBody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Ball ball = makeBall({0, 5, 0});
    ball.body->setMass(0);
    EXPECT_EQ(ball.body->mass(), 1.0f);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "mass"));
    ball.body->setMass(-3);
    EXPECT_EQ(ball.body->mass(), 1.0f);

    ball.body->setVelocity({1, 2, 3});
    ball.body->setVelocity({nan, 0, 0});
    ball.body->addForce({0, inf, 0});
    ball.body->addForce({0, 0, nan}, ForceMode::Impulse);
    ball.body->setPosition({nan, 0, 0});
    EXPECT_EQ(ball.body->velocity(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ball.body->position(), glm::vec3(0, 5, 0));
    Physics::setGravity({0, nan, 0});
    EXPECT_EQ(Physics::gravity(), Physics::kDefaultGravity);

    // A NaN radius becomes 0 instead of leaving the old radius in place, unlike the refused values
    // above.
    ball.shape->setRadius(nan);
    EXPECT_EQ(ball.shape->radius(), 0.0f);
    makeGround(0);
    steps(200);
    glm::vec3 p = ball.body->position(), v = ball.body->velocity();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(p[i]));
        EXPECT_TRUE(std::isfinite(v[i]));
    }
    EXPECT_GE(p.y, 0.0f);  // a point-sized ball still lands on the ground

    // A broken transform written by someone else is reported, not spread.
    ball.object->transform().setLocalPosition({nan, 1, 0});
    Physics::step(kStep);
    EXPECT_EQ(ball.body->velocity(), glm::vec3(0));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "non-finite position"));
}

TEST_F(PhysicsTest, TimeStepsThatAreNotPositiveDoNothing) {
    Ball ball = makeBall({0, 5, 0});
    ball.body->setVelocity({1, 0, 0});
    Physics::step(0);
    Physics::step(-0.02f);
    // NaN compares false with everything, so a check for dt <= 0 alone would let it through.
    Physics::step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ball.body->position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(ball.body->velocity(), glm::vec3(1, 0, 0));
}

}  // namespace
