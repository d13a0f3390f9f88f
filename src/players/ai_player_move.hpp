#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "match/tennis_script.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The computer player's mover, the human's twin mirrored about the net. Until the players'
// movement is built it holds the registers that the match core and the judges read and write,
// takes its model, hand and held ball when it starts, halts on request and records the runs it
// is asked for without running them.
class AIPlayerMove : public engine::Component {
public:
    enum class AIPlayerMoveState {
        AIPLAYER_NOT_MOVE = 0,
        AIPLAYER_REACH_TENNIS = 1,
        AIPLAYER_BEFORE_MOVE = 2,
        AIPLAYER_GAME_OVER = 3,
        AIPLAYER_TOWARDS_FORWARD = 4,
        AIPLAYER_TOWARDS_BACKWARD = 5,
        AIPLAYER_TOWARDS_LEFT = 6,
        AIPLAYER_TOWARDS_RIGHT = 7,
        AIPLAYER_TOWARDS_LEFT_FORWARD = 8,
        AIPLAYER_TOWARDS_LEFT_BACKWARD = 9,
        AIPLAYER_TOWARDS_RIGHT_BACKWARD = 10,
        AIPLAYER_TOWARDS_RIGHT_FORWARD = 11,
        AIPLAYER_TOWARDS_LETF_OR_RIGHT_OR_BACKWORD = 12,
    };

    enum class AIPlayerRunMode {
        AIPLAYER_MODE_NULL = 0,
        AIPLAYER_MODE_RESET = 1,
        AIPLAYER_MODE_RIGHT_HAND_BLOCK = 2,
        AIPLAYER_MODE_LEFT_HAND_BLOCK = 3,
        AIPLAYER_MODE_HIGH_PRESSURE_HIGH = 4,
        AIPLAYER_MODE_HIGH_PRESSURE_LOW = 5,
        AIPLAYER_MODE_LEFT_HAND_AFTER_LAND = 6,
        AIPLAYER_MODE_RIGHT_HAND_AFTER_LAND = 7,
        AIPLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND = 8,
        AIPLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND = 9,
        AIPLAYER_MODE_LEFT_HAND_VOLLEY = 10,
        AIPLAYER_MODE_RIGHT_HAND_VOLLEY = 11,
        AIPLAYER_MODE_LEFT_HAND_BACKSPIN = 12,
        AIPLAYER_MODE_RIGHT_HAND_BACKSPIN = 13,
    };

    struct RunRequest {
        glm::vec3 startPosition{0};
        glm::vec3 desPosition{0};
        glm::vec3 tennisVelocity{0};
    };

    static inline glm::vec3 AIPlayerRunToDestination{0};
    static inline glm::vec3 TennisReachPosition{0};
    static inline glm::vec3 realVelocity{0};
    static inline float runtime = 0;
    static inline float allRuntime = 0;
    static inline AIPlayerMoveState AIplayerCurrentMoveState = AIPlayerMoveState::AIPLAYER_NOT_MOVE;
    static inline AIPlayerRunMode AIplayerCurrentRunMode = AIPlayerRunMode::AIPLAYER_MODE_NULL;
    // The shot type that the opponent model chose for the computer's next stroke.
    static inline TennisScript::TennisFlyPattern AIplayerHitMethod =
        TennisScript::TennisFlyPattern::HIT_NULL;

    static inline engine::Ref<engine::Transform> staticTransform;
    static inline engine::Ref<engine::GameObject> objectTennis_AI;
    static inline float serveAngle = 20;

    // Added to the opponent model's run speed for a smash run, a volley run and a run to the net.
    static inline float highPressureAddSpeed = 0.8f;
    static inline float velloyAddspeed = 0.3f;
    static inline float runToNetSpeed = 0.4f;

    // Set in the model: the hand that holds the ball, and the ball when no object is tagged
    // "tennis_AI".
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::GameObject> TennisObjectAI;

    static inline std::vector<RunRequest> runRequests;
    static inline std::vector<RunRequest> resetRunRequests;

    void start() override;

    static void stopMove();
    static void NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition,
                                                const glm::vec3& desPosition,
                                                const glm::vec3& tennisVelocity);
    static void RunToResetPosition(const glm::vec3& playerBestHitPosition,
                                   const glm::vec3& srcPosition);
};
