/*
 * Checks how a match is left, starting from one whose intro has been skipped. ShowGameOver makes
 * the game-over root and stops time, UnloadResources empties the static references to scene
 * objects but keeps the score and match state, and LoadCurrentApplication goes to the menus
 * through the loading scene. Destruction is deferred, so tests run a frame before they expect an
 * object to be gone.
 */
#include "flow_fixture.hpp"
#include "platform/physics/box_collider.hpp"

namespace flow_test {
namespace {

class TeardownTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // ShowGameOver needs this template: it gives the root its GameOver_UI component, which the
        // tests reach through GameOver_UI::instance.
        engine::Templates::add(UI_GameOver_UI_Creator::kTemplate,
                               [](engine::GameObject& root) { root.addComponent<GameOver_UI>(); });
        storeQuickPlay(kHardTour);
        scene_ = buildMatchScene();
        frame();
        runUntil(State::GAME_WAITING_SERVE);
        // The tap skips the intro, so the tests need not wait out its four seconds.
        tap();
        frame();
    }

    MatchScene scene_;
};

TEST_F(TeardownTest, TheGameOverRootIsMadeOnceAndFreezesPlay) {
    scene_.screens->ShowGameOver();
    ASSERT_TRUE(GameOver_UI::instance);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    GameOver_UI* root = GameOver_UI::instance.get();
    EXPECT_TRUE(GameOver_UI::instance->gameObject().isChildOf(scene_.rootCreator->gameObject()));
    // A second request must find the existing root; the unchanged pointer shows that no other was
    // put in its place.
    scene_.screens->ShowGameOver();
    EXPECT_EQ(GameOver_UI::instance.get(), root);
}

