#pragma once

#include <vector>

#include "platform/core/component.hpp"

// The human player's animation component, on the model tagged "Player". Until the players'
// animations are built it keeps the registers that the match core and the shot computation read,
// and records every request it gets, so that the match flow can be followed.
class PlayerAnimationControl : public engine::Component {
public:
    enum class PlayerAnimationState {
        PLAYER_ANIMATION_STATE_NULL = 0,
        PLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE = 1,
        PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS = 2,
        PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE = 3,
        PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT = 4,
        PLAYER_ANIMATION_TO_IDLE = 5,
        PLAYER_ANIMATION_FROM_IDLE_TO_RUN = 6,
        PLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK = 7,
        PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE = 8,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY = 9,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_HIT = 10,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_READY = 11,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_HIT = 12,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_READY = 13,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_HIT = 14,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_READY = 15,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_HIT = 16,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_READY = 17,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_HIT = 18,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_READY = 19,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_HIT = 20,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_READY = 21,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_HIT = 22,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_READY = 23,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_HIT = 24,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_READY = 25,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_HIT = 26,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_READY = 27,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_HIT = 28,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_READY = 29,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_HIT = 30,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_READY = 31,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_HIT = 32,
        PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT = 33,
        PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT = 34,
        PLAYER_ANIMATION_FROM_IDLE_TO_WIN = 35,
        PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES = 36,
    };

    // One request as the component got it, and whether the trigger let it play: while the
    // trigger is cleared the idle plays instead.
    struct Request {
        PlayerAnimationState state;
        bool triggered;
    };

    static inline bool animationTrigger = true;
    // The last state requested through the facade.
    static inline PlayerAnimationState currentPlayerState =
        PlayerAnimationState::PLAYER_ANIMATION_STATE_NULL;
    // The serve jump time; the serve strike waits it when it is above 0.
    static inline float jumpTime = 0;

    // Seconds from a stroke's contact to the end of its clip.
    static inline float forehandBlockAfterHitTime = 0;
    static inline float backhandBlockAfterHitTime = 0;
    static inline float highPressureAfterHitTime = 0;
    static inline float highPressureLowAfterHitTime = 0;
    static inline float backhandAfterLandAfterHitTime = 0;
    static inline float forehandAfterLandAfterHitTime = 0;
    static inline float backhandDoubleAfterLandAfterHitTime = 0;
    static inline float forehandDoubleAfterLandAfterHitTime = 0;
    static inline float leftHandVolleyAfterHitTime = 0;
    static inline float rightHandVolleyAfterHitTime = 0;
    static inline float leftHandBackspinAfterHitTime = 0;
    static inline float rightHandBackspinAfterHitTime = 0;
    // Seconds from the start of a stroke's hit clip to the racket's contact.
    static inline float highPressureReachHitTime = 0;
    static inline float forehandBlockReachHitTime = 0;
    static inline float backhandBlockReachHitTime = 0;
    static inline float forehandAfterLandReachHitTime = 0;
    static inline float backhandAfterLandReachHitTime = 0;
    static inline float rightHandVolleyReachHitTime = 0;
    static inline float leftHandVolleyReachHitTime = 0;

    void PlayPlayerAnimation(PlayerAnimationState currentAnimation) {
        requests.push_back({currentAnimation, animationTrigger});
    }
    void StopAllPlayerAnimation() { ++stopCount; }

    std::vector<Request> requests;
    int stopCount = 0;
};
