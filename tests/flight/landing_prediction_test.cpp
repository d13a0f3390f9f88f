/*
 * Holds the landing, bounce and position formulas against flights that the physics engine really
 * steps through. A landing case builds the court, sets the shot type, flies the ball and then
 * compares the release prediction and the planner's prediction with where it came down. The
 * engine's stepping falls slightly below the exact parabola, so comparisons either allow for that
 * or correct the launch by half a step of gravity. Topspin needs care throughout, because its
 * gravity changes at the net and the two predictors treat that differently. A few tests use closed
 * formulas alone, to pin the numbers without the engine.
 */
#include "flight_fixture.hpp"

namespace {

using namespace flight_test;

// One flight to predict and fly. The two flags choose which predictions are compared with the
// engine, so they have to agree with the shot type and the starting depth: a topspin struck before
// the net has two gravities and must have oneGravity false.
struct LandingCase {
    const char* what;
    Fly pattern;
    bool towardsPlayer;
    float mass;
    glm::vec3 from;
    glm::vec3 velocity;
    // The ball is still on its hitter's side of the net, where the planner's prediction applies;
    // and whether one gravity holds for the whole flight, as the release prediction assumes.
    bool beforeNet;
    bool oneGravity;
};

// GoogleTest prints a parameter through this operator; with it a failure shows the case's label
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const LandingCase& c) {
    return os << c.what;
}

// The gravity of the flight before and past the net, as the engine's spin forces make it.
float gravityBeforeNet(const LandingCase& c) {
    // The lift is a fixed force, so a heavier ball feels it less: gravity is 8.8 at mass 1 and 9.3
    // at mass 2.
    if (c.pattern == Fly::HIT_BACKSPIN) return kG - 1 / c.mass;
    // A topspin that starts past the net is under the heavier pull from its first step, 15.8 at
    // mass 1. One struck before the net falls through to plain gravity.
    if (c.pattern == Fly::HIT_TOPSPIN && !c.beforeNet) return kG + 6 / c.mass;
    return kG;
}
float gravityPastNet(const LandingCase& c) {
    // Only topspin changes at the net; the other shot types keep the gravity they started with.
    return c.pattern == Fly::HIT_TOPSPIN ? kG + 6 / c.mass : gravityBeforeNet(c);
}

class LandingAgainstEngine : public FlightTest,
                             public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingAgainstEngine, PredictionsMatchTheEnginesFlight) {
    const LandingCase& c = GetParam();
    buildCourt(kHardCourt, c.mass);
    strike(c.pattern, c.towardsPlayer);
    const Flight f = fly(c.from, c.velocity, gravityPastNet(c));
    // Stops the test here, because the landing values compared below mean nothing for a flight
    // that didn't come down.
    ASSERT_TRUE(f.landed);
    // Takes both gravities, since a topspin is stepped under one and then the other. The result is
    // an error in vertical speed, which the next line turns into a distance for this flight.
    const float speedAllowance = eulerAllowance(gravityBeforeNet(c), gravityPastNet(c));
    const float allowed = landingAllowance(f, speedAllowance);
    // The launch the engine really flew, for the flights under one gravity.
    const glm::vec3 flown = c.velocity - glm::vec3(0, gravityBeforeNet(c) * kStep / 2, 0);

    // The release prediction applies a single gravity from launch to landing, so a topspin struck
    // before the net is left out here and covered by the planner's check below.
    if (c.oneGravity) {
        const glm::vec3 l = PhysicsCalculate::PredictTennisLandPosition(c.from, c.velocity);
        EXPECT_NEAR(l.x, f.landing.x, allowed);
        EXPECT_NEAR(l.z, f.landing.z, allowed);
        EXPECT_EQ(l.y, 0);
        // After n steps of length h, semi-implicit Euler has fallen g · h² · n(n + 1) / 2, which
        // is g · t² / 2 plus g · h · t / 2. That is the exact parabola of a launch g · h / 2
        // slower upwards. Predicting from that launch removes the stepping error, so 5 mm is
        // enough here in place of the wider allowance.
        const glm::vec3 exact = PhysicsCalculate::PredictTennisLandPosition(c.from, flown);
        EXPECT_NEAR(exact.x, f.landing.x, 0.005f);
        EXPECT_NEAR(exact.z, f.landing.z, 0.005f);
    }
    if (c.beforeNet) {
        const glm::vec3 l = TennisHitForce::GetLandPositionWithVelocity(c.velocity, c.from, true);
        EXPECT_NEAR(l.x, f.landing.x, allowed);
        EXPECT_NEAR(l.z, f.landing.z, allowed);
        EXPECT_EQ(l.y, 0);
        // The last argument selects the result: true for the landing position, false for the
        // velocity on arrival.
        const glm::vec3 v = TennisHitForce::GetLandPositionWithVelocity(c.velocity, c.from, false);
        // Gravity and spin act only on the vertical, so x and z stay at their launch values and
        // get a tight tolerance; y carries the stepping error.
        EXPECT_NEAR(v.x, f.velocityAtLanding.x, 0.001f);
        EXPECT_NEAR(v.z, f.velocityAtLanding.z, 0.001f);
        EXPECT_NEAR(v.y, f.velocityAtLanding.y, speedAllowance + 0.005f);
        // The planner's form: the force of one step that gives the ball this velocity.
        const glm::vec3 force = c.velocity * c.mass / kStep;
        // The function multiplies by the time and divides by the mass, which undoes the line above
        // and must lead back to the landing already found. The slice with mass 2 would expose a
        // mass left out of that division.
        const glm::vec3 byForce = TennisHitForce::GetLandPositionOrLandVelocityWithForce(
            force, c.mass, kStep, c.from, true);
        EXPECT_NEAR(byForce.x, l.x, 0.001f);
        EXPECT_NEAR(byForce.z, l.z, 0.001f);
        // A single half-step correction fits only a flight with a single gravity.
        if (c.oneGravity) {
            const glm::vec3 exact =
                TennisHitForce::GetLandPositionWithVelocity(flown, c.from, true);
            EXPECT_NEAR(exact.x, f.landing.x, 0.005f);
            EXPECT_NEAR(exact.z, f.landing.z, 0.005f);
        }
    }
}

