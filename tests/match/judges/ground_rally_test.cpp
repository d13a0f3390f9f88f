/*
 * Sends rally balls to chosen landing points and checks how the ground judge rules on them: in,
 * out, on the hitter's own half, or a second bounce on the same half. The parameterised test walks
 * a table of landings around the court lines, while the GroundJudge tests cover sequences and the
 * states in which judging is off. Results are read from static registers such as
 * GroundCollisionPlane001's side flags and GameRule::fail_Player. The strike has to come before
 * the throw, because it sets the rally state by which the bounce is judged.
 */
#include <gtest/gtest.h>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

// x grows towards the left line and z towards the player's baseline. Past a line therefore means
// adding at the left line and the player's baseline, and subtracting at the right line and the
// opponent's baseline.
constexpr float kLeftLine = 4.730587f;
constexpr float kRightLine = -3.58779f;
constexpr float kOpponentBaseline = 1.958544f;
constexpr float kPlayerBaseline = 25.62821f;

// One ball and its expected verdict. The state is the rally state at the strike, which differs
// from the usual one in the armed-return rows, where the player is already prepared to hit.
struct RallyCase {
    const char* name;
    bool byPlayer;
    Rally state;
    glm::vec3 landing;
    bool decides;
    // Compared only when decides is true, so rows with a good bounce leave the default.
    Loser loser = Loser::PLAYER;
    // Separate from decides because a ball that comes down on the hitter's own half loses the
    // point without an out call.
    bool outCall = false;
};

std::ostream& operator<<(std::ostream& os, const RallyCase& c) {
    return os << c.name;
}

// Rally balls struck over the net (or short of it), judged at their first bounce. The lines
// have 0.11 m of tolerance, 0.12 m past the player's baseline; the doubles alleys are out.
const RallyCase kRallyCases[] = {
    {"PlayerDeepInTheCourt", true, Rally::TENNIS_STATE_IS_RUNNING_TO_AI, {0.57f, 0, 4}, false},
    {"PlayerLeftLinePlus5cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {kLeftLine + 0.05f, 0, 4},
     false},
    {"PlayerLeftLinePlus20cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {kLeftLine + 0.2f, 0, 4},
     true,
     Loser::PLAYER,
     true},
    {"PlayerRightLinePlus5cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {kRightLine - 0.05f, 0, 5},
     false},
    {"PlayerRightLinePlus20cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {kRightLine - 0.2f, 0, 5},
     true,
     Loser::PLAYER,
     true},
    {"PlayerBaselinePlus5cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {1, 0, kOpponentBaseline - 0.05f},
     false},
    {"PlayerBaselinePlus20cm",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {1, 0, kOpponentBaseline - 0.2f},
     true,
     Loser::PLAYER,
     true},
    {"PlayerInTheDoublesAlley",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {5.5f, 0, 6},
     true,
     Loser::PLAYER,
     true},
    {"PlayerOnHisOwnHalf",
     true,
     Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
     {0.57f, 0, 18},
     true,
     Loser::PLAYER,
     false},
    {"OpponentDeepInTheCourt", false, Rally::TENNIS_STATE_IS_RUNNING_TO_ME, {0.57f, 0, 23}, false},
    {"OpponentBaselinePlus10cm",
     false,
     Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
     {0, 0, kPlayerBaseline + 0.1f},
     false},
    {"OpponentBaselinePlus20cm",
     false,
     Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
     {0, 0, kPlayerBaseline + 0.2f},
     true,
     Loser::AI_PLAYER,
     true},
    {"OpponentRightLinePlus5cm",
     false,
     Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
     {kRightLine - 0.05f, 0, 22},
     false},
    {"OpponentLeftLinePlus20cm",
     false,
     Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
     {kLeftLine + 0.2f, 0, 22},
     true,
     Loser::AI_PLAYER,
     true},
    {"OpponentOnItsOwnHalf",
     false,
     Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
     {0.57f, 0, 9},
     true,
     Loser::AI_PLAYER,
     false},
    {"ArmedReturnLong",
     false,
     Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE,
     {2, 0, kPlayerBaseline + 0.2f},
     true,
     Loser::AI_PLAYER,
     true},
    {"ArmedReturnOnTheOpponentsHalf",
     false,
     Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE,
     {2, 0, 10},
     true,
     Loser::AI_PLAYER,
     false},
};

class RallyBounce : public CourtTest, public testing::WithParamInterface<RallyCase> {};

