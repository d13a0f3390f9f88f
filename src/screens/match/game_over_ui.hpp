#pragma once

#include "data/mono_instance.hpp"

// The game-over root over the between-games, pause, result and tour-over screens. Until the
// screens are built it holds only the register that chooses which of them opens; one root at a
// time is registered, as its creator makes it on demand.
class GameOver_UI : public MonoInstance<GameOver_UI> {
public:
    enum class ShowGameOverMode {
        SINGLE_GAME_OVER = 0,  // between games
        GAME_OVER = 1,         // the match is over: quick-play result or tour match-result panel
        GAME_PAUSE = 2,
        ALL_GAME_OVER = 3,  // the tour-over screen
        NULL_ = 4,          // the start value; NULL itself is a macro
    };

    // Set by the rules after each game and match, by the score display when it pauses.
    static inline ShowGameOverMode currentGameOverMode = ShowGameOverMode::NULL_;
};
