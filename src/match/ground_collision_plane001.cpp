#include "match/ground_collision_plane001.hpp"

#include "match/game_control.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "players/player_animation_controller.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/match/trainning_ui.hpp"
#include "screens/match/ui_tranning_creator.hpp"
#include "services/audio_controller.hpp"

namespace {

using Pattern = TennisScript::TennisFlyPattern;
using Rally = TennisState::state;
using PlayerServe = TennisState::playerServeState;
using AIServe = TennisState::AIplayerServeState;
using Call = Playing_UI::middleGUITextState;

// Heights of the bounce mark above the ground on each half, and where it waits out of sight.
constexpr float kMarkHeightOpponentHalf = 0.07999155f;
constexpr float kMarkHeightPlayerHalf = 0.0129962f;
constexpr glm::vec3 kMarkParkedAtLoad{0, -1, 0};
constexpr glm::vec3 kMarkHidden{1, -3, 1};
constexpr float kMarkShowTime = 0.3f;
// A fault or a fallen toss is followed by the serve again (or the point given away) this late.
constexpr float kServeRestartDelay = 1;

void playSound(AudioName name) {
    if (AudioController* audio = AudioController::instance.get()) audio->PlaySound(name);
}

void call(Call state) {
    if (Playing_UI* ui = Playing_UI::uiPlayingInstance.get()) ui->ShowMiddle(state);
}

bool onOpponentHalf(const glm::vec3& point) {
    return point.z < TennisSpace::middleMiddle.z;
}

bool onPlayerHalf(const glm::vec3& point) {
    return point.z > TennisSpace::middleMiddle.z;
}

bool servedBy(PlayerServe phase) {
    return phase == PlayerServe::SERVE_STATE_FINISH_SERVE ||
           phase == PlayerServe::SERVE_STATE_NOT_FAIL;
}

bool servedBy(AIServe phase) {
    return phase == AIServe::AI_SERVE_STATE_FINISH_SERVE ||
           phase == AIServe::AI_SERVE_STATE_NOT_FAIL;
}

// The shares of the horizontal speed that a bounce takes away, along z and along x.
struct BrakingShares {
    float z;
    float x;
};

BrakingShares brakingShares(Pattern pattern) {
    using G = GroundCollisionPlane001;
    switch (pattern) {
        case Pattern::HIT_ZHENGPAI:
            return {G::zhengpaiSubRadio, G::zhengpaiSubRadioX};
        case Pattern::HIT_BACKSPIN:
            return {G::backspinSubRadio, G::backspinSubRadioX};
        case Pattern::HIT_TOPSPIN:
            return {G::topspinSubRadio, G::topspinSubRadioX};
        default:
            return {G::serveSubRadio, G::serveSubRadioX};
    }
}

}  // namespace

void GroundCollisionPlane001::awake() {
    collisionPoint = glm::vec3(0);
    if (engine::GameObject* mark = tempShadow.get())
        mark->transform().setPosition(kMarkParkedAtLoad);
}

void GroundCollisionPlane001::onCollisionEnter(const engine::Collision& collision) {
    if (!collisionEnbale || GameControl::gameOver) return;
    // The first deciding bounce ends the point; the state machine resets the rally a frame
    // later, and the bounces in between must not name another loser.
    if (GameState::currentGameState == GameState::gameState::GAME_OVER) return;
    engine::Rigidbody* ball = collision.rigidbody.get();
    if (ball == nullptr) return;
    if (GameControl::Tennis && GameControl::Tennis.get() != ball) return;

    collisionPoint = collision.point;
    playSound(AudioName::TennisLand);

    if (ifShouldRestartServe()) {
        if (!GameControl::gameOver) GameState::SetGameState(GameState::gameState::GAME_OVER);
    } else {
        brakeGoodBounce(collision);
        CollisionAIPlayerSide = onOpponentHalf(collisionPoint);
        CollisionPlayerSide = !CollisionAIPlayerSide;
        if (GameRule::currentGameMode == GameRule::GameMode::TRANNING) driveTutorial();
    }
    placeBounceMark();
}

