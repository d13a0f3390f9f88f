#include "match/tennis_script.hpp"

#include "match/game_control.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/log.hpp"

namespace {

// A ball that sinks below the ground is lifted back to this height.
constexpr float kLiftHeight = 0.2f;
// Depths beyond either end of the court at which a ball in play is stopped.
constexpr float kPlayAreaNearZ = -10.99632f;
constexpr float kPlayAreaFarZ = 36.02718f;

}  // namespace

void TennisScript::SetTennisBounce(const glm::vec3& startPosition, const glm::vec3& addForce) {
    engine::Rigidbody* body = staticRigidbody.get();
    if (body == nullptr) return;
    body->setPosition(startPosition);
    body->setVelocity(glm::vec3(0));
    body->addForce(addForce);
}

void TennisScript::start() {
    staticRigidbody = getComponent<engine::Rigidbody>();
    tr = getComponent<engine::TrailRenderer>();
    if (!staticRigidbody) engine::Log::warning("the match ball has no rigid body");
    if (engine::TrailRenderer* trail = tr.get()) {
        trTime = trail->time();
        trail->setTime(0);
    } else {
        engine::Log::warning("the match ball has no trail");
    }
}

void TennisScript::update() {
    engine::Rigidbody* body = staticRigidbody.get();
    if (body == nullptr) return;
    glm::vec3 position = body->position();
    if (position.y < 0) {
        position.y = kLiftHeight;
        body->setPosition(position);
    }
    // Once the point is over the judges no longer care where the ball goes.
    if (GameControl::gameOver) return;
    if (position.z < kPlayAreaNearZ || position.z > kPlayAreaFarZ) {
        body->setVelocity(glm::vec3(0));
        body->setPosition({position.x, 0, position.z});
    }
}

void TennisScript::fixedUpdate() {
    engine::Rigidbody* body = staticRigidbody.get();
    if (body == nullptr) return;
    switch (currentTennisFlyPattern) {
        case TennisFlyPattern::HIT_BACKSPIN:
            body->addForce(backspinAddforce);
            break;
        case TennisFlyPattern::HIT_TOPSPIN: {
            // Topspin dips the ball only once it has crossed the net towards its receiver.
            const float z = body->position().z;
            const bool pastNet = GameControl::tennisRunningToPlayer
                                     ? z > TennisSpace::middleMiddle.z
                                     : z < TennisSpace::middleMiddle.z;
            if (pastNet) body->addForce(topspinAddforce);
            break;
        }
        default:
            break;
    }
}
