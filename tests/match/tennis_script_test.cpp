/*
 * Runs a ball object through whole engine frames and reads its body back, to pin down what the
 * ball component does: the vertical push of spin, the lift from below the ground, the stop outside
 * the play area and the single push before a serve. The component works through static state
 * (flight type, body and trail handles) and through flags in GameControl, so the fixture resets
 * these before each test. A typical test builds a ball, which already runs one frame, then sets
 * the flight type or a velocity and steps on.
 */
#include <gtest/gtest.h>

#include "match/game_control.hpp"
#include "match/tennis_script.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/trail_renderer.hpp"
#include "support/engine_fixture.hpp"

namespace {

using Fly = TennisScript::TennisFlyPattern;

constexpr float kStep = 0.02f;  // one frame of this length runs exactly one physics step
// A ball flying to the player is past the net once its z is above this value; one flying to the
// opponent is past it once its z is below.
constexpr float kNetZ = 13.77915f;

// Plain pointers that own nothing: once the object is destroyed, none of the three may be used
// again.
struct Ball {
    engine::GameObject* object;
    engine::Rigidbody* body;
    engine::TrailRenderer* trail;
};

class TennisScriptTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::install();
        // These are statics and outlive a test, so a flight type or body left by one test would
        // otherwise push or move the ball of the next.
        TennisScript::currentTennisFlyPattern = Fly::HIT_NULL;
        TennisScript::staticRigidbody.reset();
        TennisScript::tr.reset();
        GameControl::gameOver = false;
        GameControl::tennisRunningToPlayer = false;
    }

    // A ball floating still at `position`, its component started.
    Ball makeBall(const glm::vec3& position, float trailTime = 0.6f, float mass = 1) {
        auto& o = engine::GameObject::create("Tennis");
        o.setTag("Tennis");
        o.transform().setPosition(position);
        o.addComponent<engine::SphereCollider>().setRadius(0.033f);
        auto& body = o.addComponent<engine::Rigidbody>();
        // Without gravity, a change of vertical speed can come only from what the script adds.
        // Tests that need gravity switch it on afterwards.
        body.setUseGravity(false);
        body.setMass(mass);
        auto& trail = o.addComponent<engine::TrailRenderer>();
        // Must come before the script starts, because starting saves this time in trTime and then
        // sets the trail's own time to 0.
        trail.setTime(trailTime);
        o.addComponent<TennisScript>();
        // Starts the component and runs one physics step, so flags that matter from the start,
        // such as gameOver, must be set before makeBall is called.
        frames(1, kStep);
        return {&o, &body, &trail};
    }

    void step(int count = 1) { frames(count, kStep); }
};

TEST_F(TennisScriptTest, StartTakesTheBodyAndTrailAndHidesTheTrailUntilAStroke) {
    Ball ball = makeBall({0, 1, 20}, 0.75f);
    EXPECT_EQ(TennisScript::staticRigidbody.get(), ball.body);
    EXPECT_EQ(TennisScript::tr.get(), ball.trail);
    EXPECT_FLOAT_EQ(TennisScript::trTime, 0.75f);
    EXPECT_EQ(ball.trail->time(), 0);
}

struct SpinCase {
    Fly pattern;
    bool runningToPlayer;
    float z;
    float mass;
    float accelerationY;  // per second, while the ball stays on its side of the net
    const char* what;
};

std::ostream& operator<<(std::ostream& os, const SpinCase& c) {
    return os << c.what;
}

class SpinForce : public TennisScriptTest, public ::testing::WithParamInterface<SpinCase> {};

