#include "screens/menu/ui_loading.hpp"

#include "data/game_data.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"

namespace {

using Mode = GameRule::GameMode;

bool isTour(Mode mode) {
    return mode == Mode::WT_1000 || mode == Mode::GRAND_SLIM;
}

// A tour match is coming, directly or after the tutorial that precedes it.
bool tourMatchAhead() {
    return isTour(GameRule::currentGameMode) ||
           (GameRule::currentGameMode == Mode::TRANNING && isTour(GameRule::lastGameMode));
}

}  // namespace

void UI_Loading::start() {
    gameObject().setActiveRecursively(true);
    switch (currentLoadScene) {
        case LoadScene::hardcourt:
            if (!GameData::readHasTranning()) GameRule::SaveGameMode(Mode::TRANNING);
            GameState::SetGameState(GameState::gameState::GAME_START);
            engine::SceneManager::loadScene(kMatchScene);
            break;
        case LoadScene::mainMenu:
            engine::SceneManager::loadScene(kMenuScene);
            break;
    }
}

void UI_Loading::onApplicationPause(bool /*paused*/) {
    GameData::Save();
    // On the way back to the menus the tour's stage has already moved on with the match result.
    if (currentLoadScene != LoadScene::hardcourt || !tourMatchAhead()) return;
    const int tour = GameData::readWorldTourMode();
    if (GameData::readWorldTourSaveState(tour) == 1) return;
    GameData::saveWorldTourStage(tour);
}
