#include "flight/physics_calculate.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "screens/match/playing_ui.hpp"

void GameLogic::ReadFirstTouch() {
    using engine::Input;
    using engine::TouchPhase;

    // Kept up to date even while touches are not read, so that a finger lifted during the pause
    // menu does not count as still down afterwards.
    if (Input::touchCount() == 0) {
        fingerIsDown = false;
        touchOnPauseButton = false;
    }

    const GameState::gameState matchState = GameState::currentGameState;
    if (matchState == GameState::gameState::GAME_PAUSE ||
        matchState == GameState::gameState::GAME_WAITING_SERVE || !inputEnable)
        return;

    if (Input::touchCount() > 0) {
        const engine::Touch touch = Input::getTouch(0);
        const glm::vec3 position(touch.position, 0);
        if (touch.phase == TouchPhase::Began) {
            FirstTouchBegan(position);
            return;
        }
        if (touchOnPauseButton) return;
        switch (touch.phase) {
            case TouchPhase::Moved:
                touchMovedPosition = position;
                fingerTouchTime += engine::Time::deltaTime();
                break;
            case TouchPhase::Ended:
                PhysicsCalculate::SetPlayerBestHitTimeRadio();
                currentFingerState = fingerState::FINGER_STATE_ENDED;
                touchEnd = true;
                fingerIsDown = false;
                break;
            case TouchPhase::Cancelled:
                // Neither a release nor rated; only the finger is gone.
                fingerIsDown = false;
                break;
            case TouchPhase::Began:
            case TouchPhase::Stationary:
                break;
        }
    } else if (Input::getButtonUp("Play")) {
        // A complete tap without a finger.
        touchBegin = true;
        touchEnd = true;
        fingerTouchTime = 0;
        PhysicsCalculate::SetPlayerBestHitTimeRadio();
    }
}

void GameLogic::FirstTouchBegan(const glm::vec3& position) {
    // Before the serve a pause tap keeps its positions and time, which no serve can inherit:
    // the toss and the strike each need a touch of their own. Later in the point the whole tap
    // passes unread, since its flick or release would otherwise feed a return an earlier touch
    // has armed.
    const bool onPauseButton = StartsOnPauseButton(position);
    const bool beforeServe =
        TennisState::currentState == TennisState::state::TENNIS_STATE_PLAYER_HAS_NOT_SERVE;
    touchOnPauseButton = onPauseButton && !beforeServe;
    if (touchOnPauseButton) return;

    touchBegin = true;
    fingerTouchTime = 0;
    currentFingerState = fingerState::FINGER_STATE_START;
    currentFingerState = fingerState::FINGER_STATE_MOVE;
    touchStartPosition = position;
    touchMovedPosition = position;
    fingerIsDown = true;
    if (onPauseButton) touchBegin = false;
}

bool GameLogic::StartsOnPauseButton(const glm::vec3& position) {
    // No pause button while the score display is gone or hidden.
    const Playing_UI* scoreDisplay = Playing_UI::uiPlayingInstance.get();
    if (scoreDisplay == nullptr || !scoreDisplay->isActiveAndEnabled()) return false;
    return pauseButtonRect.contains(glm::vec2(position));
}
