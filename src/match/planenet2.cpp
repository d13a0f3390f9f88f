/*
 * Handles a ball touching the net face on the player's side. The touch first halts the player and
 * turns the flight flat; then, if the ball was on its way to the player, its remaining velocity
 * decides between a delayed new run, a push out of the net, or nothing. The delayed run reads the
 * ball afresh once its wait is over.
 */
#include "match/planenet2.hpp"

#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
#include "match/net_judge_rules.hpp"
#include "match/tennis_script.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "services/audio_controller.hpp"

namespace {

using net_judge_rules::kLargestRise;
using net_judge_rules::kStillSpeed;
using net_judge_rules::pointOver;
// Back towards the hitter: low z.
constexpr float kPushBackSpeed = -net_judge_rules::kPushBackSpeed;

}  // namespace

void Planenet2::awake() {
    pain2 = getComponent<engine::Collider>();
}

void Planenet2::onCollisionEnter(const engine::Collision& collision) {
    // Once the point is over the net has nothing left to say about the ball.
    if (pointOver()) return;
    engine::Rigidbody* ball = collision.rigidbody.get();
    if (ball == nullptr) return;
    // The check applies only once the match ball is known; until then a touch by any rigid body
    // counts.
    if (GameControl::Tennis && GameControl::Tennis.get() != ball) return;

    if (AudioController* audio = AudioController::instance.get()) {
        audio->PlaySound(AudioName::TennisCrapNet);
        audio->PlaySound(AudioName::Surprise);
    }
    PlayerAnimationController::StopAllPlayerAnimation();
    PlayerMove::stopMove();
    // A flat flight gets no spin force in TennisScript::fixedUpdate(), so topspin or backspin ends
    // at the net.
    TennisScript::SetCurrentHitMethod(TennisScript::TennisFlyPattern::HIT_ZHENGPAI);
    if (!GameControl::tennisRunningToPlayer) return;

    glm::vec3 v = ball->velocity();
    // Only the rise is cut: (1, 6, 3) becomes (1, 4, 3).
    if (v.y > kLargestRise) ball->setVelocity({v.x, kLargestRise, v.z});
    v = ball->velocity();
    // Still moving towards high z, the player's half. He may not hit until the new run is planned.
    if (v.z >= kStillSpeed) {
        GameLogic::canPlayerHitTennis = false;
        startRoutine("RunToTheBestPlace", RunToTheBestPlace(GameLogic::hitTennisActiveTime));
        return;
    }
    // Both speeds must be tiny. A ball that is slow in depth but still falling at 2 m/s is left to
    // drop, and one already moving back faster than 0.1 is left alone too.
    if (v.z >= -kStillSpeed && v.z <= kStillSpeed && v.y >= -kStillSpeed && v.y <= kStillSpeed)
        ball->setVelocity({0, 0, kPushBackSpeed});
}

engine::Routine Planenet2::RunToTheBestPlace(float time) {
    co_await engine::wait(time > 0 ? time : 0);
    // The point may have ended during the wait, so this is tested again before the player is
    // moved.
    if (pointOver()) co_return;
    engine::Rigidbody* ball = GameControl::Tennis.get();
    engine::Transform* receiver = GameLogic::player.get();
    if (ball == nullptr || receiver == nullptr) co_return;
    const glm::vec3 velocity = ball->velocity();
    const glm::vec3 stand = TennisHitForce::GetPlayerBestStandPositionAndSetHitMethod(
        velocity, 1, 1, ball->position(), TennisScript::currentTennisFlyPattern);
    PlayerMove::NewRunToTheBestPlaceToHitTennis(receiver->position(), stand, velocity);
}
