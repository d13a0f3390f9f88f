/*
 * Checks how high, how fast and how reliably a ball comes back from what it hits. The bounciness
 * of the two sides is averaged into one factor that scales the speed along the contact normal,
 * while the speed along the surface is kept. The parameterized tests check this for falls and for
 * weightless shots. The last two tests fire balls that cover more than an obstacle's thickness or
 * distance in one step, and assert after each step that the ball has not got through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "physics_fixture.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

struct DropCase {
    float ballBounce;
    float groundBounce;
    float height;
};

// Found by GoogleTest through the argument's type, so a failing case is shown by its values and
// not as raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.ballBounce << " on " << c.groundBounce << " from " << c.height << " m";
}

class DroppedBall : public PhysicsTest, public ::testing::WithParamInterface<DropCase> {};

// With the ground one radius below y = 0 the centre touches it at y = 0, so the drop height is
// the centre's height.
TEST_P(DroppedBall, ReboundsToTheSquareOfTheCombinedBouncinessTimesTheDrop) {
    const DropCase c = GetParam();
    makeGround(-kBallRadius, c.groundBounce);
    Ball ball = makeBall({0, c.height, 0}, c.ballBounce);
    // Speed after the bounce is e times the impact speed, and height goes with its square. For 0.8
    // on 0.6 from 1 m, e is 0.7 and the peak 0.49 m.
    const float e = 0.5f * (c.ballBounce + c.groundBounce);

    float peak = 0;
    bool bounced = false;
    for (int i = 0; i < 2000; ++i) {
        Physics::step(kStep);
        float y = ball.body->position().y;
        ASSERT_GE(y, -1e-4f) << "the ball sank into the ground at step " << i;
        // Heights count only after the step in which the ball turned upward, since otherwise the
        // drop height itself would be the peak. The first downward speed after that ends the loop
        // before a second bounce.
        if (!bounced) {
            bounced = ball.body->velocity().y > 0;
        } else {
            peak = std::max(peak, y);
            if (ball.body->velocity().y < 0) break;
        }
    }
    ASSERT_TRUE(bounced);
    EXPECT_NEAR(peak, e * e * c.height, 0.01f);

    // The impact speed is that of the fall, not of a step's worth of gravity more or less.
    ASSERT_FALSE(ball.log->seen.empty());
    // A fall from 1 m arrives at the square root of 19.6, about 4.43 m/s, negative because it
    // points down.
    EXPECT_NEAR(ball.log->seen.front().relativeVelocity.y, -std::sqrt(2 * 9.8f * c.height), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Bounciness, DroppedBall,
                         ::testing::Values(DropCase{1, 1, 1}, DropCase{0.8f, 0.6f, 1},
                                           DropCase{0.65f, 0.65f, 2}, DropCase{0.8f, 0.8f, 1.37f},
                                           DropCase{0.55f, 0.75f, 3.3f}, DropCase{1, 1, 5.02f}));

struct ReflectCase {
    float ballBounce;
    float groundBounce;
    // The average of the two values above: 0.8 and 0.6 keep 0.7, so 10 m/s down becomes 7 m/s up.
    float keptShare;
};

void PrintTo(const ReflectCase& c, std::ostream* os) {
    *os << c.ballBounce << " on " << c.groundBounce;
}

class Reflection : public PhysicsTest, public ::testing::WithParamInterface<ReflectCase> {};

TEST_P(Reflection, ReversesTheNormalSpeedTimesTheAverageAndKeepsTheTangentialSpeed) {
    const ReflectCase c = GetParam();
    makeGround(-kBallRadius, c.groundBounce);
    Ball ball = makeBall({0, 1, 0}, c.ballBounce);
    // Without gravity the ball arrives at exactly 10 m/s, which allows the tight tolerances below.
    ball.body->setUseGravity(false);
    ball.body->setVelocity({3, -10, -4});
    steps(6);  // the bounce comes in the fifth step
    ASSERT_EQ(ball.log->seen.size(), 1u);
    EXPECT_NEAR(ball.body->velocity().x, 3, 1e-5f);
    EXPECT_NEAR(ball.body->velocity().y, 10 * c.keptShare, 1e-5f);
    EXPECT_NEAR(ball.body->velocity().z, -4, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Bounciness, Reflection,
                         ::testing::Values(ReflectCase{1, 1, 1}, ReflectCase{0.8f, 0.6f, 0.7f},
                                           ReflectCase{0, 0.5f, 0.25f}));

// A ball at tennis speed meets a net-thick board at every phase of a physics step, straight on
// and at an angle; it must come back every time and never be found beyond the board.
TEST_F(PhysicsTest, FastBallNeverPassesAThinBoard) {
    for (float angle : {0.0f, 25.0f, 60.0f}) {
        for (int phase = 0; phase < 24; ++phase) {
            // Each combination needs a world without the board and ball of the one before.
            World::reset();
            auto& net = makeBox({0, 0.5f, 0}, {12, 1, 0.02f});
            net.transform().setEulerAngles({0, angle, 0});
            // The 24 starts are 0.05 m apart and so cover 1.2 m, the way a 60 m/s ball goes in a
            // step of 0.02 s.
            Ball ball = makeBall({0, 0.5f, -3 - 0.05f * phase});
            ball.body->setUseGravity(false);
            ball.body->setVelocity({0, 0, 60});
            for (int i = 0; i < 20; ++i) {
                Physics::step(kStep);
                // Undoing the board's turn makes z the distance from its middle. The board's own
                // place can be left out, as it is only raised along y, the axis it turns about.
                glm::vec3 local = glm::inverse(net.transform().rotation()) * ball.body->position();
                // The centre has to stay half the board's thickness, 0.01 m, plus one radius in
                // front of it, with 1 mm of slack.
                ASSERT_LT(local.z, -0.01f - kBallRadius + 1e-3f)
                    << "angle " << angle << " phase " << phase << " step " << i;
            }
            EXPECT_EQ(ball.log->seen.size(), 1u) << "angle " << angle << " phase " << phase;
            glm::vec3 away = glm::inverse(net.transform().rotation()) * ball.body->velocity();
            EXPECT_LT(away.z, 0);
            // The full speed is expected back, which needs the helpers' default bounciness to
            // average 1.
            EXPECT_NEAR(glm::length(ball.body->velocity()), 60, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, FastBallNeverPassesTheGround) {
    makeGround(-kBallRadius, 0.7f);
    // The centre is 0.3 m from contact, but at 60 m/s a step of 0.02 s covers 1.2 m, so the impact
    // falls inside the first step.
    Ball ball = makeBall({0, 0.3f, 0}, 0.7f);
    ball.body->setVelocity({10, -60, 0});
    for (int i = 0; i < 100; ++i) {
        Physics::step(kStep);
        ASSERT_GE(ball.body->position().y, -1e-4f) << "step " << i;
    }
    EXPECT_NEAR(ball.log->seen.front().point.y, -kBallRadius, 1e-4f);
}

}  // namespace