// The two slices differ only in mass, so they separate lift as a force from lift as an
// acceleration. Topspin is struck in both directions because the time to the net divides by a
// depth speed of either sign.
INSTANTIATE_TEST_SUITE_P(
    Flights, LandingAgainstEngine,
    ::testing::Values(LandingCase{"flat drive to the opponent",
                                  Fly::HIT_ZHENGPAI,
                                  false,
                                  1,
                                  {0.8f, 1, 24.5f},
                                  {-1.2f, 4, -18},
                                  true,
                                  true},
                      LandingCase{"flat lob to the player",
                                  Fly::HIT_ZHENGPAI,
                                  true,
                                  1,
                                  {1, 1.5f, 2.5f},
                                  {0.5f, 9, 11},
                                  true,
                                  true},
                      LandingCase{"opponent's serve struck downwards",
                                  Fly::HIT_FAQIU2,
                                  true,
                                  1,
                                  {1.5f, 2.6f, 0.9f},
                                  {-1, -1, 30},
                                  true,
                                  true},
                      LandingCase{"slice to the opponent",
                                  Fly::HIT_BACKSPIN,
                                  false,
                                  1,
                                  {0.5f, 1.1f, 23},
                                  {1, 3.5f, -16},
                                  true,
                                  true},
                      LandingCase{"slice of a ball twice as heavy",
                                  Fly::HIT_BACKSPIN,
                                  false,
                                  2,
                                  {0.5f, 1.1f, 23},
                                  {1, 3.5f, -16},
                                  true,
                                  true},
                      LandingCase{"topspin to the opponent, dipping past the net",
                                  Fly::HIT_TOPSPIN,
                                  false,
                                  1,
                                  {0.5f, 1, 24},
                                  {0.6f, 5, -17},
                                  true,
                                  false},
                      LandingCase{"topspin to the player, dipping past the net",
                                  Fly::HIT_TOPSPIN,
                                  true,
                                  1,
                                  {0.5f, 1, 3.5f},
                                  {-0.4f, 5, 17},
                                  true,
                                  false},
                      LandingCase{"topspin already past the net",
                                  Fly::HIT_TOPSPIN,
                                  true,
                                  1,
                                  {1, 1.8f, 16},
                                  {0.3f, 1.5f, 14},
                                  false,
                                  true}));

// A ball struck level from a metre up falls for sqrt(2/9.8) s.
TEST_F(FlightTest, AFlatBallFromOneMetreLandsWhereItsFallTimeTakesIt) {
    const glm::vec3 from{0, 1, 20};
    const glm::vec3 v{0, 0, -20};
    const float t = std::sqrt(2 / kG);
    // Both predictors must give the same landing. Note the reversed arguments: position first for
    // one, velocity first for the other.
    for (const glm::vec3& l : {PhysicsCalculate::PredictTennisLandPosition(from, v),
                               TennisHitForce::GetLandPositionWithVelocity(v, from, true)}) {
        // The literal fixes the value independently of kG: the fall lasts 0.45175 s, and 20 - 20 ·
        // 0.45175 = 10.9649.
        EXPECT_NEAR(l.z, 10.9649f, 1e-4f);
        EXPECT_NEAR(l.z, 20 - 20 * t, 1e-4f);
        EXPECT_EQ(l.x, 0);
        EXPECT_EQ(l.y, 0);
    }
    const glm::vec3 atLanding = TennisHitForce::GetLandPositionWithVelocity(v, from, false);
    EXPECT_NEAR(atLanding.y, -kG * t, 1e-4f);
    EXPECT_EQ(atLanding.z, -20);
}

