/*
 * Checks the court geometry and the line calls built on it: landmark points, standing depths,
 * serve spots, the out tests for serves and rallies, and the division of the ground into regions.
 * The expected lines are constants of this file, and tables of landing points sit just inside and
 * just outside each limit. The out tests also depend on static match state: the serve call with
 * one argument reads GameRule::serve_place, and the rally call reads TennisState::currentState, so
 * the tests set these before each call. Random region points are sorted back by the region test,
 * which ties the two functions together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/game_rule.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/random.hpp"

namespace {

using T = TennisSpace;
using Rally = TennisState::state;
using Region = TennisSpace::severPosition;

// The court's lines in the world frame, written out here so that the table is checked against
// them rather than against itself.
constexpr float kLeftDoubles = 6.011088f;
// x falls from the player's left to his right, so the left lines have the larger values and the
// centre line is at 0.57, not at 0.
constexpr float kLeftSingles = 4.730587f;
constexpr float kCentre = 0.5705421f;
constexpr float kRightSingles = -3.58779f;
constexpr float kRightDoubles = -4.870252f;
// z grows from the opponent's end to the player's. The net is not exactly halfway between the
// baselines: it is 11.8206 from this one and 11.8491 from the player's, so a line on one half
// cannot be had by mirroring the other.
constexpr float kOpponentBaseline = 1.958544f;
constexpr float kOpponentServiceLine = 7.443431f;
constexpr float kNet = 13.77915f;
constexpr float kPlayerServiceLine = 20.14277f;
constexpr float kPlayerBaseline = 25.62821f;

constexpr float kEps = 0.005f;  // well inside or outside a limit, far above float rounding

// The serve places by the rules' numbers.
constexpr int kPlace1Right = 0;
// The numbers must match the enumerators of GameRule::servePlace, because a later test casts them
// to that type. Places 0 and 1 are the opponent's serves, 2 and 3 the player's.
constexpr int kPlace2Left = 1;
constexpr int kPlace3Left = 2;
constexpr int kPlace4Right = 3;

glm::vec3 at(float x, float z) {
    return {x, 0, z};
}

// Compared exactly, with no tolerance, so a landmark has to hold the very same float as the line.
// The service line points stop at the singles side lines, while the net points and the outer
// corners reach the doubles lines.
TEST(TennisSpaceTest, LandmarksLieOnTheCourtLinesOfTheWorldFrame) {
    struct Case {
        const char* name;
        glm::vec3 value;
        float x, z;
    };
    const Case cases[] = {
        {"leftTop", T::leftTop, kLeftDoubles, kOpponentBaseline},
        {"secondLeftTop", T::secondLeftTop, kLeftSingles, kOpponentBaseline},
        {"middleTop", T::middleTop, kCentre, kOpponentBaseline},
        {"secondRightTop", T::secondRightTop, kRightSingles, kOpponentBaseline},
        {"rightTop", T::rightTop, kRightDoubles, kOpponentBaseline},
        {"leftSecondTop", T::leftSecondTop, kLeftSingles, kOpponentServiceLine},
        {"middleSecondTop", T::middleSecondTop, kCentre, kOpponentServiceLine},
        {"rightSecondTop", T::rightSecondTop, kRightSingles, kOpponentServiceLine},
        {"leftMiddle", T::leftMiddle, kLeftDoubles, kNet},
        {"middleMiddle", T::middleMiddle, kCentre, kNet},
        {"rightMiddle", T::rightMiddle, kRightDoubles, kNet},
        {"leftSecondBottom", T::leftSecondBottom, kLeftSingles, kPlayerServiceLine},
        {"middleSecondBottom", T::middleSecondBottom, kCentre, kPlayerServiceLine},
        {"rightSecondBottom", T::rightSecondBottom, kRightSingles, kPlayerServiceLine},
        {"leftBottom", T::leftBottom, kLeftDoubles, kPlayerBaseline},
        {"secondLeftBottom", T::secondLeftBottom, kLeftSingles, kPlayerBaseline},
        {"middleBottom", T::middleBottom, kCentre, kPlayerBaseline},
        {"secondRightBottom", T::secondRightBottom, kRightSingles, kPlayerBaseline},
        {"rightBottom", T::rightBottom, kRightDoubles, kPlayerBaseline},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.x, c.x) << c.name;
        EXPECT_EQ(c.value.y, 0) << c.name;
        EXPECT_EQ(c.value.z, c.z) << c.name;
    }
}

// Two values mirror each other when they add up to twice the net's z, 27.5583. The opponent's
// 12.5583 thus goes with the player's 15.
TEST(TennisSpaceTest, TheOpponentsDepthsMirrorThePlayersAboutTheNet) {
    struct Case {
        const char* name;
        float player, opponent, listed;
    };
    // The listed value fixes the opponent's depth itself. The sum alone would still hold if both
    // depths moved by the same amount in opposite directions.
    const Case cases[] = {
        {"closetHitZPosition", T::closetHitZPosition_player, T::closetHitZPosition_AIplayer,
         12.5583f},
        {"RunToBottomZ", T::playerRunToBottomZ, T::AIRunToBottomZ, -0.24094963f},
        {"AfterLandZ", T::playerAfterLandZ, T::AIplayerAfterLandZ, 1.9539604f},
        {"AfterLandOrVolleyZ1", T::playerAfterLandOrVolleyZ1, T::AIplayerAfterLandOrVolleyZ1,
         3.7852898f},
        {"AfterLandOrVolleyZ2", T::playerAfterLandOrVolleyZ2, T::AIplayerAfterLandOrVolleyZ2,
         5.7431107f},
        {"VolleyZ", T::playerVolleyZ, T::AIplayerVolleyZ, 9.23538f},
        {"BlockZ", T::playerBlockZ, T::AIplayerBlockZ, 12.5583f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.player + c.opponent, 2 * kNet) << c.name;
        EXPECT_FLOAT_EQ(c.opponent, c.listed) << c.name;
    }
    EXPECT_FLOAT_EQ(T::inCourtXMax, 4.052099f);
    // Both limits are drawn in equally from the singles lines: 4.730587 - 4.052099 = 0.678488 on
    // the left, which puts the right limit at about -2.9093.
    EXPECT_FLOAT_EQ(T::inCourtXMax - kLeftSingles, kRightSingles - T::inCourtXMin);
}

TEST(TennisSpaceTest, ServeSpotsStandBehindTheirBaselines) {
    const glm::vec3 player[] = {T::PlayerServePosition1, T::PlayerServePosition2,
                                T::PlayerServePosition3, T::PlayerServePosition4};
    const glm::vec3 opponent[] = {T::AIPlayerServePosition1, T::AIPlayerServePosition2,
                                  T::AIPlayerServePosition3, T::AIPlayerServePosition4};
    // The spots are about one metre behind the lines: 0.995 for the player and 1.037 for the
    // opponent. The index in a failure message counts from 0, so 2 means position 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(player[i].z, 26.62288f) << i;
        EXPECT_FLOAT_EQ(opponent[i].z, 0.921953f) << i;
        EXPECT_GT(player[i].z, kPlayerBaseline) << i;
        EXPECT_LT(opponent[i].z, kOpponentBaseline) << i;
        EXPECT_EQ(player[i].y, 0) << i;
        EXPECT_EQ(opponent[i].y, 0) << i;
    }
    // The player serves from the right of the centre line as he sees it (-x) at place 4, and from
    // the left at place 3; the opponent mirrors that at places 1 and 2.
    EXPECT_LT(T::PlayerServePosition4.x, kCentre);
    // Each spot is across the centre line from the box its serve must hit. At place 3 the player
    // stands at an x above the centre, and the box in the serve table for that place is below it.
    EXPECT_GT(T::PlayerServePosition3.x, kCentre);
    EXPECT_GT(T::AIPlayerServePosition1.x, kCentre);
    EXPECT_LT(T::AIPlayerServePosition2.x, kCentre);
}

// The defaults are read before the write further down, because these are statics and keep whatever
// was last written to them.
TEST(TennisSpaceTest, PlayRegistersStartAtTheBaselineAndTheCourtsStrokeHeightIsWritable) {
    EXPECT_EQ(T::playerCurrentStandPosition,
              T::PlayerStandPosition::PLAYER_STAND_BOTTOM_USE_AFTER_LAND);
    EXPECT_EQ(T::AIplayerCurrentStandPosition,
              T::AIPlayerStandPosition::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND);

    EXPECT_FLOAT_EQ(T::game_hit_fail_high.serveLowestHigh, 2.2f);
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.serveHitNetLowestHigh, 1.6f);
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.afterLandBestHitHigh, 1.1f);
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.volleyBestHitHigh, 0.8219905f);
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.highestBlockHigh, 2);
    EXPECT_FLOAT_EQ(T::bestHitTimePassNetHigh.topspinHigh, 1.445165f);

    // A clay court raises the height of the strokes after the bounce.
    T::game_hit_fail_high.afterLandBestHitHigh = 1.2f;
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.afterLandBestHitHigh, 1.2f);
    // A neighbouring height keeps its default, so raising one stroke height does not move another.
    EXPECT_FLOAT_EQ(T::game_hit_fail_high.afterLandForServe, 1.3f);
}

// One landing point and the expected call for one serve place. For place 1 the box with its
// tolerance runs from x -3.69779 to 0.68054 and from z 13.77915 to 20.25277. The two boxes of a
// half overlap by 0.22 m around the centre line, since each is widened by 0.11 m there, so a ball
// on that line is good for either serve.
struct ServeCase {
    int place;
    glm::vec3 landing;
    bool out;
    const char* what;
};

// Each box's limits are its lines plus 0.11 m, with no tolerance at the net.
const ServeCase kServeCases[] = {
    // Opponent serving from its right: the box right of the centre on the player's half.
    {kPlace1Right, at(-1.5f, 17), false, "middle of the box"},
    {kPlace1Right, at(kCentre + 0.11f - kEps, 17), false, "on the centre line"},
    {kPlace1Right, at(kCentre + 0.11f + kEps, 17), true, "past the centre line"},
    {kPlace1Right, at(kRightSingles - 0.11f + kEps, 17), false, "on the side line"},
    {kPlace1Right, at(kRightSingles - 0.11f - kEps, 17), true, "past the side line"},
    {kPlace1Right, at(-1.5f, kPlayerServiceLine + 0.11f - kEps), false, "on the service line"},
    {kPlace1Right, at(-1.5f, kPlayerServiceLine + 0.11f + kEps), true, "long"},
    {kPlace1Right, at(-1.5f, kNet), false, "exactly on the net line"},
    {kPlace1Right, at(-1.5f, 13.7f), true, "short of the net"},
    {kPlace1Right, at(3, 17), true, "in the other box"},
    // Opponent serving from its left: the box left of the centre.
    {kPlace2Left, at(2.5f, 17), false, "middle of the box"},
    {kPlace2Left, at(kCentre - 0.11f + kEps, 17), false, "on the centre line"},
    {kPlace2Left, at(kCentre - 0.11f - kEps, 17), true, "past the centre line"},
    {kPlace2Left, at(kLeftSingles + 0.11f - kEps, 17), false, "on the side line"},
    {kPlace2Left, at(kLeftSingles + 0.11f + kEps, 17), true, "past the side line"},
    {kPlace2Left, at(2.5f, kPlayerServiceLine + 0.11f + kEps), true, "long"},
    {kPlace2Left, at(2.5f, kNet - kEps), true, "short of the net"},
    // Player serving from his left: the box right of the centre on the opponent's half.
    {kPlace3Left, at(-1.5f, 10), false, "middle of the box"},
    {kPlace3Left, at(kCentre + 0.11f + kEps, 10), true, "past the centre line"},
    {kPlace3Left, at(kRightSingles - 0.11f + kEps, 10), false, "on the side line"},
    {kPlace3Left, at(kRightSingles - 0.11f - kEps, 10), true, "past the side line"},
    {kPlace3Left, at(-1.5f, kOpponentServiceLine - 0.11f + kEps), false, "on the service line"},
    {kPlace3Left, at(-1.5f, kOpponentServiceLine - 0.11f - kEps), true, "long"},
    {kPlace3Left, at(-1.5f, kNet), false, "exactly on the net line"},
    {kPlace3Left, at(-1.5f, kNet + kEps), true, "short of the net"},
    // Player serving from his right: the box left of the centre.
    {kPlace4Right, at(2.5f, 10), false, "middle of the box"},
    {kPlace4Right, at(4.84f, 10), false, "just inside the side line's tolerance"},
    {kPlace4Right, at(4.85f, 10), true, "just outside the side line's tolerance"},
    {kPlace4Right, at(kCentre - 0.11f + kEps, 10), false, "on the centre line"},
    {kPlace4Right, at(kCentre - 0.11f - kEps, 10), true, "past the centre line"},
    {kPlace4Right, at(2.5f, kOpponentServiceLine - 0.11f - kEps), true, "long"},
    {kPlace4Right, at(2.5f, kNet), false, "exactly on the net line"},
    // No serve place: nothing is out.
    {4, at(100, -100), false, "an unknown place"},
    {-1, at(100, -100), false, "a negative place"},
};

// Uses the overload that is given the place, so no match state takes part. Landings are judged by
// x and z limits that include the net line itself, from both halves. A number that is no serve
// place has no box, and even a landing 100 m away is then not out.
TEST(TennisSpaceTest, ServesAreJudgedAgainstTheBoxDiagonallyOppositeTheServer) {
    for (const auto& c : kServeCases)
        EXPECT_EQ(T::ifPlayerOrAIPlayerServeOut(c.landing, c.place), c.out)
            << "place " << c.place << ", " << c.what << " (" << c.landing.x << ", " << c.landing.z
            << ")";
}

TEST(TennisSpaceTest, TheJudgesServeTestTakesTheBoxOfTheRulesServePlace) {
    for (const auto& c : kServeCases) {
        // Only 0 to 3 are serve places; the rows with 4 and -1 are for the overload that takes a
        // plain number.
        if (c.place < kPlace1Right || c.place > kPlace4Right) continue;
        // The call below reads the place from this static, so it has to be set anew for each row.
        GameRule::serve_place = static_cast<GameRule::servePlace>(c.place);
        EXPECT_EQ(T::ifPlayerOrAIPlayerServeOut(c.landing), c.out)
            << "place " << c.place << ", " << c.what;
    }
    // One landing, in for the player's serve from his right and a fault from his left.
    GameRule::serve_place = GameRule::servePlace::SERVE_PLACE_4_RIGHT;
    // The point is left of the centre line on the opponent's half. That is inside the box for
    // place 4 and in the wrong box for place 3, so the two answers differ only through
    // serve_place.
    EXPECT_FALSE(T::ifPlayerOrAIPlayerServeOut(at(2.5f, 10)));
    GameRule::serve_place = GameRule::servePlace::SERVE_PLACE_3_LEFT;
    EXPECT_TRUE(T::ifPlayerOrAIPlayerServeOut(at(2.5f, 10)));
}

// The state tells who receives and so which half counts; the landing is judged against that half
// alone.
struct RallyCase {
    Rally state;
    glm::vec3 landing;
    bool out;
    const char* what;
};

// The side lines have 0.11 m of tolerance on both halves, so x may run from -3.69779 to 4.840587.
// The baselines differ: the player's allows 0.12 m, so a ball 0.115 m long is in there, while the
// same length is out at the opponent's end. The net has no tolerance, but a ball exactly on its
// line is in for both directions. The alleys between singles and doubles lines are out.
const RallyCase kRallyCases[] = {
    // The player's ball, flying to the opponent.
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(0, 6), false, "in the court"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(kLeftSingles + 0.11f - kEps, 6), false,
     "on the left line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(kLeftSingles + 0.11f + kEps, 6), true,
     "past the left line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(kRightSingles - 0.11f + kEps, 6), false,
     "on the right line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(kRightSingles - 0.11f - kEps, 6), true,
     "past the right line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(0, kOpponentBaseline - 0.115f), true, "0.115 m long"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(0, kOpponentBaseline - 0.105f), false,
     "0.105 m long"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(0, kNet), false, "on the net line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(0, kNet + kEps), true, "on the hitter's half"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(5.5f, 6), true, "in the left alley"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_AI, at(-4.2f, 6), true, "in the right alley"},
    // The opponent's ball, flying to the player, armed or not.
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(0, 22), false, "in the court"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(0, kPlayerBaseline + 0.115f), false, "0.115 m long"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(0, kPlayerBaseline + 0.12f + kEps), true,
     "past the baseline's tolerance"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(kLeftSingles + 0.11f + kEps, 22), true,
     "past the left line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(kRightSingles - 0.11f + kEps, 22), false,
     "on the right line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(kRightSingles - 0.11f - kEps, 22), true,
     "past the right line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(0, kNet), false, "on the net line"},
    {Rally::TENNIS_STATE_IS_RUNNING_TO_ME, at(0, kNet - kEps), true, "on the hitter's half"},
    {Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE, at(0, kPlayerBaseline + 0.115f), false,
     "0.115 m long"},
    {Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE, at(5.5f, 22), true, "in the left alley"},
    {Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE, at(-4.2f, 22), true, "in the right alley"},
    // No rally ball in play: never out.
    {Rally::TENNIS_STATE_PLAYER_HAS_SERVE, at(100, -100), false, "the player's serve"},
    {Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE, at(100, 100), false, "the opponent's serve"},
    {Rally::TENNIS_STATE_NULL, at(-100, 50), false, "no rally"},
    {Rally::TENNIS_STATE_GAME_OVER, at(-100, 50), false, "a point over"},
};

// The state is written before each call because the function takes only the landing point. Both
// states of a ball coming to the player must give the same calls, and states without a rally ball
// must never give out, however far away the point is.
TEST(TennisSpaceTest, RallyBallsAreJudgedAgainstTheSinglesCourtOfTheReceiver) {
    for (const auto& c : kRallyCases) {
        TennisState::currentState = c.state;
        EXPECT_EQ(T::ifPlayerOrAIPlayerHitOut(c.landing), c.out)
            << "state " << static_cast<int>(c.state) << ", " << c.what;
    }
}

// This box covers both halves at once and needs neither the serve place nor the rally state. The
// last row lies past the singles limits with their tolerance (4.9 against 4.840587, and 0.2 m
// long) and is still not far out.
TEST(TennisSpaceTest, FarOutIsAWiderBoxThanTheSinglesCourt) {
    struct Case {
        glm::vec3 landing;
        bool out;
    };
    const Case cases[] = {
        {at(kCentre, kNet), false},       {at(-3.834107f + kEps, 5), false},
        {at(-3.834107f - kEps, 5), true}, {at(5.005732f - kEps, 20), false},
        {at(5.005732f + kEps, 20), true}, {at(0, 1.567029f + kEps), false},
        {at(0, 1.567029f - kEps), true},  {at(0, 26.21037f - kEps), false},
        {at(0, 26.21037f + kEps), true},  {at(4.9f, kPlayerBaseline + 0.2f), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::ifTennisLandTooOut(c.landing), c.out)
            << "(" << c.landing.x << ", " << c.landing.z << ")";
}

TEST(TennisSpaceTest, PositionsAreSortedIntoRegionsInTheTestsOrder) {
    struct Case {
        glm::vec3 position;
        Region region;
    };
    const Case cases[] = {
        {at(6.5f, 10), Region::PLACE_11},    {at(6.5f, 0), Region::PLACE_11},
        {at(-5, 30), Region::PLACE_12},      {at(3, 1), Region::SERVER_1},
        {at(-2, 1), Region::SERVER_2},       {at(kCentre, 1), Region::PLACE_13},
        {at(3, 26), Region::SERVER_3},       {at(-2, 27), Region::SERVER_4},
        {at(kCentre, 27), Region::PLACE_14}, {at(kLeftDoubles, 27), Region::PLACE_14},
        {at(5.5f, 10), Region::PLACE_7},     {at(5.5f, 18), Region::PLACE_9},
        {at(-4.2f, 10), Region::PLACE_8},    {at(-4.2f, 18), Region::PLACE_10},
        {at(5.5f, kNet), Region::PLACE_7},   {at(0, 5), Region::PLACE_1},
        {at(0, 23), Region::PLACE_6},        {at(2, 10), Region::PLACE_2},
        {at(-1, 10), Region::PLACE_3},       {at(kCentre, 10), Region::PLACE_3},
        {at(2, 17), Region::PLACE_4},        {at(-1, 17), Region::PLACE_5},
        {at(2, kNet), Region::PLACE_4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::getTennisPostion(c.position), c.region)
            << "(" << c.position.x << ", " << c.position.z << ")";
}

// Checks the sampler in two ways: every draw must lie within the limits written here, and
// getTennisPostion must sort it back into the region it was drawn for. A change to the limits in
// one of the two functions shows up as a mismatch.
TEST(TennisSpaceTest, RandomPointsFillTheirRegionAndNoOther) {
    struct Case {
        Region region;
        float x1, x2, z1, z2;
    };
    const Case cases[] = {
        {Region::SERVER_1, kCentre, kLeftDoubles, -2, kOpponentBaseline},
        {Region::SERVER_2, kRightDoubles, kCentre, -2, kOpponentBaseline},
        {Region::SERVER_3, kCentre, kLeftDoubles, kPlayerBaseline, 29.6f},
        {Region::SERVER_4, kRightDoubles, kCentre, kPlayerBaseline, 29.6f},
        {Region::PLACE_1, kRightSingles, kLeftSingles, kOpponentBaseline, kOpponentServiceLine},
        {Region::PLACE_2, kCentre, kLeftSingles, kOpponentServiceLine, kNet},
        {Region::PLACE_3, kRightSingles, kCentre, kOpponentServiceLine, kNet},
        {Region::PLACE_4, kCentre, kLeftSingles, kNet, kPlayerServiceLine},
        {Region::PLACE_5, kRightSingles, kCentre, kNet, kPlayerServiceLine},
        {Region::PLACE_6, kRightSingles, kLeftSingles, kPlayerServiceLine, kPlayerBaseline},
        {Region::PLACE_7, kLeftSingles, kLeftDoubles, kOpponentBaseline, kNet},
        {Region::PLACE_8, kRightDoubles, kRightSingles, kOpponentBaseline, kNet},
        {Region::PLACE_9, kLeftSingles, kLeftDoubles, kNet, kPlayerBaseline},
        {Region::PLACE_10, kRightDoubles, kRightSingles, kNet, kPlayerBaseline},
    };
    // A fixed seed makes the draws the same on each run, so the check on their spread cannot fail
    // by chance now and then.
    engine::Random::seed(7);
    for (const auto& c : cases) {
        const std::string name = "region " + std::to_string(static_cast<int>(c.region));
        // Starting values far outside the court, so the first draw replaces all four.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (int i = 0; i < 400; ++i) {
            const glm::vec3 p = T::getPositionAtDestination(c.region, 0);
            ASSERT_EQ(p.y, 0) << name;
            ASSERT_GE(p.x, c.x1) << name;
            ASSERT_LE(p.x, c.x2) << name;
            ASSERT_GE(p.z, c.z1) << name;
            ASSERT_LE(p.z, c.z2) << name;
            ASSERT_EQ(T::getTennisPostion(p), c.region) << name << " at " << p.x << ", " << p.z;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        // The draws spread over the whole region, not a part of it.
        EXPECT_GT(maxX - minX, 0.9f * (c.x2 - c.x1)) << name;
        // In PLACE_4 the depth is 20.14277 - 13.77915 = 6.36362, so the 400 draws have to span
        // more than 5.727 of it. A sampler stuck on one point or one half would pass the limits
        // above but fail here.
        EXPECT_GT(maxZ - minZ, 0.9f * (c.z2 - c.z1)) << name;
    }
}

// The origin is the answer when there is nothing to draw from, either because the region has no
// box or because the second argument is not 0. It lies behind the opponent's baseline (z 0 against
// 1.958544), so it is not a point in the court.
TEST(TennisSpaceTest, RegionsWithoutASamplingBoxAndNonZeroCountsGiveTheOrigin) {
    const Region none[] = {Region::PLACE_11,  Region::PLACE_12,  Region::PLACE_13,
                           Region::PLACE_14,  Region::PLACE_123, Region::PLACE_456,
                           Region::PLACE_NULL};
    for (Region r : none)
        EXPECT_EQ(T::getPositionAtDestination(r, 0), glm::vec3(0)) << static_cast<int>(r);
    EXPECT_EQ(T::getPositionAtDestination(Region::PLACE_4, 1), glm::vec3(0));
    EXPECT_EQ(T::getPositionAtDestination(Region::SERVER_1, -1), glm::vec3(0));
}

}  // namespace
