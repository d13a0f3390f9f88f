/*
 * Keeps the human player's movement registers: start publishes the model and held ball, run
 * requests are recorded without moving anyone, and stopMove zeroes the motion and ends the
 * animations.
 */
#include "players/player_move.hpp"

#include "players/player_animation_controller.hpp"

void PlayerMove::start() {
    staticTransform = engine::Ref<engine::Transform>(&transform());
    objectTennis_player = TenisBallPlayerHand;
    // Shown again for the serve.
    if (engine::GameObject* ball = objectTennis_player.get()) ball->setActive(false);
}

void PlayerMove::stopMove() {
    runtime = 0;
    allRuntime = 0;
    PlayerRunToDestination = glm::vec3(0);
    TennisReachPosition = glm::vec3(0);
    realVelocity = glm::vec3(0);
    playerCurrentMoveState = PlayerMoveState::PLAYER_GAME_OVER;
    PlayerAnimationController::StopAllPlayerAnimation();
}

void PlayerMove::NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition,
                                                 const glm::vec3& desPosition,
                                                 const glm::vec3& tennisVelocity) {
    TennisReachPosition = desPosition;
    PlayerRunToDestination = desPosition;
    runRequests.push_back({startPosition, desPosition, tennisVelocity});
}

// Changes only the run mode and the record; both target registers keep the point of the last
// stroke run.
void PlayerMove::RunToResetPosition(const glm::vec3& AIBestHitPosition,
                                    const glm::vec3& srcPosition) {
    playerCurrentRunMode = PlayerRunMode::PLAYER_MODE_RESET;
    // The start goes first in the record although it is the second parameter; no ball belongs to
    // this run, so its velocity is zero.
    resetRunRequests.push_back({srcPosition, AIBestHitPosition, glm::vec3(0)});
}
