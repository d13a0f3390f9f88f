// The flat drive's depth stages, which lift the face more the higher the ball, its aim stage
// with the near half of the back band, and the player's flick-speed bonus.

#include <vector>

#include "angle_tables_fixture.hpp"

namespace angles_test {
namespace {

using THF = TennisHitForce;

// 1.12 m: 87.8 before the depth stages, and halfway up the playable heights (lift 0.5).
constexpr float kHalfLiftHeight = 1.12f;
constexpr float kHalfLiftAngle = 87.8f;

float flatAt(float z, const glm::vec3& flick, const glm::vec3& aim = glm::vec3(0),
             bool isPlayer = false) {
    return THF::ZhengPaiSetAngle({kCentreX, kHalfLiftHeight, z}, aim,
                                 glm::vec3(kCentreX, 0, kNet + 12), flick, isPlayer);
}

TEST_F(AngleTablesTest, FlatBallDepthLiftsByHeightAndALongFlick) {
    struct Case {
        float z;
        float withLongFlick;
        float withShortFlick;
    };
    const std::vector<Case> cases = {
        {14, 5, 5},
        {15.05229f, 5, 5},
        {12.50601f, 5, 5},
        {16, 4, 4},
        {11, 4, 4},
        {19, 3, 1.5f},
        {kPlayerServiceLine, 3, 1.5f},
        {8.5f, 3, 1.5f},
        {21, 0.85f, 0.6f},
        {21.89837f, 0.85f, 0.6f},
        {6.5f, 0.85f, 0.6f},
        {5.65993f, 0.85f, 0.6f},
        {21.9f, 0.5f, 0.5f},
        {5.65f, 0.5f, 0.5f},
        {25.62821f, 0.5f, 0.5f},
        {1.958544f, 0.5f, 0.5f},
        {26, -0.5f, -0.5f},
        {1.9f, -0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball z " << c.z);
        EXPECT_NEAR(flatAt(c.z, kLongFlick), kHalfLiftAngle + c.withLongFlick, kTol);
        EXPECT_NEAR(flatAt(c.z, kShortFlick), kHalfLiftAngle + c.withShortFlick, kTol);
    }
    // The lift follows the height: at 0.26 m there is none, at the smash height it is whole.
    EXPECT_NEAR(
        THF::ZhengPaiSetAngle({kCentreX, 0.26f, 14}, kNoAim, kPlayerFarBack, kLongFlick, false),
        73 + 3, kTol);
    EXPECT_NEAR(
        THF::ZhengPaiSetAngle({kCentreX, 1.98f, 14}, kNoAim, kPlayerFarBack, kLongFlick, false),
        96 + 7, kTol);
}

TEST_F(AngleTablesTest, FlatAimDepthWithTheNearHalfOfTheBackBand) {
    // Ball in the back band beyond 21.9 m: 87.8 + 0.5.
    const std::vector<DepthCase> cases = {
        {14, -4},    {16, -3},           {13, -4},   {11, -3}, {19, -2},      {8, -2},
        {21, -0.8f}, {22.88549f, -0.8f}, {22.9f, 0}, {26, 0},  {7.0f, -0.8f}, {4.7009875f, -0.8f},
        {4.69f, 0},  {1.0f, 0},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim z " << c.z);
        EXPECT_NEAR(flatAt(kPlayerBack, kLongFlick, aimAt(c.z)), kHalfLiftAngle + 0.5f + c.add,
                    kTol);
    }
}

TEST_F(AngleTablesTest, OnlyThePlayersFlatDriveGetsTheFlickSpeedBonus) {
    struct Case {
        float speed;
        float bonus;
    };
    const std::vector<Case> cases = {
        {0, 0}, {4.9f, 0}, {5, 0}, {10, 0.5f}, {15, 1}, {20, 1}, {-3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flick speed " << c.speed);
        GameLogic::finger_para.speed = c.speed;
        EXPECT_NEAR(flatAt(kPlayerBack, kLongFlick, kNoAim, true), kHalfLiftAngle + 0.5f + c.bonus,
                    kTol);
        EXPECT_NEAR(flatAt(kPlayerBack, kLongFlick, kNoAim, false), kHalfLiftAngle + 0.5f, kTol);
    }
}

}  // namespace
}  // namespace angles_test
