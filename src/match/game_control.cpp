/*
 * Takes hold of the match ball, leaves the match through the loading scene, tears the shared match
 * state down and picks the template paths for the next one. Much of that state sits in static
 * members of many classes, which outlive the scene, so UnloadResources has to empty them one by
 * one. A new static reference to a scene object belongs in that list too.
 */
#include "match/game_control.hpp"

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "match/game_logic.hpp"
#include "match/main_camera.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/tennis_script.hpp"
#include "platform/core/templates.hpp"
#include "players/ai_player_animation_controller.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "screens/match/game_over_ui.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/match/tranning_ani.hpp"
#include "screens/match/ui_game_over_ui_creator.hpp"
#include "screens/match/ui_playing_controller.hpp"
#include "screens/match/ui_playing_creator.hpp"

namespace {

constexpr const char* kLoadingScene = "Loading";

}  // namespace

void GameControl::awake() {
    takeBall();
}

void GameControl::start() {
    // A ball already found in awake is kept; the search runs again only while the reference is
    // empty.
    if (!Tennis) takeBall();
}

void GameControl::takeBall() {
    engine::GameObject* ball = engine::GameObject::findWithTag("Tennis");
    // Without a tagged ball the reference stays as it was, so start can try again.
    if (ball == nullptr) return;
    Tennis = engine::Ref<engine::Rigidbody>(ball->getComponent<engine::Rigidbody>());
    // The pre-serve bounce and the toss let it fall.
    if (engine::Rigidbody* body = Tennis.get()) body->setUseGravity(false);
}

void GameControl::LoadCurrentApplication(UI_Loading::LoadScene current) {
    // The target goes into a shared register first, because loadScene is given the loading scene's
    // name and not the final destination.
    UI_Loading::currentLoadScene = current;
    engine::SceneManager::loadScene(kLoadingScene);
}

void GameControl::UnloadResources() {
    UI_Playing_Controller* screens = UI_Playing_Controller::instance.get();
    // Both creators are reached through the controller instance, so the screens must be destroyed
    // before that instance is reset below.
    if (Playing_UI::uiPlayingInstance && screens != nullptr) {
        if (UI_Playing_Creator* creator = screens->uiPlaying.get()) creator->DestroyObject();
    }
    if (GameOver_UI::instance && screens != nullptr) {
        if (UI_GameOver_UI_Creator* creator = screens->uiGameOver.get()) creator->DestroyObject();
    }

    // The match's scene objects go with the scene; nothing may reach them after it.
    UI_Playing_Controller::instance.reset();
    Tennis.reset();
    objectPlayer.reset();
    objectAIplayer.reset();
    staticGround.clear();
    staticPlayer.clear();
    staticAI.clear();
    GameLogic::player.reset();
    GameLogic::AIplayer.reset();
    GameLogic::playerHandTransform.reset();
    GameLogic::AIplayerHandTransform.reset();
    MainCamera::follow.reset();
    Planenet1::pain1.reset();
    Planenet2::pain2.reset();
    PlayerMove::staticTransform.reset();
    PlayerMove::objectTennis_player.reset();
    AIPlayerMove::staticTransform.reset();
    AIPlayerMove::objectTennis_AI.reset();
    Playing_UI::uiPlayingInstance.reset();
    PlayerAnimationController::playerAnCtrl.reset();
    AIPlayerAnimationController::AIAnCtrl.reset();
    TennisScript::tr.reset();
    TennisScript::staticRigidbody.reset();
    Tranning_Ani::AniInstance.reset();

    // Comes after the resets, when these statics no longer name anything of the match.
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}

void GameControl::PreLoadResourcesGround() {
    staticGround.clear();
    staticGround = Store::ground[GameData::readNumberOfCourt()];
}

void GameControl::PreLoadResourcesPlayer() {
    staticPlayer.clear();
    staticAI.clear();
    const bool man = GameData::readIsBoyPlaying();
    // One flag picks both models, so a man meets a man and a girl meets a girl.
    staticPlayer = man ? Store::man_player : Store::girl_player;
    staticAI = man ? Store::AI_man_player : Store::AI_girl_player;
}
