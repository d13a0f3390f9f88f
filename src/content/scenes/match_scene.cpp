/*
 * Assembles the match scene in two interleaved steps: creating objects and linking their
 * components by reference. The order follows the links: the bounce mark comes before the ground
 * that receives it, the screens before the ground judge and GameState that point to them, and
 * GameControl before GameState. A piece moved above something it refers to would have nothing to
 * link.
 */
#include "content/models/ball.hpp"
#include "content/models/court_dimensions.hpp"
#include "content/scenes/match_scene_parts.hpp"
#include "content/scenes/scenes.hpp"
#include "content/services/service_templates.hpp"
#include "match/calculate_frame_radio.hpp"
#include "match/debug_components.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/shadow_follow.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/game_object.hpp"
#include "screens/match/ui_game_over_ui_creator.hpp"
#include "screens/match/ui_playing_controller.hpp"
#include "screens/match/ui_playing_creator.hpp"
#include "screens/match/ui_tranning_creator.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

// The ball waits on the court in front of the player until the rally engine takes it.
constexpr glm::vec3 kBallStart{court::kCentreX + 1, 0, 24.2f};

// Hangs the three screen creators under one controller object and gives the controller a reference
// to each. It returns the component, not the object, because the caller links to the component and
// reads uiTrainningCtrl from it.
UI_Playing_Controller& buildMatchScreens() {
    GameObject& root = GameObject::create("UI_Playing_Controller");
    auto& controller = root.addComponent<UI_Playing_Controller>();
    controller.uiGameOver = Ref<UI_GameOver_UI_Creator>(
        GameObject::create("UI_GameOver_UI_Creator", &root).addComponent<UI_GameOver_UI_Creator>());
    controller.uiPlaying = Ref<UI_Playing_Creator>(
        GameObject::create("UI_Playing_Creator", &root).addComponent<UI_Playing_Creator>());
    controller.uiTrainningCtrl = Ref<UI_Tranning_Creator>(
        GameObject::create("UI_Tranning_Creator", &root).addComponent<UI_Tranning_Creator>());
    return controller;
}

// Left in the scene for development, switched off: a frame-rate readout and the debug
// components.
void buildDebugTools() {
    GameObject& debug = GameObject::create("Debug");
    debug.addComponent<CalculateFrameRadio>();
    debug.addComponent<match_debug::test>();
    debug.addComponent<match_debug::testing>();
    // Switching off the object covers its three components together.
    debug.setActive(false);
}

}  // namespace

void buildMatchScene() {
    buildHostServices();
    MainCamera& camera = buildMatchCamera();
    buildSun();
    buildStadium();

    // The mark starts at y = -1, below the ground plane, so it is out of sight until something
    // moves it up.
    GameObject& mark = buildBounceMark();
    GameObject& ground = buildGroundPlane(&mark);
    buildNetColliders();
    GameObject& ball = buildBall(kBallStart);
    // The camera is built before the ball exists, so its target is set here.
    camera.tennisTrans = Ref<engine::Transform>(ball.transform());

    UI_Playing_Controller& screens = buildMatchScreens();
    // buildGroundPlane knows only the bounce mark, so the judge it adds gets its training screen
    // here. The link is skipped if the ground has no judge.
    if (auto* judge = ground.getComponent<GroundCollisionPlane001>())
        judge->uiTrainning = screens.uiTrainningCtrl;

    GameObject& control = GameObject::create("GameControl");
    auto& gameControl = control.addComponent<GameControl>();
    // Until the court set-up hands them their players, the shadows wait at the serve spots.
    auto shadow = [](const char* name, const glm::vec3& at) {
        // Relies on buildBlobShadow adding a ShadowFollow to the object it returns.
        return Ref<ShadowFollow>(buildBlobShadow(name, at).getComponent<ShadowFollow>());
    };
    // Just the x and z of the serve spots count: buildBlobShadow sets the height itself, slightly
    // above the court lines.
    gameControl.shadow_Player = shadow("shadow_Player", TennisSpace::PlayerServePosition4);
    gameControl.shadow_AI = shadow("shadow_AI", TennisSpace::AIPlayerServePosition4);
    gameControl.objectGround = Ref<GameObject>(ground);

    GameObject& state = GameObject::create("GameState");
    auto& gameState = state.addComponent<GameState>();
    gameState.gameCtrl = Ref<GameControl>(gameControl);
    gameState.uiPlayCtrl = Ref<UI_Playing_Controller>(screens);

    GameObject::create("GameLogic").addComponent<GameLogic>();
    buildAudioController();
    buildDebugTools();
}

}  // namespace content
