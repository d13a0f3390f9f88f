#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/trail_renderer.hpp"

// The match ball: its flight type, the strokes the receivers have chosen for it, its spin and its
// trail. Each physics step it adds the spin of its flight type; each frame it keeps the ball in
// the play area.
class TennisScript : public engine::Component {
public:
    enum class TennisFlyPattern {
        HIT_SERVE_ZHENGPAI = 0,  // the player's flat serve
        HIT_SERVE_BACKSPIN = 1,  // the player's slice serve
        HIT_FAQIU0 = 2,          // the opponent's serve grades
        HIT_FAQIU1 = 3,
        HIT_FAQIU2 = 4,
        HIT_FAQIU3 = 5,
        HIT_FAQIU4 = 6,
        HIT_TOUCH_NO_MOVE = 7,  // a touch without a flick, played flat
        HIT_TOPSPIN = 8,
        HIT_BACKSPIN = 9,
        HIT_ZHENGPAI = 10,  // flat drive
        HIT_NULL = 11,      // no ball in flight
    };

    enum class playerHitMethod {
        PLAYER_HIT_METHOD_NULL = 0,
        PLAYER_HIT_METHOD_AFTER_LAND = 1,
        PLAYER_HIT_METHOD_BLOCK = 2,
        PLAYER_HIT_METHOD_VOLLEY = 3,
        PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH = 4,
        PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW = 5,
    };

    enum class AIplayerHitMethod {
        AIPLAYER_HIT_METHOD_NULL = 0,
        AIPLAYER_HIT_METHOD_AFTER_LAND = 1,
        AIPLAYER_HIT_METHOD_BLOCK = 2,
        AIPLAYER_HIT_METHOD_VOLLEY = 3,
        AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH = 4,
        AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW = 5,
    };

    static inline TennisFlyPattern currentTennisFlyPattern = TennisFlyPattern::HIT_NULL;
    static inline TennisFlyPattern lastTennisFlyPattern = TennisFlyPattern::HIT_NULL;
    static inline playerHitMethod playerCurrentHitMethod = playerHitMethod::PLAYER_HIT_METHOD_NULL;
    static inline AIplayerHitMethod AIplayerCurrentHitMethod =
        AIplayerHitMethod::AIPLAYER_HIT_METHOD_NULL;

    // Spin forces for a ball of the scene's mass; the predictions take them as a change of the
    // effective gravity.
    static inline glm::vec3 topspinAddforce{0, -6, 0};
    static inline glm::vec3 backspinAddforce{0, 1, 0};

    static inline engine::Ref<engine::Rigidbody> staticRigidbody;
    static inline engine::Ref<engine::TrailRenderer> tr;
    // The trail's time as the scene set it; the trail shows only once a ball is struck.
    static inline float trTime = 0;
    // Speed of the last shot, km/h.
    static inline float currentTennisSpeed = 0;
    // Speeds above which the player's serve and rally shots get the fast trail, km/h.
    static inline float speedServeForTrail = 100;
    static inline float speedHitForTrail = 95;

    static void SetCurrentHitMethod(TennisFlyPattern pattern) {
        lastTennisFlyPattern = currentTennisFlyPattern;
        currentTennisFlyPattern = pattern;
    }

    // The pre-serve bounce: the ball starts still at `startPosition` and gets `addForce` once.
    static void SetTennisBounce(const glm::vec3& startPosition, const glm::vec3& addForce);

    void start() override;
    void update() override;
    void fixedUpdate() override;
};
