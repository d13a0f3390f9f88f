/*
 * Opens and tears down the game-over root, with GameOver_UI::instance telling whether one exists.
 */
#include "screens/match/ui_game_over_ui_creator.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "screens/match/game_over_ui.hpp"

void UI_GameOver_UI_Creator::Show() {
    gameObject().setActive(true);
    // While a root is registered it is reused, so showing again makes no second copy.
    if (!GameOver_UI::instance) engine::Templates::instantiate(kTemplate, &gameObject());
    // The root freezes play while it is shown.
    engine::Time::setTimeScale(0);
}

void UI_GameOver_UI_Creator::DestroyObject() {
    if (GameOver_UI* root = GameOver_UI::instance.get())
        engine::GameObject::destroy(&root->gameObject());
    // Show tests this register, so a stale entry would keep it from making the next root.
    GameOver_UI::instance.reset();
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}
