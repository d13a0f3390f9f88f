/*
 * Goes the whole way into a quick-play match with the game's registered content in place of the
 * small templates that FlowTest adds. Each QuickPlayEntry case passes through the loading scene,
 * the match's first frame, the placement of the players and the intro up to the first serve, with
 * checks at each stop. The steps build on each other, since the later checks count on the game
 * time already run. The last test takes the way back to the menus.
 */
#include "content/content.hpp"
#include "flow_fixture.hpp"
#include "match/courts_apearance.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "screens/menu/ui_control.hpp"

namespace flow_test {
namespace {

// Quick play entered from the menus the way the game enters it: through the loading scene into
// the game's own match scene, with its own court and player models.
class MatchEntryTest : public testing_support::EngineTest {
protected:
    // Repeats the steps of FlowTest::SetUp up to the templates, so a change to the common steps
    // there belongs here too.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::install();
        engine::Time::setTimeScale(1);
        resetMatchRegisters();
        content::registerAll();
    }

    void frame() { frames(1, kFrame); }

    // From an empty stage to the match scene's first frame.
    void enterQuickPlay(int tour, int opponent) {
        GameRule::SaveGameMode(Mode::QUICK_PLAYER);
        GameRule::quickPlayerSetNumber = 3;
        GameData::saveWorldTourMode(tour);
        GameData::saveFirstServePlayer(1);
        GameData::saveHasTrainning(true);
        GameData::saveIsBoyPlaying(1);
        // The numbers 4, 3 and 5 occur once each, so the clothes[4], cap[3] and racket[5] expected
        // later can be traced to the second, sixth and eleventh entry.
        GameData::saveBoyPlayerCurrentDress(GameData::ManDress{1, 4, 0, 0, 2, 3, -1, -1, 1, -1, 5});
        GameData::saveCurrentAIDressNumber(opponent);
        GameControl::LoadCurrentApplication(UI_Loading::LoadScene::hardcourt);
        frame();  // the loading scene
        frame();  // it moves on to the match
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "hardcourt");
        // This state must be caught here: after the next frame the match is already at GAME_NULL.
        ASSERT_EQ(GameState::currentGameState, State::GAME_START);
        frame();  // the match's first frame
    }

    void runGame(double seconds) {
        // The small allowance keeps rounding from adding a frame: at 0.02 s a frame, 0.5 s takes
        // 25 of them.
        const double until = engine::Time::time() + seconds - 1e-6;
        for (int i = 0; i < 100000 && engine::Time::time() < until; ++i)
            frame();
    }

    static engine::GameObject* part(engine::GameObject* model, std::string_view tag) {
        return taggedPart(model, tag);
    }
    // Whether the model shows the part; false also when it has no such part.
    static bool shows(engine::GameObject* model, std::string_view tag) {
        // A missing part is recorded as a failure of its own. Otherwise a test that expects a part
        // to be hidden would pass when the model does not have it at all.
        engine::GameObject* found = part(model, tag);
        EXPECT_NE(found, nullptr) << tag;
        return found != nullptr && found->activeSelf();
    }
};

// The values a tour's court should produce. colour is an index into the two court texture tables,
// and skip chooses between tapping the intro away and waiting until it ends.
struct EntryCase {
    int tour;
    const char* court;
    float bounciness;
    float flatBraking;
    float bounceY;
    int colour;  // -1: no hard-court colour
    bool skip;
};

class QuickPlayEntry : public MatchEntryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(QuickPlayEntry, BuildsTheCourtAndDressedPlayersAndReachesTheFirstServe) {
    const EntryCase& c = GetParam();
    const int opponent = 3;
    enterQuickPlay(c.tour, opponent);
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
    // SetUp left the scale at 1, so the match itself has applied GlobalDefine::timeScaleSpeed by
    // now.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.2f);

    // The court with its physics.
    EXPECT_NE(engine::GameObject::find(c.court), nullptr);
    engine::GameObject* ground = engine::GameObject::find("GroundCollisionPlane001");
    ASSERT_NE(ground, nullptr);
    EXPECT_FLOAT_EQ(ground->getComponent<engine::PlaneCollider>()->material().bounciness,
                    c.bounciness);
    // The flight calculation has a bounce value of its own, which the reset set to 0. It has to
    // agree with the collider, or computed and real bounces would differ.
    EXPECT_FLOAT_EQ(PhysicsCalculate::groundMaterialBounce, c.bounciness);
    EXPECT_FLOAT_EQ(GroundCollisionPlane001::zhengpaiSubRadio, c.flatBraking);
    EXPECT_EQ(GameControl::bounceForce, glm::vec3(0, c.bounceY, 0));
    ASSERT_TRUE(GameControl::Tennis);
    EXPECT_FALSE(GameControl::Tennis->useGravity());
    // Grass and clay have -1 here, which must not be used as an index.
    if (c.colour >= 0) {
        engine::GameObject* inner = engine::GameObject::findWithTag("HardCourt1");
        engine::GameObject* outer = engine::GameObject::findWithTag("HardCourt2");
        EXPECT_EQ(textureOf(inner), Store::court_texture1[c.colour]);
        EXPECT_EQ(textureOf(outer), Store::court_texture2[c.colour]);
    }

