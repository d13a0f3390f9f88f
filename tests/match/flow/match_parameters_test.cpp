/*
 * Checks the state GameControl::InitGameParameter leaves when a match scene is set up: adjustments
 * for the screen's width, the server and serve place, and a score that is either fresh or resumed
 * from a tour's slot. Most of this lives in static registers, so the tests first dirty them or
 * store options through GameData, then run the set-up and read the registers back. Resuming uses
 * the slot up, so a second set-up can give a different score from the first.
 */
#include "flow_fixture.hpp"

namespace flow_test {
namespace {

using Area = GlobalDefine::screenArea;

class MatchParametersTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        scene_ = buildMatchScene(false);
        // MatchStart compares this whole list with a single entry, so rows recorded while the
        // scene was being built have to go.
        scene_.hud->serveMarkerRows.clear();
    }

    // A tour match interrupted at this score and stored in the tour's slot.
    static void saveInterruptedTourMatch(int tour, int p, int a, Server server, bool tieBreak) {
        GameRule::SaveGameMode(Mode::WT_1000);
        GameData::saveWorldTourMode(tour);
        GameInning::player_scores = p;
        GameInning::AI_player_scores = a;
        GameInning::PlayerWinSmallInningNum = 5;
        GameInning::AIPlayerWinSmallInningNum = 3;
        GameInning::PlayerWinBigInningNum = 1;
        GameInning::currentSetsNumber = 1;
        // Entry 0 is the finished set, 6-4, and entry 1 the set under way, 5-3, in step with the
        // games and currentSetsNumber above.
        GameInning::SetsStatistic_player = {6, 5, 0, 0, 0};
        GameInning::SetsStatistic_AI = {4, 3, 0, 0, 0};
        GameInning::aces_AI = 3;
        GameRule::serve_player = server;
        GameRule::isSetDetermineVictory = tieBreak;
        // Copies the registers into the slot, so they must be filled before this call. The 1 is
        // the slot state for an interrupted match.
        GameData::saveWorldTourMatchPosition(tour, 1);
        // What the menus and the last match leave behind.
        GameInning::player_scores = GameInning::AI_player_scores = 2;
        // These differ from the saved 5-3 and 3 aces, so a test that finds the saved values can
        // only have got them from the slot. The cleared flag does the same for tie-breaks.
        GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 1;
        GameInning::aces_AI = 9;
        GameRule::isSetDetermineVictory = false;
    }

    MatchScene scene_;
};

struct AreaCase {
    Area area;
    float timeScale;
    float reachAdd;
    float rallyDegrees, serveDegrees;
    float serveSpeedAdd;
    float flatFlick;
    // The full speed, not a difference: it already holds the playerAddSpeed of 0.3 that the test
    // sets.
    float playerRunSpeed;
};

class ScreenClass : public MatchParametersTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ScreenClass, SetsTheTimeScaleAndAdjustsBothPlayersOncePerScene) {
    const AreaCase& c = GetParam();
    GlobalDefine::currentScreenArea = c.area;
    AIPlayerDifficulty::playerAddSpeed = 0.3f;
    AIPlayerDifficulty::playerAddForce = 0.2f;
    GameLogic::hitLength = 0.7f;
    GameLogic::AI_hitLength = 0.9f;
    GameControl::InitGameParameter();
    EXPECT_FLOAT_EQ(GlobalDefine::timeScaleSpeed, c.timeScale);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_FLOAT_EQ(GameLogic::hitLength, 0.7f + c.reachAdd);
    EXPECT_FLOAT_EQ(GameLogic::AI_hitLength, 0.9f + c.reachAdd);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::racketSubNotServeDegreeAdd, c.rallyDegrees);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::racketSubServeDegreeAdd, c.serveDegrees);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::serveSpeedAddForAI, c.serveSpeedAdd);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::zhengPaiFingerLengthAdd, c.flatFlick);
    EXPECT_FLOAT_EQ(PlayerMove::runSpeed, c.playerRunSpeed);
    EXPECT_FLOAT_EQ(PlayerMove::runBackSpeed, c.playerRunSpeed);
    EXPECT_FLOAT_EQ(TennisHitForce::subAngleNet, 0.1f);

    // The tutorial's end sets the match up again in the same scene: nothing is added twice.
    GameControl::InitGameParameter();
    // On the narrow row a second pass would show as 0.9 + 0.5 + 0.5 = 1.9 for the reach and 4.95 -
    // 0.15 = 4.8 for the speed.
    EXPECT_FLOAT_EQ(GameLogic::AI_hitLength, 0.9f + c.reachAdd);
    EXPECT_FLOAT_EQ(PlayerMove::runSpeed, c.playerRunSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    ByWidth, ScreenClass,
    ::testing::Values(AreaCase{Area::largeThan800, 1.25f, 0, 0, 0, 0, 0.1f, 5.1f},
                      AreaCase{Area::equal800, 1.2f, 0, 0, 0, 0, 0, 5.1f},
                      AreaCase{Area::smallThan800, 1.15f, 0.5f, -2, -4.5f, 3.5f, -0.2f, 4.95f}));

