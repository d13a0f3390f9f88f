#pragma once

#include <array>

// The tour information screen.
class UI_TourInfo {
public:
    // The tour draw as character indices: 16 rows of two; row 0 is the player's match
    // ([0][0] the player, [0][1] the opponent), column 0 the side that goes through.
    static inline std::array<std::array<int, 2>, 16> playerVsAI{};
    // Raised when the coin total changed behind the screen's back (a finished rewarded video);
    // the screen shows the new total on its next frame and clears it.
    static inline bool coinChange = false;
};
