/*
 * Runs the registered scenes headless and checks the camera and shadows of a match, the stadium's
 * colours by tour, the references between the match's objects, the loading scene and the net.
 * MatchSceneTest reaches the court through saved settings and the loading scene, and then steps
 * the clock. NetCollidersTest builds the net colliders alone and fires balls at them; Hits records
 * what each ball met, and the tests compare those names. The faces are reached through the statics
 * pain1 and pain2, and each net test enables the one it needs before it shoots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/models/ball.hpp"
#include "content/models/court_dimensions.hpp"
#include "content/scenes/match_scene_parts.hpp"
#include "content/scenes/scenes.hpp"
#include "content/textures/textures.hpp"
#include "content_fixture.hpp"
#include "data/game_data.hpp"
#include "match/calculate_frame_radio.hpp"
#include "match/courts_apearance.hpp"
#include "match/game_control.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/rotate.hpp"
#include "match/shadow_follow.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "screens/match/ui_playing_controller.hpp"
#include "screens/menu/ui_control.hpp"
#include "screens/menu/ui_loading.hpp"

namespace {

using engine::GameObject;
using namespace content::court;

// A missing object or material gives a bracketed text instead of a crash, so that the comparison
// fails and shows what was missing.
std::string textureOf(GameObject* object) {
    if (object == nullptr) return "(none)";
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    if (renderer == nullptr || !renderer->sharedMaterial()) return "(no material)";
    return renderer->sharedMaterial()->mainTexture().path();
}

class MatchSceneTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        engine::Time::setTimeScale(1);
        // follow is static and would otherwise carry over from a match in an earlier test.
        MainCamera::follow.reset();
    }

    void enterQuickPlay(int tour) {
        GameRule::SaveGameMode(GameRule::GameMode::QUICK_PLAYER);
        GameData::saveHasTrainning(true);
        GameData::saveWorldTourMode(tour);
        GameControl::LoadCurrentApplication(UI_Loading::LoadScene::hardcourt);
        // Three frames are enough to pass through the loading scene; the check after them proves
        // that the match scene is the active one.
        frames(3);
        ASSERT_EQ(engine::SceneManager::activeSceneName(), content::kMatchScene);
    }
    void runUntil(double seconds) {
        // The time is the engine clock's own, not a span from now: runUntil(7) after runUntil(2.5)
        // adds 4.5 s. The frame cap ends the loop if the clock stands still.
        for (int i = 0; i < 5000 && engine::Time::time() < seconds; ++i)
            frames(1);
    }
};

TEST_F(MatchSceneTest, AfterTheIntroTheCameraFollowsFromThePlayPoseAndTheShadowsFollowThePlayers) {
    enterQuickPlay(0);
    // During the intro the clip carries the camera from its start pose.
    runUntil(2.5);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->gameObject().getComponent<MainCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(MainCamera::main_carema_state,
              MainCamera::mainCameraState::CAMERA_STATE_START_ACITION);
    const glm::vec3 midIntro = camera->transform().position();
    EXPECT_GT(glm::length(midIntro - follow->playerStartPosition), 1);
    EXPECT_GT(glm::length(midIntro - follow->playHighPosition), 1);

    runUntil(7);
    ASSERT_EQ(MainCamera::main_carema_state,
              MainCamera::mainCameraState::CAMERA_STATE_START_FOLLOW_PLAYER);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), follow->playHighFieldOfView);
    EXPECT_EQ(follow->tennisTrans.get(), &GameObject::findWithTag(content::kBallTag)->transform());
    // The player waits at his serve spot just behind the baseline stand point, so the camera
    // settles on the back curve a little behind and above the play pose.
    ASSERT_TRUE(GameControl::objectPlayer);
    const float p = GameControl::objectPlayer->transform().position().z;
    // The camera's depth shifts with the player's: standing 0.5 behind the stand point moves it by
    // half of Zradio_ZLargest from the play pose.
    const float depth = (p - TennisSpace::PlayerBottomPosition.z) * follow->Zradio_ZLargest +
                        follow->playHighPosition.z;
    EXPECT_NEAR(camera->transform().position().z, depth, 0.05f);
    EXPECT_GE(camera->transform().position().y, follow->playHighPosition.y);

    for (auto [name, model] : {std::pair{"shadow_Player", GameControl::objectPlayer.get()},
                               std::pair{"shadow_AI", GameControl::objectAIplayer.get()}}) {
        GameObject* shadow = GameObject::find(name);
        ASSERT_NE(shadow, nullptr) << name;
        ASSERT_NE(model, nullptr) << name;
        const glm::vec3 s = shadow->transform().position(), m = model->transform().position();
        EXPECT_FLOAT_EQ(s.x, m.x) << name;
        EXPECT_FLOAT_EQ(s.z, m.z) << name;
        // A shadow level with the ground would flicker against it, so it must lie above, but by
        // less than 0.02.
        EXPECT_GT(s.y, kGroundY) << name;
        EXPECT_LT(s.y, kGroundY + 0.02f) << name;
    }
    GameObject* debug = GameObject::find("Debug");
    EXPECT_EQ(debug, nullptr);  // switched off, so not found among active objects
}

struct LookCase {
    int tour;
    std::string_view floor, stands;
};

class StadiumLook : public MatchSceneTest, public testing::WithParamInterface<LookCase> {};

// The stadium round a hard court takes the tour's colour; round grass and clay it keeps its own.
TEST_P(StadiumLook, FollowsTheToursHardCourtColour) {
    enterQuickPlay(GetParam().tour);
    frames(2);
    GameObject* stadium = GameObject::find("Stadium");
    ASSERT_NE(stadium, nullptr);
    auto* look = stadium->getComponent<CourtsApearance>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->insdiehard.size(), 5u);
    EXPECT_EQ(look->outsidehard.size(), 5u);
    EXPECT_EQ(textureOf(look->Court1.get()), GetParam().floor);
    EXPECT_EQ(textureOf(look->OutCourt.get()), GetParam().stands);
}

// A hard court takes the same index inside and outside: 4 for tour 0, 2 for tour 12. Tours 7 and 3
// expect the stadium's own pair.
INSTANTIATE_TEST_SUITE_P(
    ByTour, StadiumLook,
    testing::Values(LookCase{0, content::kInsideHardTextures[4], content::kOutsideHardTextures[4]},
                    LookCase{12, content::kInsideHardTextures[2], content::kOutsideHardTextures[2]},
                    LookCase{7, content::kApronTexture, content::kStandsTexture},
                    LookCase{3, content::kApronTexture, content::kStandsTexture}),
    [](const auto& info) { return "tour" + std::to_string(info.param.tour); });

TEST_F(MatchSceneTest, TheGroundJudgeAndTheScreensAreWiredInTheScene) {
    enterQuickPlay(0);
    GameObject* ground = GameObject::find("GroundCollisionPlane001");
    ASSERT_NE(ground, nullptr);
    auto* judge = ground->getComponent<GroundCollisionPlane001>();
    ASSERT_NE(judge, nullptr);
    // Pointers are compared rather than tested for null, so a reference to a second object of the
    // same kind would fail too.
    EXPECT_EQ(judge->tempShadow.get(), GameObject::find("TennisMark"));
    ASSERT_TRUE(UI_Playing_Controller::instance);
    EXPECT_EQ(judge->uiTrainning.get(), UI_Playing_Controller::instance->uiTrainningCtrl.get());
    EXPECT_TRUE(UI_Playing_Controller::instance->uiGameOver);
    EXPECT_TRUE(UI_Playing_Controller::instance->uiPlaying);
    auto* control = GameObject::find("GameControl")->getComponent<GameControl>();
    EXPECT_EQ(control->objectGround.get(), ground);
    auto* state = GameObject::find("GameState")->getComponent<GameState>();
    EXPECT_EQ(state->gameCtrl.get(), control);
    EXPECT_EQ(state->uiPlayCtrl.get(), UI_Playing_Controller::instance.get());
}

TEST_F(ContentTest, LoadingSceneShowsItsBannerUnderASpinningBallThenMovesOn) {
    // The destination is a static that has to be set before the loading scene runs, since that
    // scene moves on to it by itself.
    UI_Loading::currentLoadScene = UI_Loading::LoadScene::mainMenu;
    engine::World::get().loadSceneNow(content::kLoadingScene);
    GameObject* loading = GameObject::find("UI_Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->getComponent<UI_Loading>(), nullptr);
    auto* picture = loading->findChild("LoadingPicture")->getComponent<engine::ScreenTexture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture().path(), content::kLoadingPicture);
    // Centred across the screen below the spinning ball.
    const engine::Rect r = picture->screenRect();
    EXPECT_FLOAT_EQ(r.x + r.width / 2, engine::Screen::width() / 2.0f);
    EXPECT_GE(r.y, 0);
    // Screen y grows upwards, so the banner's upper edge, r.y + r.height, is below half the
    // height, and the ball's y must be above that edge.
    EXPECT_LT(r.y + r.height, engine::Screen::height() / 2.0f);
    GameObject* ball = loading->findChild("LoadingBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->getComponent<Rotate>(), nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 onScreen = camera->worldToScreenPoint(ball->transform().position());
    EXPECT_GT(onScreen.y, r.y + r.height);
    // One frame replaces the loading scene, so its objects are checked before this.
    frames(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), content::kMenuScene);
    GameObject* root = GameObject::find("UI_Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getComponent<UI_Control>(), nullptr);
}

// Keeps the colliders the ball met.
class Hits : public engine::Component {
public:
    std::vector<std::string> names;
    void onCollisionEnter(const engine::Collision& c) override {
        // A contact without an object is still recorded, so that it cannot slip past a test that
        // expects no hits.
        names.push_back(c.gameObject ? c.gameObject->name() : "?");
    }
};

class NetCollidersTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // No match scene is loaded; the frame after the build lets the colliders' components start
        // before the tests use pain1 and pain2.
        content::buildNetColliders();
        frames(1);
        GameControl::gameOver = true;  // the judges stand aside: only the colliders are tested
    }
    std::vector<std::string> shoot(glm::vec3 from, float vz) {
        GameObject& ball = content::buildBall(from);
        auto* body = ball.getComponent<engine::Rigidbody>();
        // Without gravity the ball reaches the net at the height it was fired from, which lets the
        // tests probe the net at exact heights.
        body->setUseGravity(false);
        body->setVelocity({0, 0, vz});
        auto& hits = ball.addComponent<Hits>();
        // 60 frames of 0.02 s are 1.2 s, which at speed 20 is up to 24 units: enough to go from z
        // 20 or z 5 past the net.
        frames(60, 0.02f);
        // Copied first, because hits refers to a component that goes with the ball.
        std::vector<std::string> names = hits.names;
        GameObject::destroy(&ball);
        frames(1);
        return names;
    }
};

TEST_F(NetCollidersTest, EachFaceMeetsTheBallsFlyingTowardsItsSide) {
    ASSERT_TRUE(Planenet1::pain1);
    ASSERT_TRUE(Planenet2::pain2);
    // The first face looks at the player's end, the second at the opponent's.
    EXPECT_GT(Planenet1::pain1->transform().up().z, 0.99f);
    EXPECT_LT(Planenet2::pain2->transform().up().z, -0.99f);

    // A ball struck low towards the opponent meets the first face, one struck towards the
    // player the second.
    Planenet1::pain1->setEnabled(true);
    Planenet2::pain2->setEnabled(false);
    // Comparing the whole list also demands a single contact: a second touch of the same face
    // would add its name again.
    EXPECT_EQ(shoot({kCentreX + 2, 0.5f, 20}, -20), std::vector<std::string>{"Planenet1"});
    Planenet1::pain1->setEnabled(false);
    Planenet2::pain2->setEnabled(true);
    EXPECT_EQ(shoot({kCentreX - 2, 0.5f, 5}, 20), std::vector<std::string>{"Planenet2"});
    // Nothing unjudged stands in the net: with both faces off a ball goes through.
    Planenet2::pain2->setEnabled(false);
    EXPECT_TRUE(shoot({kCentreX + 2, 0.5f, 20}, -20).empty());
}

// The tape follows the court table's heights of the ball's centre over the net, so that what
// the shots aim to clear is what the faces let pass: lowest at the centre strap, rising over a
// set distance on each side, then level out to the posts.
float tableNetHeight(float x) {
    using T = TennisSpace;
    // The share is capped at 1: 0.4 of the set distance from the centre gives 40% of the rise, and
    // twice the distance still gives just the full height.
    const float rise = std::min(std::abs(x - T::middleMiddle.x) / T::lengthBetweenHighAndLow, 1.0f);
    return T::netHighLowest + (T::netHighest - T::netHighLowest) * rise;
}

TEST_F(NetCollidersTest, ABallOverTheTablesNetHeightPassesAndOneJustUnderItIsCaught) {
    const float L = TennisSpace::lengthBetweenHighAndLow;
    // The centre, points on both slopes, the ends of both slopes, one just inside each post and
    // one close to the centre, where the rise has barely begun. Left is the positive x side.
    const float xs[] = {kCentreX,           kCentreX + 0.7f * L,  kCentreX - 0.4f * L,
                        kCentreX + L,       kCentreX - L,         kPostLeftX - 0.1f,
                        kPostRightX + 0.1f, kCentreX + 0.013f * L};
    for (bool face1 : {true, false}) {
        Planenet1::pain1->setEnabled(face1);
        Planenet2::pain2->setEnabled(!face1);
        const float fromZ = face1 ? 20 : 5, vz = face1 ? -20 : 20;
        const std::vector<std::string> caught{face1 ? "Planenet1" : "Planenet2"};
        for (float x : xs) {
            SCOPED_TRACE(testing::Message() << "face " << (face1 ? 1 : 2) << " x " << x);
            EXPECT_TRUE(shoot({x, tableNetHeight(x) + 0.004f, fromZ}, vz).empty());
            // The shots 0.004 above and below fix the tape's edge to within 0.008; the one at 0.2
            // makes sure that the face has no gap low down.
            EXPECT_EQ(shoot({x, tableNetHeight(x) - 0.004f, fromZ}, vz), caught);
            EXPECT_EQ(shoot({x, 0.2f, fromZ}, vz), caught);
        }
    }
}

// The faces end at the posts, which stand a little higher than the tape.
TEST_F(NetCollidersTest, ThePostsCloseTheNetsEnds) {
    Planenet1::pain1->setEnabled(true);
    Planenet2::pain2->setEnabled(false);
    for (float x : {kPostLeftX, kPostRightX}) {
        // At 1.1 the ball is above the tape but still meets the post, whose name depends on the
        // side: positive x is left.
        EXPECT_EQ(shoot({x, 1.1f, 20}, -20),
                  std::vector<std::string>{x > 0 ? "Post_Left" : "Post_Right"});
        // Moved 0.1 outwards, the ball passes even at 0.5, below the tape's height, which shows
        // that no collider reaches beyond the posts.
        EXPECT_TRUE(shoot({x + (x > 0 ? 0.1f : -0.1f), 0.5f, 20}, -20).empty());
    }
}

}  // namespace
