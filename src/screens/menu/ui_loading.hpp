#pragma once

#include "platform/core/component.hpp"

// The loading scene's component: it lives for one frame and loads the scene that the menus or
// the match screens asked for, switching a first match ever to the touch tutorial.
class UI_Loading : public engine::Component {
public:
    enum class LoadScene { mainMenu = 0, hardcourt = 1 };

    static constexpr const char* kMatchScene = "hardcourt";
    static constexpr const char* kMenuScene = "main_start_UI";

    // The scene to load next.
    static inline LoadScene currentLoadScene = LoadScene::mainMenu;

    void start() override;
    // Flushes the saved data and, on the way to a tour match, keeps the tour's stage in its slot.
    void onApplicationPause(bool paused) override;
};
