// The serve tables: the face angle and the timing rating that they write into
// GameLogic::bestHitTime, from the toss's height and vertical speed.

#include <vector>

#include "angle_tables_fixture.hpp"

namespace angles_test {
namespace {

using THF = TennisHitForce;

struct ServeCase {
    float y;
    float vy;
    float angle;
    float timing;
};

// 2.8 m/s up or down is 0.4 m below the apex.
constexpr float kFortyCentimetresBelowApex = 2.8f;

void expectServes(const std::vector<ServeCase>& cases,
                  float (*table)(const glm::vec3&, const glm::vec3&)) {
    for (const ServeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.y << " vertical speed " << c.vy);
        GameLogic::bestHitTime = 7;  // whatever was there before
        EXPECT_NEAR(table({kCentreX, c.y, 26}, {0, c.vy, 0}), c.angle, kTol);
        EXPECT_NEAR(GameLogic::bestHitTime, c.timing, kTol);
    }
}

TEST_F(AngleTablesTest, FlatServeByTossHeightAndTiming) {
    const float v = kFortyCentimetresBelowApex;
    expectServes(
        {
            // Below the net-clearing height: no hit, early while rising, late otherwise.
            {1.5f, 2, 0, -1},
            {1.5f, -2, 0, 1},
            {1.5f, 0, 0, 1},
            // Below a full serve: a vertical face.
            {1.6f, 1, 90, -1},
            {1.79f, -1, 90, 1},
            // Below the lowest full serve height: always late.
            {1.8f, 3, 80, 1},
            {2.0f, 3, 81, 1},
            {2.0f, -3, 81, 1},
            // From there up to the apex.
            {2.2f, v, 89, -1},
            {2.2f, -v, 89, 1},
            {2.6f, v, 93, -0.5f},
            {2.6f, -v, 93, 0.5f},
            {3, 0.3f, 96.954344f, -0.005707f},
            // At the apex, or within 4.5 mm of it.
            {3, 0, 98, 0},
            {3, 0.29f, 98, 0},
            {3, -0.29f, 98, 0},
        },
        THF::ServeZhengpaiSetAngle);
}

TEST_F(AngleTablesTest, SliceServeByTossHeightAndTiming) {
    const float v = kFortyCentimetresBelowApex;
    expectServes(
        {
            {1.5f, 2, 0, -1},
            {1.5f, -2, 0, 1},
            // No band below the full serve height: 91 up to the lowest full serve height.
            {1.7f, 2, 91, -1},
            {2.1f, -2, 91, 1},
            {2.2f, 0, 95, 0},
            {2.2f, v, 88, -1},
            {2.2f, -v, 88, 1},
            {2.6f, v, 91, -0.5f},
            {2.6f, -v, 91, 0.5f},
            {3, 1.0f, 93.640288f, -0.059952f},
            // Within 5 cm of the apex.
            {3, 0.98f, 95, 0},
            {3, -0.98f, 95, 0},
        },
        THF::ServeBackspinSetAngle);
}

TEST_F(AngleTablesTest, SliceServeExactlyAtTheNetClearingHeightGoesOnToTheApexTest) {
    const float v = kFortyCentimetresBelowApex;
    expectServes(
        {
            {1.6f, 0, 95, 0},
            {1.6f, 0.98f, 95, 0},
            // Apex at 2.0 m, below the full serve height: the apex ramp read outside its range.
            {1.6f, v, 106, 2},
            {1.6f, -v, 106, -2},
        },
        THF::ServeBackspinSetAngle);
}

TEST_F(AngleTablesTest, SliceServeWhoseApexIsExactlyTheLowestFullHeightIsNoHit) {
    // Heights chosen so that the apex lands exactly on the full serve height in floats:
    // 14 m/s rises 10 m.
    TennisSpace::game_hit_fail_high.serveHitNetLowestHigh = 1;
    TennisSpace::game_hit_fail_high.serveLowestHigh = 11;
    GameLogic::bestHitTime = 7;
    EXPECT_EQ(THF::ServeBackspinSetAngle({kCentreX, 1, 26}, {0, 14, 0}), 0);
    EXPECT_EQ(GameLogic::bestHitTime, -1);
    EXPECT_EQ(THF::ServeBackspinSetAngle({kCentreX, 1, 26}, {0, -14, 0}), 0);
    EXPECT_EQ(GameLogic::bestHitTime, 1);
}

TEST_F(AngleTablesTest, FlatServeFollowsItsRegisters) {
    THF::serveBestAngle = 97;
    EXPECT_EQ(THF::ServeZhengpaiSetAngle({kCentreX, 3, 26}, glm::vec3(0)), 97);
    EXPECT_EQ(GameLogic::bestHitTime, 0);

    // A higher lowest full-serve height keeps the vertical face up to it.
    THF::lowestHitHifh = 2;
    EXPECT_EQ(THF::ServeZhengpaiSetAngle({kCentreX, 1.9f, 26}, {0, -1, 0}), 90);
    EXPECT_NEAR(THF::ServeZhengpaiSetAngle({kCentreX, 2.1f, 26}, {0, -1, 0}), 81, kTol);
}

}  // namespace
}  // namespace angles_test