void GroundCollisionPlane001::brakeGoodBounce(const engine::Collision& collision) {
    const glm::vec3 v = collision.relativeVelocity;
    collisionTennisVelocity = v;
    // One step of this force takes the shares off the horizontal speed of a ball of mass 1; the
    // bounce itself keeps the horizontal speed.
    const BrakingShares shares = brakingShares(TennisScript::currentTennisFlyPattern);
    const float dt = engine::Time::fixedDeltaTime();
    collision.rigidbody->addForce({-shares.x * v.x / dt, 0, -shares.z * v.z / dt});
}

void GroundCollisionPlane001::driveTutorial() {
    using Step = Trainning_UI::TranningStep;
    UI_Tranning_Creator* tutorial = uiTrainning.get();
    if (CollisionAIPlayerSide) {
        if (tranningNum > 1 && tutorial != nullptr) tutorial->StartCurrentStep(Step::step7_Finish);
        return;
    }
    if (tutorial != nullptr) {
        if (tranningNum == 0) tutorial->StartCurrentStep(Step::step5_MoveUp);
        if (tranningNum == 1) tutorial->StartCurrentStep(Step::step6_MoveDown);
    }
    ++tranningNum;
}

void GroundCollisionPlane001::placeBounceMark() {
    engine::GameObject* mark = tempShadow.get();
    if (mark == nullptr) return;
    engine::Transform& t = mark->transform();
    if (collisionPoint.z <= TennisSpace::middleMiddle.z) {
        t.setPosition({collisionPoint.x, kMarkHeightOpponentHalf, collisionPoint.z});
        t.setEulerAngles(tempShadowAIRotation);
    } else {
        t.setPosition({collisionPoint.x, kMarkHeightPlayerHalf, collisionPoint.z});
        t.setEulerAngles(tempShadowPlayRotation);
    }
    startRoutine("DestroyTempShadow", DestroyTempShadow(kMarkShowTime));
}

bool GroundCollisionPlane001::ifShouldRestartServe() {
    if (TennisIsLandOneSideTwoTimes()) {
        // A serve that bounces twice before the receiver touched it is an ace.
        if (servedBy(TennisState::serve_state) &&
            GameRule::fail_Player == GameRule::failPlayer::AI_PLAYER &&
            !GameControl::tennisRunningToPlayer) {
            ++GameInning::aces_player;
            call(Call::ACE);
        }
        if (servedBy(TennisState::AI_serve_state) &&
            GameRule::fail_Player == GameRule::failPlayer::PLAYER &&
            GameControl::tennisRunningToPlayer) {
            ++GameInning::aces_AI;
            call(Call::ACE);
        }
        return true;
    }
    if (ifServeFail()) {
        TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_NULL);
        TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_NULL);
        return true;
    }
    const float speed = TennisScript::currentTennisSpeed;
    if (TennisState::serve_state == PlayerServe::SERVE_STATE_FINISH_SERVE &&
        speed > GameInning::serveFastest_player)
        GameInning::serveFastest_player = speed;
    if (TennisState::AI_serve_state == AIServe::AI_SERVE_STATE_FINISH_SERVE &&
        speed > GameInning::serveFastest_AI)
        GameInning::serveFastest_AI = speed;
    // The own-half test names the loser without the out call, so the out test only runs after.
    if (TennisIsNotLandOppositeSide() || isTennisOut()) return true;

    // A good bounce: the serve's first bounce makes it good, the next one ends the serve.
    if (TennisState::serve_state == PlayerServe::SERVE_STATE_NOT_FAIL)
        TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_NULL);
    if (TennisState::AI_serve_state == AIServe::AI_SERVE_STATE_NOT_FAIL)
        TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_NULL);
    if (TennisState::serve_state == PlayerServe::SERVE_STATE_FINISH_SERVE)
        TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_NOT_FAIL);
    if (TennisState::AI_serve_state == AIServe::AI_SERVE_STATE_FINISH_SERVE)
        TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_NOT_FAIL);
    return false;
}

bool GroundCollisionPlane001::TennisIsLandOneSideTwoTimes() {
    // A bounce exactly on the net line belongs to neither half.
    if (CollisionAIPlayerSide && onOpponentHalf(collisionPoint)) {
        GameRule::fail_Player = GameRule::failPlayer::AI_PLAYER;
        return true;
    }
    if (CollisionPlayerSide && onPlayerHalf(collisionPoint)) {
        GameRule::fail_Player = GameRule::failPlayer::PLAYER;
        return true;
    }
    return false;
}

