/*
 * Moves the camera by the player's depth through a small state machine. start() sets the opening
 * pose and solves the curve coefficients from the poses and court depths as they stand then, so a
 * later change to those leaves the curves as they were until computeCurves() runs again. After
 * that each lateUpdate() either leaves the pose alone, snaps to the play pose once, or eases
 * towards the point the curves give.
 */
#include "match/main_camera.hpp"

#include <algorithm>
#include <cmath>

#include "match/game_logic.hpp"
#include "match/tennis_space.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/screen/camera.hpp"

namespace {

// Quotients of the curve set-up; a degenerate span (equal depths set in the scene) leaves the
// coefficient at 0 rather than putting an infinity into the camera's pose.
float ratio(float numerator, float denominator) {
    return denominator != 0 ? numerator / denominator : 0;
}

}  // namespace

void MainCamera::start() {
    main_carema_state = mainCameraState::CAMERA_STATE_START_ACITION;
    transform().setPosition(playerStartPosition);
    transform().setEulerAngles(playerStartRotation);
    setFieldOfView(playerStartFieldOfView);

    playerLargestPosition = TennisSpace::ZlargePosition;
    playerRunToBottomPosition = TennisSpace::PlayerBottomPosition.z;
    playerCloestNet = TennisSpace::closetHitZPosition_player;
    currentTargetPosition = transform().position();
    computeCurves();
}

// Camera depth is linear in the player's depth and height is K * depth squared + B, with B chosen
// so that both curves pass through the play pose; the follow can switch between them there without
// a jump. With the default poses the front K is (10.29672 - 7.032913) / (44.86079 squared -
// 30.2014 squared), about 0.00297. If a span is degenerate, K is 0 and B is the play height, so
// the camera stays level.
void MainCamera::computeCurves() {
    const glm::vec3 h = playHighPosition, l = ZlargestPosition, w = ZlowestPosition;
    Zradio_ZLargest = ratio(l.z - h.z, playerLargestPosition - playerRunToBottomPosition);
    Kradio_ZLargest = ratio(l.y - h.y, l.z * l.z - h.z * h.z);
    Bradio_ZLargest = h.y - Kradio_ZLargest * h.z * h.z;
    Zradio_large = ratio(h.z - w.z, playerRunToBottomPosition - playerCloestNet);
    Kradio_ZLarge = ratio(h.y - w.y, h.z * h.z - w.z * w.z);
    Bradio_ZLarge = h.y - Kradio_ZLarge * h.z * h.z;
    // By default -7 / 1100.4 gives about -0.00636 with an offset near 35.8, which yields 23
    // degrees at the play pose and 30 at the net pose.
    Kradio_allFieldOfView = ratio(playHighFieldOfView - playLowFieldOfView, h.z * h.z - w.z * w.z);
    Bradio_allFieldOfView = playHighFieldOfView - Kradio_allFieldOfView * h.z * h.z;
}

void MainCamera::lateUpdate() {
    switch (main_carema_state) {
        case mainCameraState::CAMERA_STATE_INIT_POSITION:
            snapToPlayPose();
            main_carema_state = mainCameraState::CAMERA_STATE_START_FOLLOW_PLAYER;
            break;
        case mainCameraState::CAMERA_STATE_START_FOLLOW_PLAYER:
            if (const engine::Transform* player = follow.get()) followPlayer(*player);
            break;
        case mainCameraState::CAMERA_STATE_START_ACITION:
        case mainCameraState::CAMERA_STATE_NO_MOVE:
            break;
    }
}

void MainCamera::snapToPlayPose() {
    if (auto* animation = getComponent<engine::Animation>()) animation->stop();
    transform().setPosition(playHighPosition);
    transform().setEulerAngles(playHighRotation);
    setFieldOfView(playHighFieldOfView);
}

void MainCamera::followPlayer(const engine::Transform& player) {
    const float p = player.position().z;
    // A broken pose of the player would carry the camera away with it.
    if (!std::isfinite(p)) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();

    // The ball has passed the player by more than his reach: back to the play pose.
    if (const engine::Transform* ball = tennisTrans.get()) {
        if (ball->position().z - p >= GameLogic::hitLength + 1) {
            // Capped at 1 so that a long frame lands on the target instead of overshooting it: at
            // speed 2, a 0.6 s frame would otherwise blend by 1.2.
            const float blend = std::min(dt * positionSmooth_runBack, 1.0f);
            const glm::vec3 at = self.position() + (playHighPosition - self.position()) * blend;
            self.setPosition(at);
            const float view = Kradio_allFieldOfView * at.z * at.z + Bradio_allFieldOfView;
            // The lower bound comes first, so playZLargestFieldOfView must not exceed
            // playZLowestFieldOfView.
            setFieldOfView(std::clamp(view, playZLargestFieldOfView, playZLowestFieldOfView));
            return;
        }
    }

    float depth = 0, height = 0, speed = 0;
    if (p >= playerRunToBottomPosition) {
        // At or behind the baseline stand point: back and up; the view stays as it is.
        tempZdistance = p - playerRunToBottomPosition;
        depth = tempZdistance * Zradio_ZLargest + playHighPosition.z;
        height = Bradio_ZLargest + Kradio_ZLargest * depth * depth;
        speed = positionSmooth_ZLargest;
    } else {
        tempZdistance = p - playerCloestNet;
        depth = tempZdistance * Zradio_large + ZlowestPosition.z;
        height = Bradio_ZLarge + Kradio_ZLarge * depth * depth;
        // Taken from the target depth, not the camera's own, so the view changes at once while the
        // position still eases.
        setFieldOfView(Bradio_allFieldOfView + Kradio_allFieldOfView * depth * depth);
        speed = positionSmooth_all;
    }
    // x is never recomputed: it remains that of the start pose, whatever the play pose has.
    currentTargetPosition = {currentTargetPosition.x, height, depth};
    const float blend = std::min(dt * speed, 1.0f);
    self.setPosition(self.position() + (currentTargetPosition - self.position()) * blend);
}

void MainCamera::setFieldOfView(float degrees) {
    if (auto* camera = getComponent<engine::Camera>()) camera->setFieldOfView(degrees);
}
