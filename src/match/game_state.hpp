#pragma once

#include "platform/core/component.hpp"

// The match state machine: starts the match, runs the intro, prepares each point and, after it,
// counts it and opens the screen between games.
class GameState : public engine::Component {
public:
    enum class gameState {
        GAME_START = 0,
        GAME_WAITING_SERVE = 1,  // the intro runs; a tap skips it
        GAME_BEGIN_SERVE = 2,    // a point is to be prepared
        GAME_RUNNING = 3,
        GAME_PAUSE = 4,
        GAME_RESUME = 5,  // kept for its number; nothing enters it
        GAME_OVER = 6,    // the point is over
        GAME_BEFORE_FINISH = 7,
        GAME_FINISH = 8,
        GAME_NULL = 9,  // a timed sequence or a screen has the match
    };

    static inline gameState currentGameState = gameState::GAME_NULL;
    // The pause menu returns to it.
    static inline gameState lastGameState = gameState::GAME_NULL;

    static void SetGameState(gameState setGameState) {
        lastGameState = currentGameState;
        currentGameState = setGameState;
    }
};
