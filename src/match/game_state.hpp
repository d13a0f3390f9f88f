#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

class GameControl;
class UI_Playing_Controller;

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

    // Waits of the match's timed sequences, seconds of game time.
    static constexpr float kIntroDelay = 1;   // from the set-up to the intro
    static constexpr float kIntroLength = 4;  // the camera's intro, which a tap skips
    static constexpr float kCelebrationDelay = 0.04f;
    static constexpr float kCelebrationLength = 1.1f;

    static inline gameState currentGameState = gameState::GAME_NULL;
    // The pause menu returns to it.
    static inline gameState lastGameState = gameState::GAME_NULL;
    // The match's last point has been counted: the rules have settled the match, so nothing may
    // pause, save or retire it any more. Cleared when a match scene loads.
    static inline bool matchDecided = false;

    // Set in the scene; when left empty the scene's controller and match screens are taken.
    engine::Ref<GameControl> gameCtrl;
    engine::Ref<UI_Playing_Controller> uiPlayCtrl;

    static void SetGameState(gameState setGameState) {
        lastGameState = currentGameState;
        currentGameState = setGameState;
    }

    void awake() override;
    void start() override;
    void update() override;

    // The intro skip.
    void DoStopWalking();
    // The point's set-up, with its umpire call.
    void DoServeWork();
    // The start sequence and the point-over sequence.
    engine::Routine DoStartGameWork();
    engine::Routine DoGameOverWork();
};
