/*
 * Checks what happens between the menus and a match: which scene the loading scene goes on to, in
 * which mode and state a match begins, and what is stored if the application is paused on the way.
 * The first tests run real scene changes, most of them through leaveFor. The LoadingPause cases
 * create the loading component by itself and send it the pause directly, without running a frame.
 */
#include "flow_fixture.hpp"
#include "screens/menu/ui_tour_info.hpp"

namespace flow_test {
namespace {

using Target = UI_Loading::LoadScene;

class LoadingSceneTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::SceneManager::add(
            "Loading", [] { engine::GameObject::create("Loading").addComponent<UI_Loading>(); });
        // The names must be the ones the loading code asks for. The two targets hold one bare
        // object each, so no match or menu code runs after the change and can alter the mode or
        // state under test.
        engine::SceneManager::add("hardcourt", [] { engine::GameObject::create("Match"); });
        engine::SceneManager::add("main_start_UI", [] { engine::GameObject::create("Menus"); });
    }

    // From the menus or the match through the loading scene to the target.
    void leaveFor(Target target) {
        // Whatever the loading scene reads, such as the mode and the tutorial mark, must be stored
        // before this call, as the target is loaded by the time it returns.
        GameControl::LoadCurrentApplication(target);
        frame();  // the loading scene loads
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "Loading");
        frame();  // it starts, and the target loads at the end of the frame
    }

    // A loading component alone, to receive an application pause while it is on its way.
    static UI_Loading& loadingOnItsWay(Target target) {
        // Set before the component exists, so that it knows its target from the start.
        UI_Loading::currentLoadScene = target;
        return engine::GameObject::create("Loading").addComponent<UI_Loading>();
    }

    // A pause is expected to store the stage and the second number of the pair: with stage 3 and
    // opponent 17, LoadingPause reads back 3 and 17.
    static void tourStage(int tour, int stage, int opponent) {
        GameData::saveWorldTourMode(tour);
        GameRule::WT1000CurrentMatch = stage;
        UI_TourInfo::playerVsAI[0] = {4, opponent};
    }
};

TEST_F(LoadingSceneTest, AMatchAfterTheTutorialStartsInTheChosenMode) {
    GameData::saveHasTrainning(true);
    GameRule::SaveGameMode(Mode::WT_1000);
    // Given here because lastGameState is compared with it after the change to GAME_START.
    GameState::currentGameState = State::GAME_NULL;
    leaveFor(Target::hardcourt);
    EXPECT_EQ(GameRule::currentGameMode, Mode::WT_1000);
    EXPECT_EQ(GameState::currentGameState, State::GAME_START);
    EXPECT_EQ(GameState::lastGameState, State::GAME_NULL);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "hardcourt");
}

TEST_F(LoadingSceneTest, UntilTheTutorialIsDoneAMatchStartsWithIt) {
    // The chosen mode is not lost: TRANNING becomes the current one and quick play stays in
    // lastGameMode.
    GameData::saveHasTrainning(false);
    GameRule::SaveGameMode(Mode::QUICK_PLAYER);
    leaveFor(Target::hardcourt);
    EXPECT_EQ(GameRule::currentGameMode, Mode::TRANNING);
    EXPECT_EQ(GameRule::lastGameMode, Mode::QUICK_PLAYER);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "hardcourt");
}

TEST_F(LoadingSceneTest, TheWayBackToTheMenusChangesNeitherModeNorState) {
    // On the way to a match this would switch the mode to TRANNING, so the test shows that the
    // target decides and not the mark alone.
    GameData::saveHasTrainning(false);
    GameRule::SaveGameMode(Mode::GRAND_SLIM);
    GameState::currentGameState = State::GAME_NULL;
    leaveFor(Target::mainMenu);
    EXPECT_EQ(GameRule::currentGameMode, Mode::GRAND_SLIM);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "main_start_UI");
}

TEST_F(LoadingSceneTest, AnUnknownTargetLoadsNothing) {
    UI_Loading::currentLoadScene = static_cast<Target>(5);
    engine::SceneManager::loadScene("Loading");
    // One frame more than leaveFor needs, so that a load that came late would be noticed.
    frame();
    frame();
    frame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
}

// slotState is what the tour's save slot holds before the pause and stateAfter what it should hold
// afterwards. In the cases below, 0 goes with a saved stage, 1 with an interrupted match and -1
// with neither.
struct PauseCase {
    const char* what;
    Target target;
    Mode mode;
    Mode lastMode;
    int slotState;
    int stateAfter;
    bool stageStored;
};

class LoadingPause : public LoadingSceneTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LoadingPause, KeepsTheToursStageOnlyOnTheWayToATourMatch) {
    const PauseCase& c = GetParam();
    // The earlier mode goes in first, so that SaveGameMode finds it as the current one.
    GameRule::currentGameMode = c.lastMode;
    GameRule::SaveGameMode(c.mode);
    tourStage(kClayTour, 3, 17);
    GameData::saveWorldTourSaveState(kClayTour, c.slotState);
    UI_Loading& loading = loadingOnItsWay(c.target);
    loading.onApplicationPause(true);
    EXPECT_EQ(GameData::readWorldTourSaveState(kClayTour), c.stateAfter);
    // A stage that was not stored reads as 0, which cannot be mistaken for the 3 and 17 set above.
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(kClayTour), c.stageStored ? 3 : 0);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(kClayTour), c.stageStored ? 17 : 0);
}

// The two tutorial cases differ only in the mode before it: after a tour mode the stage is kept,
// after quick play it is not. An interrupted match keeps its state 1, so a pause does not
// overwrite it with a mere stage. The tests are named case0 to case6 because the descriptions
// contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    ByWay, LoadingPause,
    ::testing::Values(PauseCase{"to a tour match", Target::hardcourt, Mode::WT_1000, Mode::WT_1000,
                                -1, 0, true},
                      PauseCase{"to a tour match with a stage saved", Target::hardcourt,
                                Mode::WT_1000, Mode::WT_1000, 0, 0, true},
                      PauseCase{"to the tutorial before a tour match", Target::hardcourt,
                                Mode::TRANNING, Mode::WT_1000, -1, 0, true},
                      PauseCase{"to an interrupted tour match", Target::hardcourt, Mode::WT_1000,
                                Mode::WT_1000, 1, 1, false},
                      PauseCase{"back to the menus after a tour match", Target::mainMenu,
                                Mode::WT_1000, Mode::WT_1000, -1, -1, false},
                      PauseCase{"to quick play", Target::hardcourt, Mode::QUICK_PLAYER,
                                Mode::WT_1000, -1, -1, false},
                      PauseCase{"to the tutorial before quick play", Target::hardcourt,
                                Mode::TRANNING, Mode::QUICK_PLAYER, -1, -1, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace flow_test
