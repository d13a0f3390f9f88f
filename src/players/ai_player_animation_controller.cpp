/*
 * Passes animation requests to the component on the tagged model and then records the requested
 * state in a static register, keeping the component it found for later calls.
 */
#include "players/ai_player_animation_controller.hpp"

#include "platform/core/game_object.hpp"

void AIPlayerAnimationController::PlayAIAnimation(
    AIPlayerAnimationControl::AIPlayerAnimationState currentAnimation) {
    if (!AIAnCtrl) {
        if (engine::GameObject* model = engine::GameObject::findWithTag("AIPlayer"))
            AIAnCtrl = engine::Ref<AIPlayerAnimationControl>(
                model->getComponent<AIPlayerAnimationControl>());
    }
    AIPlayerAnimationControl* control = AIAnCtrl.get();
    // Without a component the request is dropped and the recorded state stays as it was.
    if (control == nullptr) return;
    control->PlayAIAnimation(currentAnimation);
    AIPlayerAnimationControl::currentAIState = currentAnimation;
}

void AIPlayerAnimationController::StopAllAIAnimation() {
    if (AIPlayerAnimationControl* control = AIAnCtrl.get()) control->StopAllAIAnimation();
    // Cleared even when there is no component to stop.
    AIPlayerAnimationControl::currentAIState =
        AIPlayerAnimationControl::AIPlayerAnimationState::AIPLAYER_ANIMATION_STATE_NULL;
}