// The planner's topspin flies plain gravity to the net plane and the heavier one beyond it,
// while the release prediction takes the heavier one for the whole flight.
TEST_F(FlightTest, TopspinDipsOnlyPastTheNetForThePlannerButAllTheWayAtARelease) {
    strike(Fly::HIT_TOPSPIN, false);
    const glm::vec3 from{0.5f, 1, 24};
    const glm::vec3 v{0, 5, -17};
    // Both differences are negative for a ball flying towards low z, so the time is positive.
    const float t0 = (kNetZ - from.z) / v.z;
    const glm::vec3 atNet{0.5f, from.y + v.y * t0 - kG / 2 * t0 * t0, kNetZ};
    const glm::vec3 vAtNet{0, v.y - kG * t0, v.z};
    const float dip = kG + 6;
    // The later root of height + speed · t - dip / 2 · t² = 0, starting from the height and
    // vertical speed at the net plane.
    const float t1 = (vAtNet.y + std::sqrt(vAtNet.y * vAtNet.y + 2 * dip * atNet.y)) / dip;
    EXPECT_NEAR(TennisHitForce::GetLandPositionWithVelocity(v, from, true).z, kNetZ + v.z * t1,
                1e-3f);
    // The same root with the heavier gravity from the start: (5 + sqrt(25 + 2 · 15.8 · 1)) / 15.8
    // = 0.793 s, which puts the landing near z = 10.53.
    const float tWhole = (v.y + std::sqrt(v.y * v.y + 2 * dip * from.y)) / dip;
    EXPECT_NEAR(PhysicsCalculate::PredictTennisLandPosition(from, v).z, from.z + v.z * tWhole,
                1e-3f);
}

struct BounceCase {
    const char* what;
    float ground;
};

std::ostream& operator<<(std::ostream& os, const BounceCase& c) {
    return os << c.what;
}

class BounceAgainstEngine : public FlightTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceAgainstEngine, TheReboundIsTheEnginesOnEveryCourt) {
    buildCourt(GetParam().ground);
    strike(Fly::HIT_ZHENGPAI, false);
    const glm::vec3 from{0.5f, 1, 24};
    const glm::vec3 v{0.7f, 4, -18};
    const Flight f = fly(from, v);
    ASSERT_TRUE(f.landed);

    // Starts from the engine's own landing velocity, so the stepping error plays no part and only
    // the bounce rule is tested. The call names no court; the bounciness has to come from the
    // static material values.
    const glm::vec3 rebound =
        PhysicsCalculate::GetTennisAndGroundBounceVelocity(f.velocityAtLanding);
    EXPECT_NEAR(rebound.y, f.velocityAfterBounce.y, 0.01f);
    EXPECT_NEAR(rebound.x, f.velocityAfterBounce.x, 1e-4f);
    EXPECT_NEAR(rebound.z, f.velocityAfterBounce.z, 1e-4f);

    // From the launch alone: the predicted landing velocity, then the bounce.
    const glm::vec3 predicted = PhysicsCalculate::GetTennisAndGroundBounceVelocity(
        TennisHitForce::GetLandPositionWithVelocity(v, from, false));
    // The share of vertical speed that survives the bounce. An error in the landing speed shrinks
    // by the same factor, so the allowance is scaled by it.
    const float kept = (content::kBallBounciness + GetParam().ground) / 2;
    EXPECT_NEAR(predicted.y, f.velocityAfterBounce.y, kept * eulerAllowance(kG, kG) + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Courts, BounceAgainstEngine,
                         ::testing::Values(BounceCase{"hard court", kHardCourt},
                                           BounceCase{"grass", kGrass},
                                           BounceCase{"red clay", kClay}));

TEST_F(FlightTest, ThePositionAfterATimeIsTheEnginesLessItsHalfStepOfGravity) {
    buildCourt();
    strike(Fly::HIT_ZHENGPAI, false);
    const glm::vec3 from{0.5f, 1.2f, 24};
    const glm::vec3 v{1, 5, -15};
    ball_->setPosition(from);
    ball_->setVelocity(v);
    ball_->setUseGravity(true);
    int done = 0;
    for (int steps : {1, 10, 25, 40}) {
        // Advances only by the steps still missing, because the ball flies on between checks: 1,
        // then 9, 15 and 15 steps.
        frames(steps - done, kStep);
        done = steps;
        const float t = static_cast<float>(steps) * kStep;
        const glm::vec3 p = PhysicsCalculate::GetThePositionWithTimeAndVelocity(v, from, t);
        const glm::vec3 engine = ball_->position();
        EXPECT_NEAR(p.x, engine.x, 1e-3f) << steps;
        EXPECT_NEAR(p.z, engine.z, 1e-3f) << steps;
        // Semi-implicit Euler trails the parabola by half a step of gravity times the time.
        EXPECT_NEAR(engine.y - p.y, -kG * kStep * t / 2, 1e-3f) << steps;
    }
    // Spin plays no part in it.
    const glm::vec3 flat = PhysicsCalculate::GetThePositionWithTimeAndVelocity(v, from, 0.5f);
    TennisScript::SetCurrentHitMethod(Fly::HIT_BACKSPIN);
    // Only the shot type differs between the two calls, so the results must match exactly.
    EXPECT_EQ(PhysicsCalculate::GetThePositionWithTimeAndVelocity(v, from, 0.5f), flat);
}

}  // namespace
