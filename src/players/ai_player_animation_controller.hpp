#pragma once

#include "platform/core/object.hpp"
#include "players/ai_player_animation_control.hpp"

// The one entry through which the game asks for the computer player's animations.
class AIPlayerAnimationController {
public:
    // The animation component of the model tagged "AIPlayer", found on the first request.
    static inline engine::Ref<AIPlayerAnimationControl> AIAnCtrl;

    static void PlayAIAnimation(AIPlayerAnimationControl::AIPlayerAnimationState currentAnimation);
    static void StopAllAIAnimation();
};
