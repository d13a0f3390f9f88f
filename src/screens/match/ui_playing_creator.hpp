#pragma once

#include "platform/core/component.hpp"

// The creator of the score display. Until the display's screens are built it only destroys the
// display at the match's teardown.
class UI_Playing_Creator : public engine::Component {
public:
    // Destroys the score display and clears its register.
    void DestroyObject();
};
