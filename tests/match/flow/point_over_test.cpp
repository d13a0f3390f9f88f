/*
 * Plays a match scene frame by frame from the end of a point to whatever follows it: the next
 * serve, the between-games screen or the result. The frame after endPoint counts the point and
 * parks the state at GAME_NULL; from there a timed sequence starts the winner's celebration after
 * 0.04 s and moves on 1.1 s later. The tutorial is the exception, since its state stays at
 * GAME_OVER until something else changes it.
 */
#include "flow_fixture.hpp"

namespace flow_test {
namespace {

// A match whose intro has been skipped and whose first point is being played.
class PointOverTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        storeQuickPlay(kHardTour);
        // With 3 here the first won game leaves the match open; the last-point test sets 1, and
        // the same game then settles it.
        GameRule::quickPlayerSetNumber = 3;
        scene_ = buildMatchScene();
        frame();
        runUntil(State::GAME_WAITING_SERVE);
        tap();
        frame();
        ASSERT_EQ(GameState::currentGameState, State::GAME_RUNNING);
        player_ = GameControl::objectPlayer->getComponent<PlayerAnimationControl>();
        opponent_ = GameControl::objectAIplayer->getComponent<AIPlayerAnimationControl>();
        // Start-up may have requested animations too. The tests count requests from the point's
        // end, so the lists must be empty here.
        player_->requests.clear();
        opponent_->requests.clear();
        scene_.hud->middleCalls.clear();
    }

    // The bounce judge ends the point with this loser.
    void endPoint(Loser loser) {
        // Only registers change here. The point is counted by the frame() that the tests run next.
        GameRule::fail_Player = loser;
        GameState::SetGameState(State::GAME_OVER);
    }

    MatchScene scene_;
    PlayerAnimationControl* player_ = nullptr;
    AIPlayerAnimationControl* opponent_ = nullptr;
};

TEST_F(PointOverTest, ThePointIsCountedAtOnceAndTheWinnerCelebratesAfterFourHundredthsOfASecond) {
    GameRule::currentServeFailNum = 1;
    endPoint(Loser::AI_PLAYER);
    frame();
    EXPECT_EQ(GameInning::player_scores, 1);
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    EXPECT_TRUE(GameControl::gameOver);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GAME_OVER);
    // The next serve goes from the other side.
    EXPECT_EQ(GameRule::serve_place, Place::SERVE_PLACE_3_LEFT);
    EXPECT_FALSE(PlayerAnimationControl::animationTrigger);

    frame();
    EXPECT_TRUE(player_->requests.empty()) << "0.02 s after the count";
    frame();
    ASSERT_EQ(player_->requests.size(), 1u) << "0.04 s after the count";
    EXPECT_EQ(player_->requests[0].state, PlayerAnim::PLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    EXPECT_TRUE(player_->requests[0].triggered);
    EXPECT_FALSE(AIPlayerAnimationControl::animationTrigger);
    EXPECT_TRUE(opponent_->requests.empty());

    const double rest = runUntil(State::GAME_BEGIN_SERVE);
    // Measured from the celebration. The wait can end only on a frame, so up to one frame more
    // than 1.1 s is allowed, with 1e-6 for rounding.
    EXPECT_GE(rest, 1.1 - 1e-6);
    EXPECT_LT(rest, 1.1 + kGameFrame + 1e-6);
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
    EXPECT_EQ(scene_.hud->middleCalls, std::vector<Call>{Call::SCORES});
    EXPECT_FALSE(GameControl::gameOver);
}

