#include "flight_fixture.hpp"

namespace {

using namespace flight_test;

// The player's run ends at depth 25; he meets the ball 0.3 m behind that.
constexpr float kDestination = 25;
constexpr float kContact = kDestination + 0.3f;

struct TimingCase {
    float beforeContact;  // how far the ball still is from the contact depth
    float expected;
};

TEST_F(FlightTest, TheReleaseIsRatedByHowFarTheBallStillIsFromThePlayer) {
    buildCourt();
    PlayerMove::PlayerRunToDestination = {1, 0, kDestination};
    const TimingCase cases[] = {
        {-0.5f, 1},      // past him: late
        {0, 1},          // at the contact depth: the late end of the late side
        {2, 0.428571f},  // late side
        {3.15f, 0.1f},   // the late edge of the good window
        {3.5f, 0},       // best band
        {4, 0},          //
        {4.5f, 0},       //
        {5, -0.1f},      // the early edge of the good window
        {7, -0.5f},      // early side
        {9.5f, -1},      // early
        {12, -1},        //
    };
    for (const TimingCase& c : cases) {
        ball_->setPosition({0.3f, 1, kContact - c.beforeContact});
        GameLogic::bestHitTime = 99;
        PhysicsCalculate::SetPlayerBestHitTimeRadio();
        EXPECT_NEAR(GameLogic::bestHitTime, c.expected, 1e-5f) << c.beforeContact;
    }
}

TEST_F(FlightTest, WithoutABallTheReleaseIsRatedForDepthZero) {
    PlayerMove::PlayerRunToDestination = {0, 0, 3};
    PhysicsCalculate::SetPlayerBestHitTimeRadio();
    EXPECT_NEAR(GameLogic::bestHitTime, 1 - 3.3f / 3.5f, 1e-5f);

    // A run destination that is not a number counts as the origin, the register's first value.
    buildCourt();
    ball_->setPosition({0, 1, -5});
    PlayerMove::PlayerRunToDestination = {0, 0, std::numeric_limits<float>::quiet_NaN()};
    PhysicsCalculate::SetPlayerBestHitTimeRadio();
    EXPECT_NEAR(GameLogic::bestHitTime, -(0.3f - 4.5f + 5) / 5, 1e-5f);
}

}  // namespace
