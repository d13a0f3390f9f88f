#pragma once

// The gear store screen.
class UI_Store {
public:
    // Raised when the coin total changed behind the screen's back (a finished rewarded video);
    // the screen shows the new total on its next frame and clears it.
    static inline bool coinChange = false;
};
