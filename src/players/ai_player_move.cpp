/*
 * Keeps the opponent's movement registers: start publishes the model, hand and held ball, run
 * requests are stored rather than carried out, and stopMove clears the motion and stops the
 * animations.
 */
#include "players/ai_player_move.hpp"

#include "match/game_logic.hpp"
#include "players/ai_player_animation_controller.hpp"

void AIPlayerMove::start() {
    GameLogic::AIplayerHandTransform = hand;
    GameLogic::AIplayer = engine::Ref<engine::Transform>(&transform());
    engine::GameObject* ball = engine::GameObject::findWithTag("tennis_AI");
    // The tagged ball takes precedence over the one set in the model; the reference may still be
    // empty, hence the check below.
    objectTennis_AI = ball != nullptr ? engine::Ref<engine::GameObject>(ball) : TennisObjectAI;
    // Shown again for the serve.
    if (engine::GameObject* held = objectTennis_AI.get()) held->setActive(false);
    staticTransform = engine::Ref<engine::Transform>(&transform());
}

// The run mode and the recorded requests outlast a stop.
void AIPlayerMove::stopMove() {
    runtime = 0;
    allRuntime = 0;
    AIPlayerRunToDestination = glm::vec3(0);
    TennisReachPosition = glm::vec3(0);
    realVelocity = glm::vec3(0);
    AIplayerCurrentMoveState = AIPlayerMoveState::AIPLAYER_GAME_OVER;
    AIPlayerAnimationController::StopAllAIAnimation();
}

void AIPlayerMove::NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition,
                                                   const glm::vec3& desPosition,
                                                   const glm::vec3& tennisVelocity) {
    TennisReachPosition = desPosition;
    AIPlayerRunToDestination = desPosition;
    runRequests.push_back({startPosition, desPosition, tennisVelocity});
}

void AIPlayerMove::RunToResetPosition(const glm::vec3& playerBestHitPosition,
                                      const glm::vec3& srcPosition) {
    AIplayerCurrentRunMode = AIPlayerRunMode::AIPLAYER_MODE_RESET;
    // The target is the first parameter but the second field of the record, so the two swap places
    // here; a recovery run carries no ball velocity.
    resetRunRequests.push_back({srcPosition, playerBestHitPosition, glm::vec3(0)});
}