TEST_F(PointOverTest, TheOpponentCelebratesItsPoint) {
    endPoint(Loser::PLAYER);
    frame();
    EXPECT_EQ(GameInning::AI_player_scores, 1);
    run(0.04);
    ASSERT_EQ(opponent_->requests.size(), 1u);
    EXPECT_EQ(opponent_->requests[0].state, AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    EXPECT_TRUE(opponent_->requests[0].triggered);
    EXPECT_TRUE(player_->requests.empty());
}

TEST_F(PointOverTest, AWonGameFreezesTimeAndOpensTheBetweenGamesScreen) {
    GameInning::player_scores = 3;
    endPoint(Loser::AI_PLAYER);
    frame();
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 1);
    EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::SINGLE_GAME_OVER);
    run(0.04);
    ASSERT_EQ(player_->requests.size(), 1u);
    EXPECT_EQ(player_->requests[0].state, PlayerAnim::PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES);

    // Together with the 0.04 s above this reaches 1.14 s after the count, when the screen is due.
    run(1.1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(scene_.screens->shownModes, std::vector<OverMode>{OverMode::SINGLE_GAME_OVER});
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    const double frozenAt = engine::Time::time();
    // Game time stands still at scale 0, so no timed wait can end the break however many frames
    // pass. Only the screen's Continue does.
    frames(100, kFrame);
    EXPECT_EQ(engine::Time::time(), frozenAt);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);

    // The between-games screen's Continue.
    engine::Time::setTimeScale(GlobalDefine::timeScaleSpeed);
    GameState::SetGameState(State::GAME_BEGIN_SERVE);
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
}

TEST_F(PointOverTest, APauseDuringTheCelebrationDoesNotChangeTheScreenThatFollowsTheGame) {
    GameInning::player_scores = 3;
    endPoint(Loser::AI_PLAYER);
    frame();
    run(0.5);
    // The pause menu writes the same register the sequence uses. The sequence must therefore keep
    // its own mode from the count and write it back when it opens the screen.
    GameOver_UI::currentGameOverMode = OverMode::GAME_PAUSE;
    run(0.7);
    EXPECT_EQ(scene_.screens->shownModes, std::vector<OverMode>{OverMode::SINGLE_GAME_OVER});
    EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::SINGLE_GAME_OVER);
}

TEST_F(PointOverTest, TheMatchsLastPointSettlesTheMatchAndOpensTheResult) {
    GameRule::quickPlayerSetNumber = 1;
    GameInning::player_scores = 3;
    endPoint(Loser::AI_PLAYER);
    frame();
    EXPECT_TRUE(GameState::matchDecided);
    // The rules' GAME_BEFORE_FINISH is overwritten: its own frame action never runs here.
    EXPECT_EQ(GameState::lastGameState, State::GAME_BEFORE_FINISH);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    run(1.14);
    EXPECT_EQ(scene_.screens->shownModes, std::vector<OverMode>{OverMode::GAME_OVER});
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The match ends without passing through GAME_FINISH, so matchDecided is what records that it
    // is settled.
    EXPECT_NE(GameState::currentGameState, State::GAME_FINISH);
    EXPECT_TRUE(GameState::matchDecided);
}

TEST_F(PointOverTest, ATutorialPointIsNotCountedAndWaitsForTheTutorial) {
    GameRule::SaveGameMode(Mode::TRANNING);
    endPoint(Loser::AI_PLAYER);
    for (int i = 0; i < 5; ++i) {
        // The fault is put back before every frame, so each 0 read below proves a new start in
        // that very frame.
        GameRule::currentServeFailNum = 1;
        frame();
        // The sequence starts again every frame: each start clears the faults once more.
        EXPECT_EQ(GameRule::currentServeFailNum, 0) << "frame " << i;
    }
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameState::currentGameState, State::GAME_OVER);
    // Longer than the 1.14 s a counted point needs, so a celebration or screen would have appeared
    // by now.
    run(1.5);
    EXPECT_TRUE(player_->requests.empty());
    EXPECT_TRUE(scene_.screens->shownModes.empty());
    GameState::SetGameState(State::GAME_BEGIN_SERVE);
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
}

TEST_F(PointOverTest, TheRulesSecondBeforeFinishStateStopsTheRallyAndFinishes) {
    GameState::SetGameState(State::GAME_BEFORE_FINISH);
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_FINISH);
    EXPECT_TRUE(GameControl::gameOver);
    EXPECT_TRUE(GameState::matchDecided);
}

}  // namespace
}  // namespace flow_test
