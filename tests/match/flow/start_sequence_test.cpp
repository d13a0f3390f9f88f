/*
 * Follows a quick-play match from the scene load to its first point. The load resets the static
 * match and rally registers, the first frame builds the court and players, and the match then
 * passes from GAME_NULL through GAME_WAITING_SERVE and GAME_BEGIN_SERVE to GAME_RUNNING. The tests
 * check the order of the set-up and the length of the waits, and that a tap or the Play button
 * ends the intro but not the wait before it. They also check that frozen time holds the sequence
 * back and that the first point is prepared once.
 */
#include "flow_fixture.hpp"
#include "platform/screen/screen.hpp"

namespace flow_test {
namespace {

class StartSequenceTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The match choice is stored before the scene exists, so it is in place when the first
        // frame builds the hard court.
        storeQuickPlay(kHardTour);
        scene_ = buildMatchScene();
    }

    MatchScene scene_;
};

TEST_F(StartSequenceTest, TheSceneLoadTakesTheBallAndResetsTheMatchAndRallyStates) {
    EXPECT_EQ(GameControl::Tennis.get(), scene_.body);
    EXPECT_FALSE(scene_.body->useGravity());
    EXPECT_EQ(GameState::currentGameState, State::GAME_START);
    EXPECT_FALSE(GameLogic::inputEnable);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_NULL);
}

TEST_F(StartSequenceTest, AMatchStartsAfterTheLastMatchLeftItsRegistersBehind) {
    GameState::matchDecided = true;
    AIPlayerDifficulty::hasInit = true;
    GameLogic::inputEnable = true;
    TennisState::currentState = Rally::TENNIS_STATE_IS_RUNNING_TO_ME;
    // The registers are static and survive a scene, so building a second scene over dirty values
    // stands for the next match.
    buildMatchScene();
    EXPECT_FALSE(GameState::matchDecided);
    EXPECT_FALSE(AIPlayerDifficulty::hasInit);
    EXPECT_FALSE(GameLogic::inputEnable);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_NULL);
    // The load moves the rally to the null state as an ordinary change, which keeps the state left
    // behind as the last one.
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
}

TEST_F(StartSequenceTest, TheFirstFrameBuildsTheMatchAndSetsItUpInOrder) {
    // A narrow screen, measured in this scene: the metrics come before the match parameters,
    // and the narrow screen's reach addition lands on the reach that the court set.
    engine::Screen::set(700, 480, 0);
    // With the flag cleared the first frame measures the screen again and sees the 700 pixels set
    // above.
    GlobalDefine::initPara = false;
    frame();
    EXPECT_NE(engine::GameObject::find("Hardcourt_Prefab(Clone)"), nullptr);
    ASSERT_TRUE(GameControl::objectPlayer);
    ASSERT_TRUE(GameControl::objectAIplayer);
    EXPECT_EQ(AIPlayerDifficulty::initAICapacityCount, 1);
    EXPECT_EQ(GlobalDefine::currentScreenArea, GlobalDefine::screenArea::smallThan800);
    EXPECT_FLOAT_EQ(GlobalDefine::timeScaleSpeed, 1.15f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.15f);
    // The sum holds in one order alone: if the court set its reach after the narrow screen's
    // addition, the addition would be overwritten.
    EXPECT_FLOAT_EQ(GameLogic::AI_hitLength, 0.9f + 0.5f);
    EXPECT_TRUE(AIPlayerDifficulty::hasInit);
    // The marker moves with the first server and once more at the end of the set-up.
    EXPECT_EQ(scene_.hud->serveMarkerRows.size(), 2u);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    EXPECT_EQ(scene_.hud->middleCalls.size(), 0u);
}