// The flight type is set only after makeBall, so its frame adds no spin and exactly ten steps
// count. Topspin on mass 1 gives 10 * 0.02 * -6 = -1.2; mass 2 halves that to -0.6, since the
// script adds a force and not a fixed acceleration.
TEST_P(SpinForce, IsAddedEveryPhysicsStepByFlightTypeAndSide) {
    const SpinCase c = GetParam();
    GameControl::tennisRunningToPlayer = c.runningToPlayer;
    Ball ball = makeBall({1, 5, c.z}, 0.5f, c.mass);
    TennisScript::currentTennisFlyPattern = c.pattern;
    step(10);
    EXPECT_NEAR(ball.body->velocity().y, 10 * kStep * c.accelerationY, 1e-5f) << c.what;
    EXPECT_EQ(ball.body->velocity().x, 0) << c.what;
    EXPECT_EQ(ball.body->velocity().z, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ByFlight, SpinForce,
    ::testing::Values(
        SpinCase{Fly::HIT_BACKSPIN, true, 20, 1, 1, "slice past the net"},
        SpinCase{Fly::HIT_BACKSPIN, true, 8, 1, 1, "slice on the hitter's side"},
        SpinCase{Fly::HIT_BACKSPIN, false, 20, 1, 1, "the player's slice at his racket"},
        SpinCase{Fly::HIT_TOPSPIN, true, 20, 1, -6, "topspin to the player, past the net"},
        SpinCase{Fly::HIT_TOPSPIN, true, 8, 1, 0, "topspin to the player, before the net"},
        SpinCase{Fly::HIT_TOPSPIN, false, 8, 1, -6, "topspin to the opponent, past the net"},
        SpinCase{Fly::HIT_TOPSPIN, false, 20, 1, 0, "topspin to the opponent, before the net"},
        SpinCase{Fly::HIT_TOPSPIN, true, 20, 2, -3, "a heavier ball dips less"},
        SpinCase{Fly::HIT_BACKSPIN, true, 20, 2, 0.5f, "a heavier ball floats less"},
        SpinCase{Fly::HIT_ZHENGPAI, true, 20, 1, 0, "flat drive"},
        SpinCase{Fly::HIT_TOUCH_NO_MOVE, true, 20, 1, 0, "touch without a flick"},
        SpinCase{Fly::HIT_SERVE_BACKSPIN, true, 20, 1, 0, "slice serve"},
        SpinCase{Fly::HIT_FAQIU3, true, 20, 1, 0, "the opponent's serve"},
        SpinCase{Fly::HIT_NULL, true, 20, 1, 0, "no flight"}));

// The ball moves 0.2 per step from z 12.9, so it reaches about 13.9 after five steps and the sixth
// is the first to dip. The side is judged by the position before the step, hence zBefore.
TEST_F(TennisScriptTest, TopspinStartsToDipInTheStepAfterTheBallCrossesTheNet) {
    GameControl::tennisRunningToPlayer = true;
    Ball ball = makeBall({0, 3, 12.9f});
    TennisScript::currentTennisFlyPattern = Fly::HIT_TOPSPIN;
    ball.body->setVelocity({0, 0, 10});
    bool crossed = false;
    for (int i = 0; i < 12; ++i) {
        const float zBefore = ball.body->position().z;
        const float vyBefore = ball.body->velocity().y;
        step();
        const float dvy = ball.body->velocity().y - vyBefore;
        if (zBefore > kNetZ) {
            crossed = true;
            EXPECT_NEAR(dvy, -6 * kStep, 1e-5f) << "step " << i << " from z " << zBefore;
        } else {
            EXPECT_EQ(dvy, 0) << "step " << i << " from z " << zBefore;
        }
    }
    // Guards against a loop in which the ball never passes the net and the dip is never checked.
    EXPECT_TRUE(crossed);
}

// z 20 lies inside the play area, so only the ground rule acts here: y goes from -0.4 to 0.2 while
// x and z stay.
TEST_F(TennisScriptTest, ABallBelowTheGroundIsLiftedBackEvenAfterThePoint) {
    for (bool over : {false, true}) {
        GameControl::gameOver = over;
        Ball ball = makeBall({2, 1, 20});
        ball.object->transform().setPosition({2, -0.4f, 20});
        step();
        EXPECT_EQ(ball.body->position(), glm::vec3(2, 0.2f, 20)) << "point over " << over;
        engine::GameObject::destroy(ball.object);
        step();
    }
}

struct AreaCase {
    float z;
    bool stopped;
};

// Only the height changes when the ball is stopped: x and z keep the place where it left. The
// cases close in on both limits, between -11.1 and -10.98 at one end and between 36.0 and 36.05 at
// the other.
TEST_F(TennisScriptTest, ABallLeavingThePlayAreaDuringAPointLiesStillOnTheGround) {
    const AreaCase cases[] = {{-11.1f, true}, {-10.98f, false}, {0, false},
                              {36.0f, false}, {36.05f, true},   {60, true}};
    for (const auto& c : cases) {
        Ball ball = makeBall({1, 1, c.z});
        step();
        const glm::vec3 expected = c.stopped ? glm::vec3(1, 0, c.z) : glm::vec3(1, 1, c.z);
        EXPECT_EQ(ball.body->position(), expected) << "z " << c.z;
        engine::GameObject::destroy(ball.object);
        step();
    }
}

TEST_F(TennisScriptTest, AStoppedBallStaysWhereItLeftTheAreaUnderGravity) {
    Ball ball = makeBall({1, 1, 35.9f});
    ball.body->setUseGravity(true);
    ball.body->setVelocity({2, 3, 10});
    step(3);  // the step that carries it beyond 36.02718 stops it there
    const glm::vec3 stoppedAt = ball.body->position();
    EXPECT_GT(stoppedAt.z, 36.02718f);
    EXPECT_EQ(stoppedAt.y, 0);
    EXPECT_EQ(ball.body->velocity(), glm::vec3(0));
    // Clearing the velocity alone would let gravity pull the ball down again, so 30 more steps
    // (0.6 s) show that it really holds its place.
    step(30);
    EXPECT_EQ(ball.body->position(), stoppedAt);
}

TEST_F(TennisScriptTest, AfterThePointABallBeyondTheAreaFliesOn) {
    // Set before the ball is made, because the frame inside makeBall would otherwise already put
    // it on the ground at z 40.
    GameControl::gameOver = true;
    Ball ball = makeBall({1, 1, 40});
    ball.body->setVelocity({0, 0, 5});
    step(5);
    EXPECT_EQ(ball.body->velocity(), glm::vec3(0, 0, 5));
    EXPECT_NEAR(ball.body->position().z, 40.5f, 1e-4f);
    EXPECT_EQ(ball.body->position().y, 1);
}

// The old velocity of 4 on each axis must be gone before the push acts. The first step gives -180
// * 0.02 = -3.6, and the second leaves it there, which shows that the force is not applied again.
TEST_F(TennisScriptTest, ThePreServeBounceStartsStillAtTheHandAndPushesOnce) {
    Ball ball = makeBall({0, 3, 20});
    ball.body->setVelocity({4, 4, 4});
    TennisScript::SetTennisBounce({1.5f, 2, 26}, {0, -180, 0});
    EXPECT_EQ(ball.body->position(), glm::vec3(1.5f, 2, 26));
    EXPECT_EQ(ball.body->velocity(), glm::vec3(0));
    step();
    EXPECT_NEAR(ball.body->velocity().y, -180 * kStep, 1e-4f);
    step();
    EXPECT_NEAR(ball.body->velocity().y, -180 * kStep, 1e-4f);
    EXPECT_EQ(ball.body->velocity().x, 0);
    EXPECT_EQ(ball.body->velocity().z, 0);
}

// No ball is built, so the static handles are still empty from SetUp, and the bare object has
// neither a body nor a trail to fill them.
TEST_F(TennisScriptTest, WithoutABallTheBounceAndTheHooksDoNothing) {
    TennisScript::SetTennisBounce({1, 2, 3}, {0, -180, 0});
    auto& o = engine::GameObject::create("bare");
    o.addComponent<TennisScript>();
    TennisScript::currentTennisFlyPattern = Fly::HIT_BACKSPIN;
    step(3);
    EXPECT_FALSE(TennisScript::staticRigidbody);
    EXPECT_FALSE(TennisScript::tr);
}

}  // namespace
