// The depth bands, mirrored about the net line and tested from the net outwards with inclusive
// bounds, as the ball's depth and as the aim's depth.

#include <vector>

#include "angle_tables_fixture.hpp"

namespace angles_test {
namespace {

using THF = TennisHitForce;

// Every bound of the bands shared by all tables but the volley, on both halves: on a shared
// bound the band nearer the net wins. Values are the topspin's ball-depth adds.
const std::vector<DepthCase> kTopspinBallBands = {
    {kNet, -3.5f},    {15.05229f, -3.5f}, {12.50601f, -3.5f}, {15.0524f, -2},
    {12.5059f, -2},   {17.82401f, -2},    {9.73429f, -2},     {17.8241f, -1.5f},
    {9.7342f, -1.5f}, {20.14277f, -1.5f}, {7.443431f, -1.5f}, {20.1428f, -1},
    {7.4434f, -1},    {25.62821f, -1},    {1.958544f, -1},    {25.6283f, -0.5f},
    {1.9585f, -0.5f}, {40, -0.5f},        {-5, -0.5f},
};

TEST_F(AngleTablesTest, BallDepthBandsAreInclusiveAndMirroredAboutTheNet) {
    // 1.395 m: 87 before the depth stage.
    for (const DepthCase& c : kTopspinBallBands) {
        SCOPED_TRACE(testing::Message() << "ball body z " << c.z);
        ballBodyAt(c.z);
        EXPECT_NEAR(THF::TopspinSetAngle(ballAtHeight(1.395f), kNoAim), 87 + c.add, kTol);
    }
}

TEST_F(AngleTablesTest, AimDepthBandsAreTheSameBands) {
    // Ball in the back band: 87 - 1.
    const std::vector<DepthCase> cases = {
        {kNet, -3},         {15.05229f, -3},  {12.50601f, -3},    {15.0524f, -2},
        {12.5059f, -2},     {9.73429f, -2},   {9.7342f, -1.5f},   {17.8241f, -1.5f},
        {7.443431f, -1.5f}, {7.4434f, -0.5f}, {1.958544f, -0.5f}, {1.9585f, 0},
        {25.62821f, -0.5f}, {25.6283f, 0},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim z " << c.z);
        EXPECT_NEAR(THF::TopspinSetAngle(ballAtHeight(1.395f), aimAt(c.z)), 86 + c.add, kTol);
    }
}

TEST_F(AngleTablesTest, SliceDepthStages) {
    // 2.1142135 m: 86.5 before the depth stages.
    const std::vector<DepthCase> ball = {
        {14, -1}, {11, -0.9f}, {19, -0.8f}, {5, -0.5f}, {26, -0.2f},
    };
    for (const DepthCase& c : ball) {
        SCOPED_TRACE(testing::Message() << "ball body z " << c.z);
        ballBodyAt(c.z);
        EXPECT_NEAR(THF::BackspinSetAngle(ballAtHeight(2.1142135f), kNoAim), 86.5f + c.add, kTol);
    }
    ballBodyAt(kPlayerBack);
    const std::vector<DepthCase> aim = {
        {12.6f, -0.2f}, {10, -0.2f}, {8, -0.5f}, {3, -0.5f}, {1, -0.5f},
    };
    for (const DepthCase& c : aim) {
        SCOPED_TRACE(testing::Message() << "aim z " << c.z);
        EXPECT_NEAR(THF::BackspinSetAngle(ballAtHeight(2.1142135f), aimAt(c.z)), 86 + c.add, kTol);
    }
}

TEST_F(AngleTablesTest, SmashDepthStage) {
    // Ball at 1 m and a player far back: 90 before the depth stage.
    const std::vector<DepthCase> cases = {
        {15.05229f, -0.8f}, {12.50601f, -0.8f}, {17.82401f, -2}, {9.73429f, -2}, {20.14277f, -3},
        {7.443431f, -3},    {25.62821f, -4},    {1.958544f, -4}, {26, -5},       {1.9f, -5},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball body z " << c.z);
        ballBodyAt(c.z);
        EXPECT_NEAR(
            THF::HighPressureSetRacketAgle(ballAtHeight(1), kPlayerFarBack, Pattern::HIT_TOPSPIN),
            90 + c.add, kTol);
    }
}

TEST_F(AngleTablesTest, VolleyNetBandReachesAMetreFurtherAndItsAddsFollowTheDistanceFromTheNet) {
    // 1.2 m: 90 before the depth stages.
    const std::vector<DepthCase> ball = {
        {kNet, -5.5f},
        {15.05229f, -3.259680f},
        {16.05229f, -1.5f},
        {11.50601f, -1.5f},
        {16.0524f, -2.999876f},
        {11.5059f, -2.999876f},
        {17.82401f, -1},
        {9.73429f, -1},
        {17.8241f, -1.000039f},
        {kPlayerServiceLine, -2},
        {7.443431f, -1.987967f},
        {kPlayerBack, -0.3f},
        {5, -0.3f},
        {26, -0.1f},
        {1, -0.1f},
    };
    for (const DepthCase& c : ball) {
        SCOPED_TRACE(testing::Message() << "ball body z " << c.z);
        ballBodyAt(c.z);
        EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), kNoAim), 90 + c.add, kTol);
    }

    ballBodyAt(kPlayerBack);
    const std::vector<DepthCase> aim = {
        {16.0f, -2.5f}, {11.6f, -2.5f}, {11.5f, -2}, {9.7f, -1.5f}, {5, -1}, {1, -0.5f},
    };
    for (const DepthCase& c : aim) {
        SCOPED_TRACE(testing::Message() << "aim z " << c.z);
        EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), aimAt(c.z)), 89.7f + c.add, kTol);
    }
    // Every other table's net band ends at 15.05229.
    EXPECT_NEAR(THF::TopspinSetAngle(ballAtHeight(1.395f), aimAt(16.0f)), 86 - 2, kTol);
}