    // Both players, dressed, each in materials of its own.
    engine::GameObject* player = GameControl::objectPlayer.get();
    engine::GameObject* rival = GameControl::objectAIplayer.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(textureOf(part(player, "Man_Clothes")), Store::clothes[4]);
    // The sleeve has to show the same texture as the clothes.
    EXPECT_EQ(textureOf(part(player, "Man_Sleeve")), Store::clothes[4]);
    EXPECT_EQ(textureOf(part(player, "Man_Cap1")), Store::cap[3]);
    EXPECT_FALSE(shows(player, "Man_Cap2"));
    EXPECT_TRUE(shows(player, "Man_Cap1"));
    EXPECT_EQ(textureOf(part(player, "Man_Racket")), Store::racket[5]);
    // The opponent's row is laid out like the player's dress above, with clothes at index 1 and
    // the racket at index 10.
    const auto& outfit = Store::AI_Body_limb[opponent];
    EXPECT_EQ(textureOf(part(rival, "AI_Man_Clothes")), Store::clothes[outfit[1]]);
    EXPECT_EQ(textureOf(part(rival, "AI_Man_Racket")), Store::racket[outfit[10]]);
    EXPECT_FALSE(shows(rival, "AI_Man_Sleeve"));
    EXPECT_EQ(GameLogic::player.get(), &player->transform());
    EXPECT_EQ(MainCamera::follow.get(), &player->transform());

    // The intro: the players walk to the first serve spots, the server's ball in his hand.
    runGame(0.5);
    EXPECT_FLOAT_EQ(player->transform().position().z, TennisSpace::PlayerServePosition4.z);
    EXPECT_FLOAT_EQ(player->transform().position().x, TennisSpace::PlayerServePosition4.x);
    EXPECT_FLOAT_EQ(rival->transform().position().x, TennisSpace::AIPlayerServePosition4.x);
    ASSERT_TRUE(PlayerMove::objectTennis_player);
    EXPECT_TRUE(PlayerMove::objectTennis_player->activeSelf());
    ASSERT_TRUE(AIPlayerMove::objectTennis_AI);
    EXPECT_FALSE(AIPlayerMove::objectTennis_AI->activeSelf());
    EXPECT_EQ(MainCamera::main_carema_state, Camera::CAMERA_STATE_START_ACITION);

    // Brings the match to 1.5 s, by which time the intro can be skipped.
    runGame(1);
    ASSERT_EQ(GameState::currentGameState, State::GAME_WAITING_SERVE);
    if (c.skip) {
        // Down and up fall in separate frames, so the match can see the finger on the screen
        // before it leaves.
        engine::InputFeed::fingerDown(0, {400, 200});
        frame();
        engine::InputFeed::fingerUp(0, {400, 200});
        frame();
        EXPECT_EQ(GameState::currentGameState, State::GAME_BEGIN_SERVE);
    } else {
        // Without a tap the intro has to end by itself; this brings the match to 5.5 s.
        runGame(4);
    }
    // The tapped case stands at GAME_BEGIN_SERVE here and needs a little longer to get to
    // GAME_RUNNING. The limit of three frames keeps a stuck match from looping, and the check
    // below then fails.
    for (int i = 0; i < 3 && GameState::currentGameState != State::GAME_RUNNING; ++i)
        frame();

    // The first serve's preparation.
    EXPECT_EQ(GameState::currentGameState, State::GAME_RUNNING);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);
    EXPECT_EQ(GameRule::serve_player, Server::PLAYER);
    EXPECT_EQ(GameRule::serve_place, Place::SERVE_PLACE_4_RIGHT);
    EXPECT_FALSE(GameControl::gameOver);
    EXPECT_TRUE(PlayerAnimationControl::animationTrigger);
    EXPECT_EQ(GameInning::player_scores + GameInning::AI_player_scores, 0);
    // The camera has jumped to its play pose and follows the player.
    EXPECT_EQ(MainCamera::main_carema_state, Camera::CAMERA_STATE_START_FOLLOW_PLAYER);
    // Nothing above Debug may have been logged on the whole way; the text of an offending entry is
    // printed with the failure.
    for (const engine::LogEntry& entry : engine::Log::entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Debug) << entry.text;
}

// The two hard courts share their physics and differ in prefab and colour, 4 against 1. Tests are
// named after the tour, so two cases with the same tour would clash.
INSTANTIATE_TEST_SUITE_P(
    ByCourt, QuickPlayEntry,
    ::testing::Values(EntryCase{kHardTour, "Hardcourt_Prefab(Clone)", 0.65f, 0.45f, -180, 4, true},
                      EntryCase{kGrassTour, "Meadow_Prefab(Clone)", 0.55f, 0.35f, -220, -1, false},
                      EntryCase{kClayTour, "RED_Prefab(Clone)", 0.8f, 0.6f, -140, -1, true},
                      EntryCase{kSecondHardTour, "US_Prefab(Clone)", 0.65f, 0.45f, -180, 1, false}),
    [](const auto& info) { return "tour" + std::to_string(info.param.tour); });

TEST_F(MatchEntryTest, LeavingTheMatchTearsItDownAndReturnsToTheMenus) {
    enterQuickPlay(kHardTour, 0);
    // Leaves from a running match, past the placement of the players, and not from its first
    // frame.
    runGame(1.5);
    // Called before the change of scene, while the match's objects still exist.
    GameControl::UnloadResources();
    UI_Control::loadMainFirstUI = UI_Control::loadFirstUI::FIRST_UI_QUICK_PLAY;
    GameControl::LoadCurrentApplication(UI_Loading::LoadScene::mainMenu);
    frame();
    frame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "main_start_UI");
    // The test clears none of these references itself, so they must have emptied on the way out.
    EXPECT_FALSE(GameControl::objectPlayer);
    EXPECT_FALSE(GameLogic::player);
    EXPECT_FALSE(MainCamera::follow);
    EXPECT_EQ(engine::GameObject::find("Hardcourt_Prefab(Clone)"), nullptr);
}

}  // namespace
}  // namespace flow_test
