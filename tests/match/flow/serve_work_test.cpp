/*
 * Calls DoServeWork directly on a built match scene and checks which umpire call reaches the score
 * display and what state is left for the next point. Its inputs are static registers for points,
 * games, tie-break and repeated serve, plus two options saved through GameData, so a test fills
 * these first, makes the call and then reads hud->middleCalls and the registers. The table-driven
 * suite covers the choice of call. The single tests cover a repeated serve, a missing score
 * display and the reset of the rally and camera states.
 */
#include "flow_fixture.hpp"

namespace flow_test {
namespace {

class ServeWorkTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        scene_ = buildMatchScene();
    }

    MatchScene scene_;
};

struct CallCase {
    const char* what;
    // Points are plain counts, not tennis scores: 1 is 15, 2 is 30 and 3 is 40, so 4 against 3 is
    // an advantage.
    int p, a;   // points
    // One number is enough because the cases here have level games: 4 means 4-4.
    int games;  // both sides' games in the set
    bool tieBreakInPlay;
    bool shortSetsOption;
    bool tieBreakOption;
    // The expected calls in order; an empty list means that the umpire must stay silent.
    std::vector<Call> calls;
};

class UmpireCall : public ServeWorkTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(UmpireCall, IsChosenFromTheScoreAndTheStoredOptions) {
    const CallCase& c = GetParam();
    GameInning::player_scores = c.p;
    GameInning::AI_player_scores = c.a;
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = c.games;
    GameRule::isSetDetermineVictory = c.tieBreakInPlay;
    // The two options are stored as 1 for on and -1 for off, unlike the tie-break flag above,
    // which is a plain bool.
    GameData::saveNumberOfGames(c.shortSetsOption ? 1 : -1);
    GameData::saveIsTieBreak(c.tieBreakOption ? 1 : -1);
    scene_.state->DoServeWork();
    // Comparing the whole list also catches a second call or one that should not have been made.
    EXPECT_EQ(scene_.hud->middleCalls, c.calls);
}

// At 0-0 in points the games decide: 4-4 opens a set with short sets but is mid-set without them,
// and 6-6 is announced when the tie-break option is on. Once points are played they decide: 3-3 is
// deuce in an ordinary game but a plain score in a tie-break.
INSTANTIATE_TEST_SUITE_P(
    ByScore, UmpireCall,
    ::testing::Values(
        CallCase{
            "quick play's first point with short sets: no call", 0, 0, 0, false, true, true, {}},
        CallCase{
            "the first point without short sets: set", 0, 0, 0, false, false, true, {Call::SET}},
        CallCase{"a tour set at 4-4 with short sets: set", 0, 0, 4, false, true, true, {Call::SET}},
        CallCase{"4-4 without short sets is the middle of a set", 0, 0, 4, false, false, true, {}},
        CallCase{"15-0", 1, 0, 2, false, true, true, {Call::SCORES}},
        CallCase{"0-30", 0, 2, 2, false, true, true, {Call::SCORES}},
        CallCase{"40-40", 3, 3, 2, false, true, true, {Call::DEUCE}},
        CallCase{"advantage opponent", 3, 4, 2, false, true, true, {Call::ADVANTAGE}},
        CallCase{"advantage player", 4, 3, 2, false, true, true, {Call::ADVANTAGE}},
        CallCase{"3-3 in a tie-break", 3, 3, 6, true, true, true, {Call::SCORES}},
        CallCase{"3-4 in a tie-break", 3, 4, 6, true, true, true, {Call::SCORES}},
        CallCase{"6-6 with the tie-break option", 0, 0, 6, false, true, true, {Call::TIEBREAK}},
        CallCase{"6-6 without the tie-break option", 0, 0, 6, false, true, false, {}},
        CallCase{"a new game at 2-2", 0, 0, 2, false, true, true, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// At 3-3 the call would be deuce. The raised flag suppresses it once, and the second DoServeWork
// proves that the flag was used up, because the same score is now announced.
TEST_F(ServeWorkTest, ARepeatedServeMakesNoCallAndClearsTheRepeatFlag) {
    GameInning::player_scores = GameInning::AI_player_scores = 3;
    GroundCollisionPlane001::isServeFail = true;
    scene_.state->DoServeWork();
    EXPECT_TRUE(scene_.hud->middleCalls.empty());
    EXPECT_FALSE(GroundCollisionPlane001::isServeFail);
    scene_.state->DoServeWork();
    EXPECT_EQ(scene_.hud->middleCalls, std::vector<Call>{Call::DEUCE});
}

TEST_F(ServeWorkTest, WithoutAScoreDisplayThePointIsPreparedSilently) {
    engine::GameObject::destroy(&scene_.hud->gameObject());
    // The destroyed object goes at the end of a frame, so the instance reads as empty after this.
    frame();
    ASSERT_FALSE(Playing_UI::uiPlayingInstance);
    GameInning::player_scores = 2;
    // The flag is raised to show that it is cleared even when there is no display to call the
    // score on.
    GroundCollisionPlane001::isServeFail = true;
    scene_.state->DoServeWork();
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);
    EXPECT_FALSE(GroundCollisionPlane001::isServeFail);
}

TEST_F(ServeWorkTest, PreparesTheRallyAndSnapsTheCamera) {
    // The registers start with values that differ from the expected ones, so the checks below
    // cannot pass on leftovers.
    GameControl::gameOver = true;
    MainCamera::main_carema_state = Camera::CAMERA_STATE_START_FOLLOW_PLAYER;
    TennisState::currentState = Rally::TENNIS_STATE_IS_RUNNING_TO_AI;
    scene_.state->DoServeWork();
    EXPECT_FALSE(GameControl::gameOver);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);
    // The reset forgets the rally state before the point's set-up enters its first one.
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(MainCamera::main_carema_state, Camera::CAMERA_STATE_INIT_POSITION);
    EXPECT_EQ(AIPlayerDifficulty::resetServeParameterCount, 1);
}

}  // namespace
}  // namespace flow_test
