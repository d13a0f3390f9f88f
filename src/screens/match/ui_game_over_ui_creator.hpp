#pragma once

#include "platform/core/component.hpp"

// The creator of the game-over root. Until the screens that stop play are built it makes the
// root from its template on first use and destroys it at the match's teardown.
class UI_GameOver_UI_Creator : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/GameOver_UI";

    // Creates the root under this object when none is registered, and freezes play.
    void Show();
    // Destroys the root and clears its registration, so that the next Show makes a new one.
    void DestroyObject();
};