bool GroundCollisionPlane001::ifServeFail() {
    switch (TennisState::serve_state) {
        case PlayerServe::SERVE_STATE_FINISH_SERVE:
            if (judgeServeOut(GameInning::firstServeSuccess_player,
                              GameInning::firstServeSum_player))
                return true;
            break;
        case PlayerServe::SERVE_STATE_KEEPTHROWPOSE:
            // The tossed ball fell unstruck: the serve is taken again, no fault counted.
            PlayerAnimationController::PlayPlayerAnimation(
                PlayerAnimationControl::PlayerAnimationState::
                    PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE);
            startRoutine("delayServeFailReserve", delayServeFailReserve(kServeRestartDelay));
            isServeFail = true;
            return true;
        default:
            break;
    }
    switch (TennisState::AI_serve_state) {
        case AIServe::AI_SERVE_STATE_FINISH_SERVE:
            return judgeServeOut(GameInning::firstServeSuccess_AI, GameInning::firstServeSum_AI);
        case AIServe::AI_SERVE_STATE_KEEPTHROWPOSE:
            // The opponent's repeated serve keeps its umpire call.
            startRoutine("delayServeFailReserve", delayServeFailReserve(kServeRestartDelay));
            return true;
        default:
            return false;
    }
}

// The striking of every serve counted it as a first serve, and in; the judge takes back what
// was not: the success of a fault, and the whole of a second serve, good or not.
bool GroundCollisionPlane001::judgeServeOut(int& firstServeSuccess, int& firstServeSum) {
    if (!TennisSpace::ifPlayerOrAIPlayerServeOut(collisionPoint)) {
        if (GameRule::currentServeFailNum == 1) {
            --firstServeSuccess;
            --firstServeSum;
        }
        GameRule::currentServeFailNum = 0;
        return false;
    }
    ++GameRule::currentServeFailNum;
    --firstServeSuccess;
    if (GameRule::currentServeFailNum == 1) {
        call(Call::FAULT);
        isServeFail = true;
    } else {
        call(Call::DOUBLE);
        --firstServeSum;
    }
    playSound(AudioName::HitOut);
    startRoutine("delayServeFailReserve", delayServeFailReserve(kServeRestartDelay));
    return true;
}

bool GroundCollisionPlane001::TennisIsNotLandOppositeSide() {
    switch (TennisState::currentState) {
        case Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE:
        case Rally::TENNIS_STATE_IS_RUNNING_TO_ME:
        case Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            if (!onOpponentHalf(collisionPoint)) return false;
            GameRule::fail_Player = GameRule::failPlayer::AI_PLAYER;
            return true;
        case Rally::TENNIS_STATE_PLAYER_HAS_SERVE:
        case Rally::TENNIS_STATE_IS_RUNNING_TO_AI:
            if (!onPlayerHalf(collisionPoint)) return false;
            GameRule::fail_Player = GameRule::failPlayer::PLAYER;
            return true;
        default:
            return false;
    }
}

bool GroundCollisionPlane001::isTennisOut() {
    if (!TennisSpace::ifPlayerOrAIPlayerHitOut(collisionPoint)) return false;
    switch (TennisState::currentState) {
        case Rally::TENNIS_STATE_IS_RUNNING_TO_AI:
            GameRule::fail_Player = GameRule::failPlayer::PLAYER;
            break;
        case Rally::TENNIS_STATE_IS_RUNNING_TO_ME:
        case Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            GameRule::fail_Player = GameRule::failPlayer::AI_PLAYER;
            break;
        default:
            break;
    }
    call(Call::OUT);
    playSound(AudioName::Out);
    return true;
}

engine::Routine GroundCollisionPlane001::delayServeFailReserve(float time) {
    const bool faultInTutorial = GameRule::currentGameMode == GameRule::GameMode::TRANNING;
    GameControl::gameOverSetPara();
    if (time > 0) co_await engine::wait(time);
    // A tutorial that ended meanwhile has started the chosen match, whose first serve is not
    // this fault's to repeat or to give away.
    if (faultInTutorial && GameRule::currentGameMode != GameRule::GameMode::TRANNING) co_return;
    GameRule::ServeFailRestartServe();
}

engine::Routine GroundCollisionPlane001::DestroyTempShadow(float time) {
    if (!tempShadow) co_return;
    if (time > 0) co_await engine::wait(time);
    if (engine::GameObject* mark = tempShadow.get()) mark->transform().setPosition(kMarkHidden);
}