// The speeds are static and outlive a match, so each slowdown must start from the full value.
// Every round expects 4.8 - 0.15 = 4.65. A slowdown that piled up would give 4.5 in the second
// match, and one done only in the first would give 4.8.
TEST_F(MatchParametersTest, EveryMatchSlowsANarrowScreensOpponentOnceAndOnlyOnce) {
    GlobalDefine::currentScreenArea = Area::smallThan800;
    for (int match = 1; match <= 3; ++match) {
        AIPlayerDifficulty::hasInit = false;  // the match scene loads
        AIPlayerDifficulty::InitAICapacity();
        GameControl::InitGameParameter();
        EXPECT_FLOAT_EQ(AIPlayerDifficulty::runSpeed, 4.8f - 0.15f) << "match " << match;
        EXPECT_FLOAT_EQ(AIPlayerDifficulty::runBackSpeed, 4) << "match " << match;
    }
}

// A bonus of 0.2 leaves the term at 0.1 in the width test, while 0.6 reaches the floor. The result
// is the limit itself, so it can be compared exactly.
TEST_F(MatchParametersTest, AStrongPowerBonusTakesTheNetAngleTermDownToZeroAndNoFurther) {
    AIPlayerDifficulty::playerAddForce = 0.6f;
    GameControl::InitGameParameter();
    EXPECT_EQ(TennisHitForce::subAngleNet, 0);
}

struct StartCase {
    // For the reader of the table only. GoogleTest allows no spaces or hyphens in test names, so
    // the suites name their cases by index.
    const char* what;
    Mode mode;
    bool shortSets;
    bool playerFirst;
    int games;  // both sides' games at the start
    Server server;
    Place place;
};

