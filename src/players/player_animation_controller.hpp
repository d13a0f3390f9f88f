#pragma once

#include "platform/core/object.hpp"
#include "players/player_animation_control.hpp"

// The one entry through which the game asks for the human player's animations.
class PlayerAnimationController {
public:
    // The animation component of the model tagged "Player", found on the first request.
    static inline engine::Ref<PlayerAnimationControl> playerAnCtrl;

    // Plays the state and records it as the current one; nothing happens without the component.
    static void PlayPlayerAnimation(PlayerAnimationControl::PlayerAnimationState currentAnimation);
    static void StopAllPlayerAnimation();
};
