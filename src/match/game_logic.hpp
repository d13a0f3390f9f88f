#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The rally engine: reads the first touch, runs the rally state machine, and strikes the serves
// and returns.
class GameLogic : public engine::Component {
public:
    enum class fingerState {
        FINGER_STATE_NULL = 0,
        FINGER_STATE_START = 1,
        FINGER_STATE_MOVE = 2,
        FINGER_STATE_ENDED = 3,
    };

    // One flick, condensed at the moment of a stroke.
    struct fingerPara {
        glm::vec3 direction{0};      // end minus start in screen pixels, y made non-negative
        float actualLength = 0;      // inches
        float touchTime = 0;         // seconds the finger spent moving
        bool fingerTouchUp = false;  // the finger did not move down the screen
        float speed = 0;             // inches per second
    };

    // Touch registers: each flag stays raised until a consumer clears it.
    static inline bool touchBegin = false;
    static inline bool touchEnd = false;
    static inline glm::vec3 touchStartPosition{0};
    static inline glm::vec3 touchMovedPosition{0};
    static inline float fingerTouchTime = 0;
    static inline fingerState currentFingerState = fingerState::FINGER_STATE_NULL;
    static fingerPara finger_para;
    static inline bool inputEnable = false;

    // Reaction delays before the receiver runs, after a serve and after a rally stroke.
    static inline float serveActiveTime = 0.14f;
    static inline float hitTennisActiveTime = 0.16f;
    // Half-depths of the hit windows, metres; the court set-up replaces them per court type.
    static inline float hitLength = 0.7f;
    static inline float hitLengthNotServe = 0.7f;
    static inline float hitLengthForServe = 0.1f;
    static inline float AI_hitLength = 0.9f;
    // The opponent's largest forward speed after its net-clearance correction, m/s.
    static inline float AI_largestZSpeed = 35;
    // Timing of the player's release: -1 early, 0 best, 1 late.
    static inline float bestHitTime = 0;
    static inline bool canPlayerHitTennis = false;
    static inline bool canAIHitTennis = false;
    static inline engine::Ref<engine::Transform> player;
    static inline engine::Ref<engine::Transform> AIplayer;
    static inline engine::Ref<engine::Transform> playerHandTransform;
    static inline engine::Ref<engine::Transform> AIplayerHandTransform;
};

inline GameLogic::fingerPara GameLogic::finger_para{};