class MatchStart : public MatchParametersTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MatchStart, TakesTheServerLengthAndScoreFromTheModeAndTheStoredOptions) {
    const StartCase& c = GetParam();
    GameRule::SaveGameMode(c.mode);
    GameData::saveWorldTourMode(kHardTour);
    // The stored switches use 1 for yes and -1 for no.
    GameData::saveNumberOfGames(c.shortSets ? 1 : -1);
    GameData::saveNumberOfSets(-1);
    GameData::saveIsTieBreak(-1);
    GameData::saveFirstServePlayer(c.playerFirst ? 1 : -1);
    // The left-over 3-3 tells the outcomes apart: 4 where short sets apply, 0 for an ordinary
    // start, and 3 where the mode leaves the games alone.
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 3;
    GameInning::player_scores = 2;
    GameInning::PlayerWinBigInningNum = 1;
    GameInning::currentSetsNumber = 2;
    GameInning::SetsStatistic_AI[4] = 6;
    GameInning::TotalPointWon_AI = 40;
    GameInning::serveFastest_player = 180;
    GameRule::isSetDetermineVictory = true;
    GameRule::shouldShowGameOver = true;
    GameRule::currentServeFailNum = 1;
    GroundCollisionPlane001::collisionEnbale = true;

    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, c.games);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, c.games);
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 0);
    EXPECT_EQ(GameInning::currentSetsNumber, 0);
    EXPECT_EQ(GameInning::SetsStatistic_AI[4], 0);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 0);
    EXPECT_EQ(GameInning::serveFastest_player, 0);
    EXPECT_EQ(GameRule::serve_player, c.server);
    EXPECT_EQ(GameRule::firstServePlayer, c.server);
    // No points have been played, so the serve comes from the right and the server alone decides
    // between places 4 and 1.
    EXPECT_EQ(GameRule::serve_place, c.place);
    EXPECT_EQ(GameRule::currentGameWinMode, GameRule::GameWinMode::FIVE_THREE_WIN);
    EXPECT_FALSE(GameRule::isDetermineEnable);
    EXPECT_FALSE(GameRule::isSetDetermineVictory);
    EXPECT_FALSE(GameRule::shouldShowGameOver);
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
    EXPECT_FALSE(GroundCollisionPlane001::collisionEnbale);
    EXPECT_EQ(scene_.hud->serveMarkerRows, std::vector<Server>{c.server});
    EXPECT_EQ(scene_.hud->scoreTableRefreshes, 1);
    // Both players are stopped after their registers were reset.
    EXPECT_EQ(PlayerMove::playerCurrentMoveState, PlayerMove::PlayerMoveState::PLAYER_GAME_OVER);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
              AIPlayerMove::AIPlayerMoveState::AIPLAYER_GAME_OVER);
}

// In the last two rows stored options lose. Quick play starts at 0 games despite short sets, and
// the tutorial keeps the left-over 3 and gives the player the serve although the opponent is
// stored as first.
INSTANTIATE_TEST_SUITE_P(
    ByMode, MatchStart,
    ::testing::Values(StartCase{"tour with short sets", Mode::WT_1000, true, true, 4,
                                Server::PLAYER, Place::SERVE_PLACE_4_RIGHT},
                      StartCase{"grand slam without short sets, opponent first", Mode::GRAND_SLIM,
                                false, false, 0, Server::AI_PLAYER, Place::SERVE_PLACE_1_RIGHT},
                      StartCase{"quick play ignores short sets", Mode::QUICK_PLAYER, true, false, 0,
                                Server::AI_PLAYER, Place::SERVE_PLACE_1_RIGHT},
                      StartCase{"the tutorial keeps the games and the player serves",
                                Mode::TRANNING, true, false, 3, Server::PLAYER,
                                Place::SERVE_PLACE_4_RIGHT}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MatchParametersTest, AnInterruptedTourMatchResumesFromItsSlotOnce) {
    saveInterruptedTourMatch(kClayTour, 2, 1, Server::AI_PLAYER, false);
    // The option names the player and the slot the opponent, so the resulting server shows which
    // source was used.
    GameData::saveFirstServePlayer(1);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::player_scores, 2);
    EXPECT_EQ(GameInning::AI_player_scores, 1);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 5);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 3);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::currentSetsNumber, 1);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 6);
    EXPECT_EQ(GameInning::aces_AI, 3);
    // The slot's server wins over the stored first server.
    EXPECT_EQ(GameRule::serve_player, Server::AI_PLAYER);
    EXPECT_EQ(GameRule::firstServePlayer, Server::AI_PLAYER);
    // The state -1 is what keeps the next set-up from resuming the same match again.
    EXPECT_EQ(GameData::readWorldTourSaveState(kClayTour), -1);

    // Set up once more (the tutorial's end): the slot is empty, the match starts afresh.
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
    EXPECT_EQ(GameRule::serve_player, Server::PLAYER);
}

struct ResumeCase {
    const char* what;
    // Raw point counts: outside a tie-break 1, 2 and 3 stand for 15, 30 and 40, and 4 against 3 is
    // advantage.
    int p, a;
    Server server;
    bool tieBreak;
    Place place;
};

