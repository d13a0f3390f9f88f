#include "match/planenet2.hpp"

#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
#include "match/tennis_script.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "services/audio_controller.hpp"

namespace {

// A ball off the tape rises no faster than this, m/s.
constexpr float kLargestRise = 4;
// Slower than this in depth the ball no longer goes on; in depth and height, it is stuck.
constexpr float kStillSpeed = 0.1f;
// A stuck ball is pushed back to the hitter's half at this speed (towards low z).
constexpr float kPushBackSpeed = -5;

// From the bounce that decides it the point is over, even before the state machine has
// stopped the rally.
bool pointOver() {
    return GameControl::gameOver || GameState::currentGameState == GameState::gameState::GAME_OVER;
}

}  // namespace

void Planenet2::awake() {
    pain2 = getComponent<engine::Collider>();
}

void Planenet2::onCollisionEnter(const engine::Collision& collision) {
    // Once the point is over the net has nothing left to say about the ball.
    if (pointOver()) return;
    engine::Rigidbody* ball = collision.rigidbody.get();
    if (ball == nullptr) return;
    if (GameControl::Tennis && GameControl::Tennis.get() != ball) return;

    if (AudioController* audio = AudioController::instance.get()) {
        audio->PlaySound(AudioName::TennisCrapNet);
        audio->PlaySound(AudioName::Surprise);
    }
    PlayerAnimationController::StopAllPlayerAnimation();
    PlayerMove::stopMove();
    TennisScript::SetCurrentHitMethod(TennisScript::TennisFlyPattern::HIT_ZHENGPAI);
    if (!GameControl::tennisRunningToPlayer) return;

    glm::vec3 v = ball->velocity();
    if (v.y > kLargestRise) ball->setVelocity({v.x, kLargestRise, v.z});
    v = ball->velocity();
    if (v.z >= kStillSpeed) {
        GameLogic::canPlayerHitTennis = false;
        startRoutine("RunToTheBestPlace", RunToTheBestPlace(GameLogic::hitTennisActiveTime));
        return;
    }
    if (v.z >= -kStillSpeed && v.z <= kStillSpeed && v.y >= -kStillSpeed && v.y <= kStillSpeed)
        ball->setVelocity({0, 0, kPushBackSpeed});
}

engine::Routine Planenet2::RunToTheBestPlace(float time) {
    co_await engine::wait(time > 0 ? time : 0);
    if (pointOver()) co_return;
    engine::Rigidbody* ball = GameControl::Tennis.get();
    engine::Transform* receiver = GameLogic::player.get();
    if (ball == nullptr || receiver == nullptr) co_return;
    const glm::vec3 velocity = ball->velocity();
    const glm::vec3 stand = TennisHitForce::GetPlayerBestStandPositionAndSetHitMethod(
        velocity, 1, 1, ball->position(), TennisScript::currentTennisFlyPattern);
    PlayerMove::NewRunToTheBestPlaceToHitTennis(receiver->position(), stand, velocity);
}
