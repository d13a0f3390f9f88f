#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The match camera: plays its intro, then follows the player's depth from behind. Towards the
// net it comes forward, sinks and widens its view along quadratic curves; behind the baseline
// it goes back and up; once a ball has passed the player it pulls back to the play pose.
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

    // The component's own poses, which the scene may change per camera.
    static constexpr glm::vec3 kPlayHighPosition{0.5462f, 10.29672f, 44.86079f};
    static constexpr glm::vec3 kPlayHighRotation{20.19289f, 180, 0.009185791f};
    static constexpr glm::vec3 kPlayerStartPosition{0.5462f, 0.7487143f, 18.27634f};
    static constexpr glm::vec3 kPlayerStartRotation{352.0955f, 180, 0.009185791f};

    // The play pose, with the player at its baseline stand point; its rotation is kept
    // throughout the follow.
    glm::vec3 playHighPosition = kPlayHighPosition;
    glm::vec3 playHighRotation = kPlayHighRotation;
    float playHighFieldOfView = 23;
    float playLowFieldOfView = 30;
    // Bounds of the view while the camera pulls back.
    float playZLargestFieldOfView = 23;
    float playZLowestFieldOfView = 30;
    // The start pose, where the intro begins.
    glm::vec3 playerStartPosition = kPlayerStartPosition;
    glm::vec3 playerStartRotation = kPlayerStartRotation;
    float playerStartFieldOfView = 30;
    // Follow speeds: behind the baseline stand point, in front of it, and pulling back.
    float positionSmooth_ZLargest = 3;
    float positionSmooth_all = 4;
    float positionSmooth_runBack = 2;
    // The ball's transform, set in the scene.
    engine::Ref<engine::Transform> tennisTrans;

    glm::vec3 currentTargetPosition{0};
    // The player's depths that bound the curves: farthest back, at the baseline stand point and
    // closest to the net.
    float playerLargestPosition = 0;
    float playerRunToBottomPosition = 0;
    float playerCloestNet = 0;
    // The back curve and the front curve: depth slope, height coefficient and height offset.
    float Zradio_ZLargest = 0;
    float Kradio_ZLargest = 0;
    float Bradio_ZLargest = 0;
    float Zradio_large = 0;
    float Kradio_ZLarge = 0;
    float Bradio_ZLarge = 0;
    // The field of view against the camera's depth squared.
    float Kradio_allFieldOfView = 0;
    float Bradio_allFieldOfView = 0;
    // The player's last depth offset used by the follow.
    float tempZdistance = 0;

    void start() override;
    void lateUpdate() override;

private:
    void computeCurves();
    void snapToPlayPose();
    void followPlayer(const engine::Transform& player);
    void setFieldOfView(float degrees);
};