TEST_F(AngleTablesTest, AnAimPointShorterThanATenthIsNoAim) {
    // Volley at 1.2 m, ball in the back band: 89.7; an aim beyond the baseline takes 0.5 off.
    EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), {0, 0, 0.09f}), 89.7f, kTol);
    EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), {0.06f, 0, 0.06f}), 89.7f, kTol);
    EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), {0, 0, 0.11f}), 89.2f, kTol);
    EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), {0, 0.2f, 0}), 89.2f, kTol);
}

TEST_F(AngleTablesTest, BlockDepthByTheCourtsHalves) {
    // 1.645 m: 97.5 before the depth stage.
    const std::vector<DepthCase> cases = {
        {kNet, -4},
        {16.96096f, -2},
        {kPlayerServiceLine, 0},
        {22.88549f, -0.5f},
        {25.62821f, -1},
        {28.37093f, -1.5f},
        {kNet - 0.0001f, -3.982399f},
        {10.61129f, -1.991231f},
        {7.443431f, 0},
        {4.7009875f, -0.5f},
        {1.958544f, -1},
        {-0.784f, -1.5f},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball body z " << c.z);
        ballBodyAt(c.z);
        EXPECT_NEAR(THF::BlockSetAngle(ballAtHeight(1.645f)), 97.5f + c.add, kTol);
    }
}

TEST_F(AngleTablesTest, BallDepthIsTheBallBodysExceptForTheFlatTable) {
    ballBodyAt(14);  // net band
    const glm::vec3 ballInBackBand{kCentreX, 1.395f, kPlayerBack};
    EXPECT_NEAR(THF::TopspinSetAngle(ballInBackBand, kNoAim), 87 - 3.5f, kTol);
    // Flat at 1.395 m (88.6) in the back band beyond 21.9 m (+0.5).
    EXPECT_NEAR(THF::ZhengPaiSetAngle(ballInBackBand, kNoAim, kPlayerFarBack, kLongFlick, false),
                88.6f + 0.5f, kTol);
}

}  // namespace
}  // namespace angles_test
