#pragma once

#include "platform/core/component.hpp"

// The menu scene's root. Until the menus are built it holds only the register that tells it
// which screen to open first when the menu scene loads.
class UI_Control : public engine::Component {
public:
    enum class loadFirstUI {
        FIRST_UI_MAIN_MENU = 0,
        FIRST_UI_QUICK_PLAY = 1,
        FIRST_UI_WORLD_TOUR = 2,
        FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH = 3,  // the current tour's information screen
    };

    // Set by the screens that return to the menus; it stays until one sets another.
    static inline loadFirstUI loadMainFirstUI = loadFirstUI::FIRST_UI_MAIN_MENU;
};
