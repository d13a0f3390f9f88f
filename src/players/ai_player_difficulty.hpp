#pragma once

// The opponent model and the player's gear add-ons.
class AIPlayerDifficulty {
public:
    // The player's running-speed and shot-power add-ons from the worn, owned gear; set before a
    // match is loaded from the menus.
    static inline float playerAddSpeed = 0;
    static inline float playerAddForce = 0;
};
