#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The human player's mover. Until the players' movement is built it holds the registers that the
// match core and the judges read and write, takes its model and held ball when it starts, halts
// on request and records the runs it is asked for without running them.
class PlayerMove : public engine::Component {
public:
    enum class PlayerMoveState {
        PLAYER_NOT_MOVE = 0,
        PLAYER_REACH_TENNIS = 1,  // a lunge is playing
        PLAYER_BEFORE_MOVE = 2,   // a run was planned in this frame
        PLAYER_GAME_OVER = 3,     // stop requested
        PLAYER_TOWARDS_FORWARD = 4,
        PLAYER_TOWARDS_BACKWARD = 5,
        PLAYER_TOWARDS_LEFT = 6,
        PLAYER_TOWARDS_RIGHT = 7,
        PLAYER_TOWARDS_LEFT_FORWARD = 8,
        PLAYER_TOWARDS_LEFT_BACKWARD = 9,
        PLAYER_TOWARDS_RIGHT_BACKWARD = 10,
        PLAYER_TOWARDS_RIGHT_FORWARD = 11,
        PLAYER_TOWARDS_LETF_OR_RIGHT_OR_BACKWORD = 12,  // a long sideways run, body turned
    };

    // The stroke that the current run prepares; RIGHT_HAND is the forehand side.
    enum class PlayerRunMode {
        PLAYER_MODE_NULL = 0,
        PLAYER_MODE_RESET = 1,  // a recovery run
        PLAYER_MODE_RIGHT_HAND_BLOCK = 2,
        PLAYER_MODE_LEFT_HAND_BLOCK = 3,
        PLAYER_MODE_HIGH_PRESSURE_HIGH = 4,
        PLAYER_MODE_HIGH_PRESSURE_LOW = 5,
        PLAYER_MODE_LEFT_HAND_AFTER_LAND = 6,
        PLAYER_MODE_RIGHT_HAND_AFTER_LAND = 7,
        PLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND = 8,
        PLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND = 9,
        PLAYER_MODE_LEFT_HAND_VOLLEY = 10,
        PLAYER_MODE_RIGHT_HAND_VOLLEY = 11,
        PLAYER_MODE_LEFT_HAND_BACKSPIN = 12,
        PLAYER_MODE_RIGHT_HAND_BACKSPIN = 13,
    };

    // A run that was asked for: from where, to which stand point, for which ball.
    struct RunRequest {
        glm::vec3 startPosition{0};
        glm::vec3 desPosition{0};
        glm::vec3 tennisVelocity{0};
    };

    // Where the player runs for the coming stroke (y 0) and where the racket is to meet the ball.
    static inline glm::vec3 PlayerRunToDestination{0};
    static inline glm::vec3 TennisReachPosition{0};
    static inline glm::vec3 realVelocity{0};
    static inline float runtime = 0;
    static inline float allRuntime = 0;
    static inline PlayerMoveState playerCurrentMoveState = PlayerMoveState::PLAYER_NOT_MOVE;
    static inline PlayerRunMode playerCurrentRunMode = PlayerRunMode::PLAYER_MODE_NULL;

    // The model that the mover moves and the ball it holds before serving.
    static inline engine::Ref<engine::Transform> staticTransform;
    static inline engine::Ref<engine::GameObject> objectTennis_player;
    // The player's turn about the vertical axis at his serve spot, degrees.
    static inline float serveAngle = 195;

    // Run speeds, m/s: the base, the current one (base plus the screen-class and gear additions)
    // and the back-pedal.
    static inline float srcRunSpeed = 4.8f;
    static inline float runSpeed = 4.8f;
    static inline float runBackSpeed = 4;
    static inline float highPressureAddspeed = 0.8f;
    static inline float velloyAddspeed = 0.3f;
    static inline float runToNetAddspeed = 0.6f;

    // The ball in the player's hand, set in the model.
    engine::Ref<engine::GameObject> TenisBallPlayerHand;

    static inline std::vector<RunRequest> runRequests;
    static inline std::vector<RunRequest> resetRunRequests;

    void start() override;

    // Halts the player where he stands and stops his animations.
    static void stopMove();
    static void NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition,
                                                const glm::vec3& desPosition,
                                                const glm::vec3& tennisVelocity);
    static void RunToResetPosition(const glm::vec3& AIBestHitPosition,
                                   const glm::vec3& srcPosition);
};
