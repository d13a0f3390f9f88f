#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "screens/match/game_over_ui.hpp"

class UI_GameOver_UI_Creator;
class UI_Playing_Creator;
class UI_Tranning_Creator;

// The match screens' controller: the one entry through which the match opens the game-over
// root. Until the match screens are built it only registers itself, opens the root through its
// creator and records the modes it opened the root in.
class UI_Playing_Controller : public engine::Component {
public:
    static inline engine::Ref<UI_Playing_Controller> instance;

    // The creators below the controller, set in the scene.
    engine::Ref<UI_GameOver_UI_Creator> uiGameOver;
    engine::Ref<UI_Playing_Creator> uiPlaying;
    engine::Ref<UI_Tranning_Creator> uiTrainningCtrl;

    void awake() override;

    // Opens the game-over root in the mode of GameOver_UI::currentGameOverMode.
    void ShowGameOver();

    std::vector<GameOver_UI::ShowGameOverMode> shownModes;
};
