#pragma once

// The world tour's tour list.
class UI_ChooseSet {
public:
    // Raised when the coin total changed behind the screen's back (a finished rewarded video);
    // the screen shows the new total on its next frame and clears it.
    static inline bool coinChange = false;
};
