#include "flight/physics_calculate.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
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
    // The pause tap leaves every register as it was: taking its positions would hand its flick
    // to a return that an earlier touch has armed.
    touchOnPauseButton = StartsOnPauseButton(position);
    if (touchOnPauseButton) return;

    touchBegin = true;
    fingerTouchTime = 0;
    currentFingerState = fingerState::FINGER_STATE_START;
    currentFingerState = fingerState::FINGER_STATE_MOVE;
    touchStartPosition = position;
    touchMovedPosition = position;
    fingerIsDown = true;
}

bool GameLogic::StartsOnPauseButton(const glm::vec3& position) {
    // No pause button while the score display is gone or hidden.
    const Playing_UI* scoreDisplay = Playing_UI::uiPlayingInstance.get();
    if (scoreDisplay == nullptr || !scoreDisplay->isActiveAndEnabled()) return false;
    return pauseButtonRect.contains(glm::vec2(position));
}
