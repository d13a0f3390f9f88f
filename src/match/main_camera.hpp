#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The match camera: plays its intro, then follows the player's depth from behind.
class MainCamera : public engine::Component {
public:
    enum class mainCameraState {
        CAMERA_STATE_NO_MOVE = 0,
        CAMERA_STATE_INIT_POSITION = 1,  // jump to the play pose, then follow
        CAMERA_STATE_START_ACITION = 2,  // the intro clip
        CAMERA_STATE_START_FOLLOW_PLAYER = 3,
    };

    static inline mainCameraState main_carema_state = mainCameraState::CAMERA_STATE_START_ACITION;
    // The player's transform.
    static inline engine::Ref<engine::Transform> follow;
    // The camera's position with the player farthest back and with the player at the net.
    static inline glm::vec3 ZlargestPosition{0.5462f, 11.41873f, 48.9618f};
    static inline glm::vec3 ZlowestPosition{0.5462f, 7.032913f, 30.2014f};
};
