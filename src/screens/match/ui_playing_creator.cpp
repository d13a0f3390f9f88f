/*
 * Tears down the score display found in Playing_UI::uiPlayingInstance, then asks the engine to
 * free unused memory. With nothing registered only the destroy step is skipped.
 */
#include "screens/match/ui_playing_creator.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "screens/match/playing_ui.hpp"

void UI_Playing_Creator::DestroyObject() {
    if (Playing_UI* display = Playing_UI::uiPlayingInstance.get())
        engine::GameObject::destroy(&display->gameObject());
    Playing_UI::uiPlayingInstance.reset();
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}
