/*
 * Puts the match state shared by the players, the ball and the touch input back to known values at
 * four moments: for a new serve, when play is over, and each time the ball turns towards one side
 * or the other. The two full resets clear movement, run modes and strokes through the helpers
 * here, then set the flags in which they differ. The two direction switches mirror each other in
 * the net faces, tennisRunningToPlayer and the collision flag, and both withdraw the right to hit.
 * They write static members of other classes, so a value left out of a reset carries over.
 */
#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "players/ai_player_animation_control.hpp"
#include "players/ai_player_difficulty.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_control.hpp"
#include "players/player_move.hpp"
#include "services/audio_controller.hpp"

namespace {

using Pattern = TennisScript::TennisFlyPattern;

void standStill() {
    PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE;
    AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE;
}

void noRunModes() {
    PlayerMove::playerCurrentRunMode = PlayerMove::PlayerRunMode::PLAYER_MODE_NULL;
    AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPlayerRunMode::AIPLAYER_MODE_NULL;
}

void noStrokes() {
    TennisScript::playerCurrentHitMethod = TennisScript::playerHitMethod::PLAYER_HIT_METHOD_NULL;
    TennisScript::AIplayerCurrentHitMethod =
        TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_NULL;
}

void hideTrail() {
    if (engine::TrailRenderer* trail = TennisScript::tr.get()) trail->setTime(0);
}

void stopBothPlayers() {
    AIPlayerMove::stopMove();
    PlayerMove::stopMove();
}

// When both colliders exist, exactly one is enabled after the call; a missing one is skipped.
void setNetFaces(bool towardsOpponent) {
    if (engine::Collider* face = Planenet1::pain1.get()) face->setEnabled(towardsOpponent);
    if (engine::Collider* face = Planenet2::pain2.get()) face->setEnabled(!towardsOpponent);
}

}  // namespace

void GameControl::ResetServePara() {
    gameOver = false;
    PlayerAnimationControl::animationTrigger = true;
    AIPlayerAnimationControl::animationTrigger = true;
    GroundCollisionPlane001::CollisionAIPlayerSide = false;
    GroundCollisionPlane001::CollisionPlayerSide = false;
    TennisScript::SetCurrentHitMethod(Pattern::HIT_NULL);
    TennisState::resetTennisState();
    standStill();
    AIPlayerDifficulty::ResetServeParameter();
    AIPlayerDifficulty::SetHitMethodParameter();
    AIPlayerDifficulty::SetHitSideParameter();
    AIPlayerDifficulty::SetAIplayerPassNetHighDifficulity();
    TennisSpace::playerCurrentStandPosition =
        TennisSpace::PlayerStandPosition::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    TennisSpace::AIplayerCurrentStandPosition =
        TennisSpace::AIPlayerStandPosition::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    noRunModes();
    noStrokes();
    hideTrail();
    GameLogic::touchStartPosition = glm::vec3(0);
    GameLogic::touchMovedPosition = glm::vec3(0);
    // These flags stay raised until something clears them, so a touch left from the last point
    // would otherwise still count at this serve.
    GameLogic::touchBegin = false;
    GameLogic::touchEnd = false;
    AIPlayerDifficulty::notOutContinueCount_sum = 0;
    AIPlayerDifficulty::outContinueCount_sum = 0;
    if (AudioController* audio = AudioController::instance.get()) audio->StopAllSounds();
    // A serve never inherits the late-contact correction of the last rally's stroke.
    TennisHitForce::isAfterFall = false;
    stopBothPlayers();
    // Written again after stopMove, so the run modes and move states end at these values whatever
    // stopMove leaves in them.
    noRunModes();
    standStill();
}

// gameOver and the two animation triggers get the opposite of what ResetServePara gives them, so a
// later call of it reverses these three.
void GameControl::gameOverSetPara() {
    GroundCollisionPlane001::collisionEnbale = false;
    gameOver = true;
    PlayerAnimationControl::animationTrigger = false;
    AIPlayerAnimationControl::animationTrigger = false;
    stopBothPlayers();
    TennisScript::SetCurrentHitMethod(Pattern::HIT_NULL);
    TennisState::resetTennisState();
    standStill();
    noRunModes();
    noStrokes();
    TennisState::SetPlayerServeState(TennisState::playerServeState::SERVE_STATE_NULL);
    TennisState::SetAIPlayerServeState(TennisState::AIplayerServeState::AI_SERVE_STATE_NULL);
    TennisScript::SetCurrentHitMethod(Pattern::HIT_NULL);
    // Kept after resetTennisState, so that reset cannot replace the game-over state.
    TennisState::SetCurrentState(TennisState::state::TENNIS_STATE_GAME_OVER);
    hideTrail();
    GameLogic::touchBegin = false;
    GameLogic::touchEnd = false;
    GameLogic::canPlayerHitTennis = false;
    GameLogic::canAIHitTennis = false;
}

void GameControl::SetTennisIsRunningToAIPlayer() {
    setNetFaces(true);
    tennisRunningToPlayer = false;
    GroundCollisionPlane001::CollisionAIPlayerSide = false;
    // Neither side may hit after a change of direction until other code raises its flag again, the
    // receiver included.
    GameLogic::canAIHitTennis = false;
    GameLogic::canPlayerHitTennis = false;
}

// The depth of the player's hit window is picked from currentState at the moment of the call, so
// for a serve the state must already be TENNIS_STATE_AIPLAYER_HAS_SERVE.
void GameControl::SetTennisIsRunningToPlayer() {
    // A serve comes in faster and lower than a rally ball, so the player reaches further for it.
    GameLogic::hitLength =
        TennisState::currentState == TennisState::state::TENNIS_STATE_AIPLAYER_HAS_SERVE
            ? GameLogic::hitLengthForServe
            : GameLogic::hitLengthNotServe;
    setNetFaces(false);
    tennisRunningToPlayer = true;
    GroundCollisionPlane001::CollisionPlayerSide = false;
    // Cleared even while a finger is down; fingerIsDown is left alone and still tells whether it
    // is.
    GameLogic::currentFingerState = GameLogic::fingerState::FINGER_STATE_NULL;
    GameLogic::touchStartPosition = glm::vec3(0);
    GameLogic::touchMovedPosition = glm::vec3(0);
    GameLogic::canPlayerHitTennis = false;
    GameLogic::canAIHitTennis = false;
}