// Throws one ball per row and checks the verdict at its first bounce. For example,
// PlayerLeftLinePlus20cm lands 0.2 m past the line, beyond the 0.11 m tolerance, so the player
// loses with an out call; at 0.05 m the point goes on.
TEST_P(RallyBounce, IsJudgedWhereThePhysicsReportsIt) {
    const RallyCase& c = GetParam();
    if (c.byPlayer)
        playerStrikes(c.state);
    else
        opponentStrikes(c.state);
    shotTo(c.landing, c.byPlayer);
    // Drops the sounds made so far, so the counts below belong to the flight and the bounce.
    clearSounds();
    ASSERT_TRUE(untilGroundContacts());

    EXPECT_NEAR(GroundCollisionPlane001::collisionPoint.x, c.landing.x, 1e-3);
    EXPECT_NEAR(GroundCollisionPlane001::collisionPoint.z, c.landing.z, 1e-3);
    EXPECT_EQ(plays("TennisLand"), 1);
    EXPECT_EQ(pointOver(), c.decides);
    EXPECT_EQ(called(Call::OUT), c.outCall);
    EXPECT_EQ(plays("Out"), c.outCall ? 1 : 0);
    // A touch of the net would change the flight, and the landing would no longer be the one in
    // the row.
    EXPECT_EQ(netContacts(), 0u);
    if (c.decides) {
        EXPECT_EQ(GameRule::fail_Player, c.loser);
    } else {
        // A good bounce records its half in the two side flags, which are expected to be
        // opposites. They are what lets a later bounce be recognised as the second on that half.
        const bool opponentHalf = c.landing.z < kNetZ;
        EXPECT_EQ(GroundCollisionPlane001::CollisionAIPlayerSide, opponentHalf);
        EXPECT_EQ(GroundCollisionPlane001::CollisionPlayerSide, !opponentHalf);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, RallyBounce, testing::ValuesIn(kRallyCases),
                         [](const auto& info) { return std::string(info.param.name); });

using GroundJudge = CourtTest;

// The opponent's ball lands in at z = 18 and, with nobody striking it, bounces on deeper into the
// player's half. That second bounce costs the player the point, yet it is no ace because the ball
// came from a rally stroke and not from a serve.
TEST_F(GroundJudge, AGoodBallThatBouncesAgainOnTheSameHalfLosesTheReceiverThePoint) {
    opponentStrikes();
    shotTo({0.57f, 0, 18}, false);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_FALSE(pointOver());
    ASSERT_TRUE(untilGroundContacts());

    EXPECT_GT(GroundCollisionPlane001::collisionPoint.z, 18);
    EXPECT_TRUE(pointOver());
    EXPECT_EQ(GameRule::fail_Player, Loser::PLAYER);
    EXPECT_FALSE(called(Call::OUT));
    EXPECT_FALSE(called(Call::ACE));
    EXPECT_EQ(GameInning::aces_AI, 0);
}

TEST_F(GroundJudge, ABounceOnTheNetLineIsNeitherHalfsSecondBounce) {
    // The ball is dropped exactly in the net's plane, so both net colliders have to be off for it
    // to reach the ground.
    net1Shape_->setEnabled(false);
    net2Shape_->setEnabled(false);
    struct Row {
        Rally state;
        bool lastOnOpponentHalf;
    };
    // The flags are preset so that the last bounce was on the half the ball is heading for. If the
    // net line counted as that half, this bounce would be its second and would end the point.
    for (const Row& row : {Row{Rally::TENNIS_STATE_IS_RUNNING_TO_AI, true},
                           Row{Rally::TENNIS_STATE_IS_RUNNING_TO_ME, false}}) {
        GameState::SetGameState(MatchState::GAME_RUNNING);
        TennisState::SetCurrentState(row.state);
        GroundCollisionPlane001::CollisionAIPlayerSide = row.lastOnOpponentHalf;
        GroundCollisionPlane001::CollisionPlayerSide = !row.lastOnOpponentHalf;
        // With no velocity the ball falls straight down, which keeps its z at kNetZ.
        launch({1, 0.5f, kNetZ}, {0, 0, 0});
        ASSERT_TRUE(untilGroundContacts());

        EXPECT_FLOAT_EQ(GroundCollisionPlane001::collisionPoint.z, kNetZ);
        EXPECT_FALSE(pointOver());
        EXPECT_FALSE(called(Call::OUT));
        // The net line counts as the opponent's half for the mark, not for the side flags.
        EXPECT_NEAR(mark_->transform().position().y, 0.07999155f, 1e-6);
        EXPECT_FALSE(GroundCollisionPlane001::CollisionAIPlayerSide);
        EXPECT_TRUE(GroundCollisionPlane001::CollisionPlayerSide);
        runFor(1.5);
    }
}

// Three rows switch off judging in one way each: row 0 clears collisionEnbale, row 1 sets
// gameOver, row 2 puts the match in GAME_OVER. The contact still happens physically but has to
// leave the point, sounds, calls and mark untouched.
TEST_F(GroundJudge, ContactsAreIgnoredWhileJudgingIsOffOrThePointIsOver) {
    const glm::vec3 before = GroundCollisionPlane001::collisionPoint;
    for (int row = 0; row < 3; ++row) {
        GroundCollisionPlane001::collisionEnbale = row != 0;
        GameControl::gameOver = row == 1;
        GameState::SetGameState(row == 2 ? MatchState::GAME_OVER : MatchState::GAME_RUNNING);
        playerStrikes();
        // One metre past the line, a landing that would be called out if it were judged, so
        // silence here shows that the contact was ignored.
        shotTo({kLeftLine + 1, 0, 4}, true);
        clearSounds();
        ASSERT_TRUE(untilGroundContacts()) << row;

        EXPECT_EQ(GroundCollisionPlane001::collisionPoint, before) << row;
        EXPECT_EQ(plays("TennisLand"), 0) << row;
        EXPECT_TRUE(calls().empty()) << row;
        EXPECT_EQ(mark_->transform().position(), glm::vec3(0, -1, 0)) << row;
    }
}

TEST_F(GroundJudge, OnlyTheFirstDecidingBounceNamesTheLoser) {
    // Wide by the player, and wide again at the next bounce, before anything has reset the
    // rally: one call, one loser.
    playerStrikes();
    // 0.5 m past the left line is well beyond the tolerance, so the first bounce already decides
    // the point.
    shotTo({kLeftLine + 0.5f, 0, 9}, true);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_TRUE(pointOver());
    ASSERT_TRUE(untilGroundContacts());

    EXPECT_EQ(GameRule::fail_Player, Loser::PLAYER);
    // The count covers both bounces, so a second verdict would show up as 2.
    EXPECT_EQ(std::count(calls().begin(), calls().end(), Call::OUT), 1);
}

}  // namespace
}  // namespace judges_test