// Fills the static references first, unloads, and then checks them one by one. A new static
// reference to a scene object should be filled and checked here as well.
TEST_F(TeardownTest, ClearsEveryReferenceToTheMatchsSceneObjectsAndKeepsTheScore) {
    scene_.screens->ShowGameOver();
    ASSERT_TRUE(GameOver_UI::instance);
    // The net colliders are made by hand and put straight into their registers, so that there is
    // something to clear.
    auto& net1 = engine::GameObject::create("Net1").addComponent<engine::BoxCollider>();
    auto& net2 = engine::GameObject::create("Net2").addComponent<engine::BoxCollider>();
    Planenet1::pain1 = engine::Ref<engine::Collider>(&net1);
    Planenet2::pain2 = engine::Ref<engine::Collider>(&net2);
    GameLogic::playerHandTransform = GameLogic::player;
    GameLogic::AIplayerHandTransform = GameLogic::AIplayer;
    PlayerMove::objectTennis_player = GameControl::objectPlayer;
    AIPlayerMove::objectTennis_AI = GameControl::objectAIplayer;
    engine::GameObject::create("Hints").addComponent<Tranning_Ani>();
    // The preloads fill the resource paths, which are strings and are checked for being empty
    // rather than for being null.
    GameControl::PreLoadResourcesGround();
    GameControl::PreLoadResourcesPlayer();
    // These assertions guard the test itself: a reference that was never set would pass the later
    // checks without having been cleared.
    ASSERT_TRUE(Tranning_Ani::AniInstance);
    ASSERT_TRUE(PlayerAnimationController::playerAnCtrl);
    ASSERT_TRUE(AIPlayerAnimationController::AIAnCtrl);
    ASSERT_TRUE(TennisScript::tr);
    ASSERT_TRUE(TennisScript::staticRigidbody);
    ASSERT_TRUE(MainCamera::follow);
    ASSERT_EQ(GameControl::staticGround, "court/Hardcourt_Prefab");
    ASSERT_EQ(GameControl::staticPlayer, "player/player_man_prefab");
    // The score is not zero, so keeping it can be told from resetting it.
    GameInning::player_scores = 2;
    GameInning::PlayerWinSmallInningNum = 1;
    const State state = GameState::currentGameState;

    // Local references outlast the clearing of the static ones and turn false when their objects
    // are destroyed, which is how the end of the frame is observed.
    engine::Ref<engine::GameObject> hud(&scene_.hud->gameObject());
    engine::Ref<engine::GameObject> root(&GameOver_UI::instance->gameObject());
    // The counters run on across calls, so growth is checked and not a fixed value.
    const int unloads = engine::Resources::unloadCount();
    const int collects = engine::Resources::collectCount();
    GameControl::UnloadResources();

    // Everything still exists until the scene goes, but nothing reaches it any more.
    EXPECT_FALSE(UI_Playing_Controller::instance);
    EXPECT_FALSE(GameControl::Tennis);
    EXPECT_FALSE(GameControl::objectPlayer);
    EXPECT_FALSE(GameControl::objectAIplayer);
    EXPECT_TRUE(GameControl::staticGround.empty());
    EXPECT_TRUE(GameControl::staticPlayer.empty());
    EXPECT_TRUE(GameControl::staticAI.empty());
    EXPECT_FALSE(GameLogic::player);
    EXPECT_FALSE(GameLogic::AIplayer);
    EXPECT_FALSE(GameLogic::playerHandTransform);
    EXPECT_FALSE(GameLogic::AIplayerHandTransform);
    EXPECT_FALSE(MainCamera::follow);
    EXPECT_FALSE(Planenet1::pain1);
    EXPECT_FALSE(Planenet2::pain2);
    EXPECT_FALSE(PlayerMove::staticTransform);
    EXPECT_FALSE(PlayerMove::objectTennis_player);
    EXPECT_FALSE(AIPlayerMove::staticTransform);
    EXPECT_FALSE(AIPlayerMove::objectTennis_AI);
    EXPECT_FALSE(Playing_UI::uiPlayingInstance);
    EXPECT_FALSE(PlayerAnimationController::playerAnCtrl);
    EXPECT_FALSE(AIPlayerAnimationController::AIAnCtrl);
    EXPECT_FALSE(TennisScript::tr);
    EXPECT_FALSE(TennisScript::staticRigidbody);
    EXPECT_FALSE(Tranning_Ani::AniInstance);
    EXPECT_FALSE(GameOver_UI::instance);
    EXPECT_GT(engine::Resources::unloadCount(), unloads);
    EXPECT_GT(engine::Resources::collectCount(), collects);

    // The score and match state are plain values, not references into the scene, and must survive
    // the unload.
    EXPECT_EQ(GameInning::player_scores, 2);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 1);
    EXPECT_EQ(GameState::currentGameState, state);

    // The score display and the game-over root go at the end of the frame; the court stays.
    EXPECT_TRUE(hud);
    frame();
    EXPECT_FALSE(hud);
    EXPECT_FALSE(root);
    EXPECT_NE(engine::GameObject::find("Hardcourt_Prefab(Clone)"), nullptr);
}

TEST_F(TeardownTest, WorksWithoutTheMatchScreens) {
    // With the screens gone, the unload cannot go through them and still has to clear the
    // references.
    engine::GameObject::destroy(&scene_.screens->gameObject());
    frame();
    GameControl::UnloadResources();
    EXPECT_FALSE(Playing_UI::uiPlayingInstance);
    EXPECT_FALSE(GameControl::objectPlayer);
}

TEST_F(TeardownTest, LeavingForTheMenusGoesThroughTheLoadingScene) {
    bool loaded = false;
    engine::SceneManager::add("Loading", [&] { loaded = true; });
    GameControl::LoadCurrentApplication(UI_Loading::LoadScene::mainMenu);
    EXPECT_EQ(UI_Loading::currentLoadScene, UI_Loading::LoadScene::mainMenu);
    // The call records the destination and asks for the loading scene, but the scene's loader does
    // not run until the next frame.
    EXPECT_FALSE(loaded);
    frame();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
}

}  // namespace
}  // namespace flow_test