TEST_F(StartSequenceTest, TheIntroWaitsOneSecondThenRunsFourBeforeTheFirstPoint) {
    frame();
    const double toIntro = runUntil(State::GAME_WAITING_SERVE);
    // States change on frame boundaries, so a wait may end up to one game frame late but not
    // early; the 1e-6 absorbs rounding.
    EXPECT_GE(toIntro, 1 - 1e-6);
    EXPECT_LT(toIntro, 1 + kGameFrame + 1e-6);
    const double intro = runUntil(State::GAME_BEGIN_SERVE);
    EXPECT_GE(intro, 4 - 1e-6);
    EXPECT_LT(intro, 4 + kGameFrame + 1e-6);
    // The point is prepared in the next frame and is then played.
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);
    EXPECT_EQ(MainCamera::main_carema_state, Camera::CAMERA_STATE_INIT_POSITION);
    EXPECT_EQ(AIPlayerDifficulty::resetServeParameterCount, 1);
}

TEST_F(StartSequenceTest, ATapBeforeTheIntroIsIgnored) {
    frame();
    // This lands inside the one-second wait, before the intro can be skipped.
    run(0.3);
    tap();
    pressPlay();
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    runUntil(State::GAME_WAITING_SERVE);
    const double intro = runUntil(State::GAME_BEGIN_SERVE);
    // The full four seconds show that the early tap was not remembered and applied to the intro.
    EXPECT_GE(intro, 4 - 1e-6);
}

struct SkipCase {
    const char* what;
    bool byButton;
};

class IntroSkip : public StartSequenceTest, public ::testing::WithParamInterface<SkipCase> {};

// Skips the intro 1.5 seconds in, by tap or by button. In both cases the release does it: while
// the finger or button is held, the match stays in GAME_WAITING_SERVE.
TEST_P(IntroSkip, StartsTheFirstPointAtOnceAndEndsTheStartSequence) {
    frame();
    runUntil(State::GAME_WAITING_SERVE);
    run(1.5);
    // Both players are given a running state so that the game-over states checked below must come
    // from the skip.
    PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_TOWARDS_LEFT;
    AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPlayerMoveState::AIPLAYER_TOWARDS_LEFT;
    if (GetParam().byButton) {
        engine::InputFeed::button("Play", true);
        frame();
        EXPECT_EQ(GameState::currentGameState, State::GAME_WAITING_SERVE);
        engine::InputFeed::button("Play", false);
    } else {
        engine::InputFeed::fingerDown(0, {100, 100});
        frame();
        // The finger also moves, so a drag that has not been released is shown to skip nothing
        // either.
        engine::InputFeed::fingerMove(0, {120, 160});
        frame();
        EXPECT_EQ(GameState::currentGameState, State::GAME_WAITING_SERVE)
            << "a finger still down skips nothing";
        engine::InputFeed::fingerUp(0, {120, 160});
    }
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_BEGIN_SERVE);
    EXPECT_EQ(MainCamera::main_carema_state, Camera::CAMERA_STATE_INIT_POSITION);
    EXPECT_EQ(PlayerMove::playerCurrentMoveState, PlayerMove::PlayerMoveState::PLAYER_GAME_OVER);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
              AIPlayerMove::AIPlayerMoveState::AIPLAYER_GAME_OVER);
    frame();
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
    // The intro's end would prepare the point a second time.
    run(4);
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
    EXPECT_EQ(AIPlayerDifficulty::resetServeParameterCount, 1);
}

INSTANTIATE_TEST_SUITE_P(ByInput, IntroSkip,
                         ::testing::Values(SkipCase{"a tap", false},
                                           SkipCase{"the Play button", true}),
                         [](const auto& info) {
                             // The name is built from the flag because googletest allows no spaces
                             // in test names, and the descriptions contain them.
                             return std::string(info.param.byButton ? "Play" : "Tap");
                         });

TEST_F(StartSequenceTest, TheStartSequenceStandsStillWhileTimeIsFrozen) {
    frame();
    run(0.5);
    engine::Time::setTimeScale(0);
    // Two hundred frames pass, but at a time scale of 0 they add no game time to the wait.
    frames(200, kFrame);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    engine::Time::setTimeScale(GlobalDefine::timeScaleSpeed);
    const double rest = runUntil(State::GAME_WAITING_SERVE);
    // Half of the one-second wait was used before the freeze, so half remains. A wait that counted
    // frozen frames would end sooner, and one that started over would take a full second.
    EXPECT_NEAR(rest, 0.5, kGameFrame + 1e-6);
}

}  // namespace
}  // namespace flow_test