class ResumedServeSide : public MatchParametersTest,
                         public ::testing::WithParamInterface<ResumeCase> {};

// The sum of both counts picks the side, even for right and odd for left, also in a tie-break.
// With the opponent serving at 2 and 1 the sum is 3, hence place 2 on the left; with the player
// serving at 4 and 2 it is 6, hence place 4 on the right.
TEST_P(ResumedServeSide, FollowsThePointsAlreadyPlayed) {
    const ResumeCase& c = GetParam();
    saveInterruptedTourMatch(kHardTour, c.p, c.a, c.server, c.tieBreak);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameRule::serve_player, c.server);
    EXPECT_EQ(GameRule::serve_place, c.place);
    EXPECT_EQ(GameRule::isSetDetermineVictory, c.tieBreak);
}

INSTANTIATE_TEST_SUITE_P(
    ByScore, ResumedServeSide,
    ::testing::Values(
        ResumeCase{"0-0, player", 0, 0, Server::PLAYER, false, Place::SERVE_PLACE_4_RIGHT},
        ResumeCase{"30-15, opponent", 2, 1, Server::AI_PLAYER, false, Place::SERVE_PLACE_2_LEFT},
        ResumeCase{"15-15, player", 1, 1, Server::PLAYER, false, Place::SERVE_PLACE_4_RIGHT},
        ResumeCase{"advantage player, player", 4, 3, Server::PLAYER, false,
                   Place::SERVE_PLACE_3_LEFT},
        ResumeCase{"tie-break 3-2, opponent", 3, 2, Server::AI_PLAYER, true,
                   Place::SERVE_PLACE_2_LEFT},
        ResumeCase{"tie-break 4-2, player", 4, 2, Server::PLAYER, true,
                   Place::SERVE_PLACE_4_RIGHT}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MatchParametersTest, AStoredPointCountBeyondTheAdvantageIsNotTakenOutsideATieBreak) {
    saveInterruptedTourMatch(kHardTour, 3, 2, Server::PLAYER, false);
    // Spoils only the player's count in a slot that was saved whole. The 7 becomes 0 and the
    // opponent's 2 stays, so the sum is 2 and the serve goes from the right; 7 + 2 = 9 would have
    // meant the left.
    GameData::saveWorldTourSaveScoresPlayer(kHardTour, 7);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameInning::AI_player_scores, 2);
    EXPECT_EQ(GameRule::serve_place, Place::SERVE_PLACE_4_RIGHT);
}

TEST_F(MatchParametersTest, ATourSlotBetweenMatchesStartsTheMatchAfresh) {
    GameRule::SaveGameMode(Mode::WT_1000);
    GameData::saveWorldTourMode(kHardTour);
    // State 0 means there is no match to resume, so the 3 points stored next must be ignored.
    // Unlike a resumed slot, this one keeps its state.
    GameData::saveWorldTourSaveState(kHardTour, 0);
    GameData::saveWorldTourSaveScoresPlayer(kHardTour, 3);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
    EXPECT_EQ(GameData::readWorldTourSaveState(kHardTour), 0);
}

TEST_F(MatchParametersTest, AQuickPlayMatchNeverTakesATourSlot) {
    saveInterruptedTourMatch(kHardTour, 2, 0, Server::AI_PLAYER, false);
    // The helper leaves the tour mode set, so the mode is changed after it. The slot must survive
    // for the tour.
    GameRule::SaveGameMode(Mode::QUICK_PLAYER);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameData::readWorldTourSaveState(kHardTour), 1);
}

TEST_F(MatchParametersTest, ATieBreakOfAnEarlierMatchLeavesNoFirstServerBehind) {
    // The register is an optional: a value left in it would look like a first server already
    // chosen for the new match.
    GameRule::tieBreakFirstServer = GameRule::servePlayer::AI_PLAYER;
    GameControl::InitGameParameter();
    EXPECT_FALSE(GameRule::tieBreakFirstServer.has_value());
}

}  // namespace
}  // namespace flow_test
