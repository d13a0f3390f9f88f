#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/screen/rect.hpp"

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

        // Condenses a touch from where it began, where it is now and how long it has moved.
        void SetFingerPara(const glm::vec3& fingerStart, const glm::vec3& fingerEnd,
                           float fingerTouchTime);
    };

    // Below either of these a flick is too short or too quick to have a speed.
    static constexpr float kShortestFlickLength = 0.01f;  // inches
    static constexpr float kShortestFlickTime = 0.01f;    // seconds

    // Touch registers: each flag stays raised until a consumer clears it.
    static inline bool touchBegin = false;
    static inline bool touchEnd = false;
    static inline glm::vec3 touchStartPosition{0};
    static inline glm::vec3 touchMovedPosition{0};
    static inline float fingerTouchTime = 0;
    static inline fingerState currentFingerState = fingerState::FINGER_STATE_NULL;
    static fingerPara finger_para;
    static inline bool inputEnable = false;
    // The finger of the last touch read is still on the screen. The flags cannot say so: an
    // earlier release may have left touchEnd raised, and the direction switch resets the finger
    // state while a finger is down. Lowered when the touch ends or is cancelled, and whenever the
    // screen reports no touch at all.
    static inline bool fingerIsDown = false;
    // The pause button's rectangle in touch pixels (origin bottom left), which the score display
    // writes; empty, it contains nothing. A touch that begins inside it while the score display
    // is shown is never a serve or a return.
    static inline engine::Rect pauseButtonRect{};
    // The first touch on the screen began on the pause button once the point was under way, so
    // none of it is read.
    static inline bool touchOnPauseButton = false;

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

    void start() override;
    void update() override;

    // Reads the first touch, or a release of "Play" without touches, into the touch registers.
    static void ReadFirstTouch();

private:
    static void FirstTouchBegan(const glm::vec3& position);
    static bool StartsOnPauseButton(const glm::vec3& position);
};

inline GameLogic::fingerPara GameLogic::finger_para{};
