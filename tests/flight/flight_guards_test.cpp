/*
 * Feeds the flight formulas inputs that have no usable answer and checks that they return zeros,
 * then checks that two borderline flights and the plain rotation, bounce and speed helpers still
 * give real values. The first test runs a table of deferred calls in order; its flight cases set
 * the shot type just before they compute, because that type and the gear bonus are static state
 * that outlives a case. The slice test gets its impossible flight from the court's ball mass
 * instead of from a bad argument. The last test needs no fixture: it compares the helpers with
 * hand-worked numbers.
 */
#include <functional>

#include "flight_fixture.hpp"

namespace {

using namespace flight_test;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One row of the guard table. The call is stored, not its result, so that the statics it sets take
// effect just before its own computation and not while the table is being built.
struct GuardCase {
    const char* what;
    std::function<glm::vec3()> result;
};

// Inputs with no real flight time, a zero speed, depth or mass to divide by, or no number at
// all: each gives the zero vector, the callers' "no usable result", and never a NaN.
TEST_F(FlightTest, DegenerateInputsGiveTheZeroVector) {
    using PC = PhysicsCalculate;
    using THF = TennisHitForce;
    const glm::vec3 ball{0.5f, 1, 24};
    const glm::vec3 aim{-1, 0, 6};
    // A genuine launch, solved once before the table runs. The clearance cases that pass it
    // therefore have one bad input only, the aim or the gear bonus, and a zero result can't come
    // from the launch.
    const glm::vec3 solved =
        PC::GetPlayerVelocityPassNetPositionAndReachDestination(ball, {0, 2, kNetZ}, aim);
    // The shot type is static and carries over from one case to the next, so a flight case sets
    // its own and doesn't depend on its place in the table.
    const auto flat = [] { TennisScript::SetCurrentHitMethod(Fly::HIT_ZHENGPAI); };
    const auto topspin = [] { TennisScript::SetCurrentHitMethod(Fly::HIT_TOPSPIN); };

    const GuardCase cases[] = {
        {"landing of a ball sinking below the ground, no real root",
         [&] {
             // With height -1 and upward speed -1, the root needs 1 + 2 · 9.8 · (-1) = -18.6 under
             // the square root, so the ball has no moment at ground level.
             flat();
             return PC::PredictTennisLandPosition({0, -1, 20}, {0, -1, -5});
         }},
        {"landing with an infinite velocity",
         [&] {
             flat();
             return PC::PredictTennisLandPosition({0, 1, 20}, {0, kInf, -5});
         }},
        {"planner's landing below the ground, apex under it",
         [&] {
             // The planner takes the velocity first and the position second, the reverse of
             // PredictTennisLandPosition. From height -2 an upward speed of 1 gains only about
             // 0.05 m, so even the apex stays below the ground.
             flat();
             return THF::GetLandPositionWithVelocity({0, 1, -5}, {0, -2, 20}, true);
         }},
        {"planner's landing velocity below the ground, sinking",
         [&] {
             flat();
             return THF::GetLandPositionWithVelocity({0, -1, -5}, {0, -1, 20}, false);
         }},
        {"planner's topspin with no depth speed never reaches the net",
         [&] {
             // Topspin changes gravity at the net plane, so the planner needs the time to get
             // there. That time divides by the depth speed, which is zero here.
             topspin();
             return THF::GetLandPositionWithVelocity({1, 3, 0}, {0, 1, 20}, true);
         }},
        {"planner's topspin velocity with no depth speed",
         [&] {
             topspin();
             return THF::GetLandPositionWithVelocity({1, 3, 0}, {0, 1, 20}, false);
         }},
        {"planner's force of a massless ball",
         [&] {
             // Force times time over mass gives the launch velocity. A mass of 1 would make this
             // {0, 2, -18}; a mass of 0 leaves nothing to divide by.
             flat();
             return THF::GetLandPositionOrLandVelocityWithForce({0, 100, -900}, 0, 0.02f,
                                                                {0, 1, 24}, true);
         }},
        {"planner's force over an infinite time",
         [&] {
             // The infinite time makes y and z infinite, and the zero x component turns into 0 ·
             // infinity, which is NaN.
             flat();
             return THF::GetLandPositionOrLandVelocityWithForce({0, 100, -900}, 1, kInf, {0, 1, 24},
                                                                true);
         }},
        {"launch with the ball and aim at one depth",
         [&] {
             flat();
             return PC::GetPlayerVelocityPassNetPositionAndReachDestination(
                 {0, 1, 20}, {0, 2, kNetZ}, {1, 0, 20});
         }},
        {"launch through one point three times",
         [&] {
             // Three equal points leave all the depth differences at zero, so they fix no curve.
             flat();
             return PC::GetAIPlayerVelocityPassNetPositionAndReachDestination(ball, ball, ball);
         }},
        {"launch through a curve that opens upwards",
         [&] {
             // The straight line from height 1 to height 3 stays above 0.2 at the net, so a curve
             // through the three points sags in the middle. Gravity pulling down can't produce
             // that flight.
             flat();
             return PC::GetPlayerVelocityPassNetPositionAndReachDestination(
                 {0, 1, 24}, {0, 0.2f, kNetZ}, {0, 3, 4});
         }},
        {"launch with a net point that is not a number",
         [&] {
             flat();
             return PC::GetPlayerVelocityPassNetPositionAndReachDestination({0, 1, 24},
                                                                            {0, kNaN, kNetZ}, aim);
         }},
        {"player's clearance with the aim at the ball's depth",
         [&] {
             flat();
             return PC::UseBestHitTimeToDecidePassNetHigh(0, ball, {2, 0, 24}, solved);
         }},
        {"player's clearance of a flight with no depth speed",
         [&] {
             // A flight straight up stays at depth 24, so it has no height over the net to start
             // from.
             flat();
             return PC::UseBestHitTimeToDecidePassNetHigh(0, ball, aim, {0, 5, 0});
         }},
        {"player's clearance with a gear bonus that is not a number",
         [&] {
             // The ratio is 1 because the gear bonus counts only for a mistimed release; with a
             // good one the NaN would play no part and the guard would go untested.
             flat();
             AIPlayerDifficulty::playerAddForce = kNaN;
             const glm::vec3 v = PC::UseBestHitTimeToDecidePassNetHigh(1, ball, aim, solved);
             // Put back before returning, or the NaN would stay in the static for whatever reads
             // the bonus next.
             AIPlayerDifficulty::playerAddForce = 0;
             return v;
         }},
        {"opponent's clearance with the aim at the ball's depth",
         [&] {
             flat();
             return PC::AIplayerDecideThePastNetHigh({0, 1, 2}, {1, 0, 2}, {0, 4, 20}, 10);
         }},
        {"opponent's clearance of a flight with no depth speed",
         [&] {
             flat();
             return PC::AIplayerDecideThePastNetHigh({0, 1, 2}, aim, {0, 4, 0}, 10);
         }},
        {"rotation in plane 0",
         [] {
             // Planes 1, 2 and 3 select the x, y and z axis; 0 and 4 are the nearest values on
             // either side of that range.
             return PC::turnVector3WithTheAngle({1, 2, 3}, 30, 0);
         }},
        {"rotation in plane 4",
         [] {
             return PC::turnVector3WithTheAngle({1, 2, 3}, 30, 4);
         }},
        {"rotation by an angle that is not a number",
         [] {
             return PC::turnVector3WithTheAngle({1, 2, 3}, kNaN, 1);
         }},
        {"bounce of an infinite velocity",
         [] {
             return PC::GetTennisAndGroundBounceVelocity({0, -kInf, 3});
         }},
        {"position after an infinite time",
         [] {
             return PC::GetThePositionWithTimeAndVelocity({0, 1, 2}, {0, 1, 2}, kInf);
         }},
    };
    // Exact comparison also catches NaN, since NaN equals nothing, not even itself. EXPECT rather
    // than ASSERT lets the remaining rows run, and the label names the row that failed.
    for (const GuardCase& c : cases)
        EXPECT_EQ(c.result(), glm::vec3(0)) << c.what;

    EXPECT_EQ(PC::GetKMperHour(kNaN), 0);
    // Two of the points share depth 20 at heights 1 and 2, which no function of depth can pass
    // through; all three coefficients come back as zero.
    const PC::ParabolaEquationPara same =
        PC::CalculateParabolaEquation({0, 1, 20}, {0, 2, 20}, {0, 0, 5});
    EXPECT_EQ(same.a, 0);
    EXPECT_EQ(same.b, 0);
    EXPECT_EQ(same.c, 0);
}

// A slice under a spin force larger than the weight of a light ball would float for ever.
TEST_F(FlightTest, ASliceThatNeverComesDownHasNoLandingAndNoLaunch) {
    // The slice's lift takes 1 / mass off gravity: 9.8 - 1 / 0.05 = -10.2, so this ball
    // accelerates upwards.
    buildCourt(kHardCourt, 0.05f);
    strike(Fly::HIT_BACKSPIN, false);
    const glm::vec3 ball{0.5f, 1, 24};
    const glm::vec3 aim{-1, 0, 6};
    // The square root would need 3² + 2 · (-10.2) · 1 = -11.4, so the ball doesn't reach the
    // ground.
    EXPECT_EQ(PhysicsCalculate::PredictTennisLandPosition(ball, {0, 3, -15}), glm::vec3(0));
    EXPECT_EQ(TennisHitForce::GetLandPositionWithVelocity({0, 3, -15}, ball, true), glm::vec3(0));
    EXPECT_EQ(PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(
                  ball, {0, 2, kNetZ}, aim),
              glm::vec3(0));
    EXPECT_EQ(PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(0, ball, aim, {0, 3, -15}),
              glm::vec3(0));
}

// The guards leave every usable flight alone.
TEST_F(FlightTest, BorderlineButRealFlightsStillHaveAResult) {
    TennisScript::SetCurrentHitMethod(Fly::HIT_ZHENGPAI);
    // A ball at rest above the court, as a net touch can leave it: straight down.
    const glm::vec3 below = TennisHitForce::GetLandPositionOrLandVelocityWithForce(
        {0, 0, 0}, 1, 0, {2, 1.2f, 14}, true);
    // Exact, because with no horizontal speed the fall time multiplies zero and x and z come back
    // unchanged. A zero force over zero time is a valid launch at rest, unlike a zero mass.
    EXPECT_EQ(below, glm::vec3(2, 0, 14));
    // A ball lying on the ground has landed where it lies.
    EXPECT_EQ(PhysicsCalculate::PredictTennisLandPosition({1, 0, 9}, {0, 0, 0}),
              glm::vec3(1, 0, 9));
}

TEST(FlightBasics, RotationsBouncesAndSpeeds) {
    // Turning straight up through 360 - a degrees about x gives the opponent's racket normal.
    for (float a : {60.0f, 90.0f, 98.0f}) {
        // Turning up by 360 - a gives y = cos a and z = sin a. At 90 the normal points level along
        // +z; at 98 it tips slightly downwards, with y about -0.14.
        const glm::vec3 n = PhysicsCalculate::turnVector3WithTheAngle({0, 1, 0}, 360 - a, 1);
        const float r = a * 3.14159265f / 180;
        EXPECT_NEAR(n.y, std::cos(r), 1e-5f) << a;
        EXPECT_NEAR(n.z, std::sin(r), 1e-5f) << a;
        EXPECT_EQ(n.x, 0);
    }
    // A quarter turn about y takes x to -z, about z takes x to -y.
    const glm::vec3 aboutY = PhysicsCalculate::turnVector3WithTheAngle({1, 2, 0}, 90, 2);
    EXPECT_NEAR(aboutY.x, 0, 1e-6f);
    // The component along the axis of rotation isn't touched, so it is compared exactly; the other
    // two go through a rounded sine and cosine.
    EXPECT_EQ(aboutY.y, 2);
    EXPECT_NEAR(aboutY.z, -1, 1e-6f);
    const glm::vec3 aboutZ = PhysicsCalculate::turnVector3WithTheAngle({1, 0, 3}, 90, 3);
    EXPECT_NEAR(aboutZ.x, 0, 1e-6f);
    EXPECT_NEAR(aboutZ.y, -1, 1e-6f);
    EXPECT_EQ(aboutZ.z, 3);

    // The terms that the unit vectors above leave at zero: each plane's other axis.
    const float c = std::cos(30 * 3.14159265f / 180);
    const float s = std::sin(30 * 3.14159265f / 180);
    struct Turn {
        glm::vec3 from;
        int plane;
        glm::vec3 to;
    };
    // The first three rows turn the unit vector that the checks above left at zero, which pins the
    // sign of the other sine term. The last lies on its own axis and must stay put.
    const Turn turns[] = {
        {{0, 0, 1}, 1, {0, s, c}},
        {{0, 0, 1}, 2, {s, 0, c}},
        {{0, 1, 0}, 3, {s, c, 0}},
        {{5, 0, 0}, 1, {5, 0, 0}},
    };
    for (const Turn& t : turns) {
        const glm::vec3 v = PhysicsCalculate::turnVector3WithTheAngle(t.from, 30, t.plane);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(v[i], t.to[i], 1e-6f) << t.plane << " " << i;
    }

    PhysicsCalculate::tennisMaterialBounce = 1;
    PhysicsCalculate::groundMaterialBounce = 1;
    EXPECT_EQ(PhysicsCalculate::GetTennisAndGroundBounceVelocity({1, -5, 7}), glm::vec3(1, 5, 7));
    // The two bounciness values are averaged: (0.8 + 0.6) / 2 = 0.7, and 0.7 · 5 = 3.5.
    // Multiplying them would give 2.4, a difference that the pair of ones above can't show.
    PhysicsCalculate::tennisMaterialBounce = 0.8f;
    PhysicsCalculate::groundMaterialBounce = 0.6f;
    EXPECT_NEAR(PhysicsCalculate::GetTennisAndGroundBounceVelocity({1, -5, 7}).y, 3.5f, 1e-6f);

    // Metres per second times 3.6.
    EXPECT_FLOAT_EQ(PhysicsCalculate::GetKMperHour(10), 36);
}

}  // namespace
