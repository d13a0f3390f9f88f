#include "screens/match/ui_playing_controller.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "screens/match/ui_game_over_ui_creator.hpp"

void UI_Playing_Controller::awake() {
    instance = engine::Ref<UI_Playing_Controller>(this);
}

void UI_Playing_Controller::ShowGameOver() {
    gameObject().setActive(true);
    shownModes.push_back(GameOver_UI::currentGameOverMode);
    if (UI_GameOver_UI_Creator* creator = uiGameOver.get()) {
        creator->Show();
    } else {
        // Without its screens the root's one duty that play depends on is to freeze it.
        engine::Time::setTimeScale(0);
    }
}
