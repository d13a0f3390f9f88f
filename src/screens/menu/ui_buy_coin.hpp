#pragma once

// The get-coins window.
class UI_buyCoin {
public:
    // Raised when the coin total changed behind the window's back (a finished rewarded video);
    // the window shows the new total on its next frame and clears it.
    static inline bool coinChange = false;
};
