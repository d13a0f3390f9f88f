/*
 * Forwards the human player's animation requests to a component found by tag and then kept, and
 * notes the last one delivered in a static register.
 */
#include "players/player_animation_controller.hpp"

#include "platform/core/game_object.hpp"

void PlayerAnimationController::PlayPlayerAnimation(
    PlayerAnimationControl::PlayerAnimationState currentAnimation) {
    // The search is repeated while the reference is empty, so a model that appears later is still
    // picked up.
    if (!playerAnCtrl) {
        if (engine::GameObject* model = engine::GameObject::findWithTag("Player"))
            playerAnCtrl =
                engine::Ref<PlayerAnimationControl>(model->getComponent<PlayerAnimationControl>());
    }
    PlayerAnimationControl* control = playerAnCtrl.get();
    if (control == nullptr) return;
    control->PlayPlayerAnimation(currentAnimation);
    // Written after the call, so during it the register still holds the previous state.
    PlayerAnimationControl::currentPlayerState = currentAnimation;
}

void PlayerAnimationController::StopAllPlayerAnimation() {
    if (PlayerAnimationControl* control = playerAnCtrl.get()) control->StopAllPlayerAnimation();
    PlayerAnimationControl::currentPlayerState =
        PlayerAnimationControl::PlayerAnimationState::PLAYER_ANIMATION_STATE_NULL;
}
