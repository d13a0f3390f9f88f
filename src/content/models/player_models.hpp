#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kAIPlayerTag = "AIPlayer";
inline constexpr const char* kPlayerHeldBallTag = "tennis_Player";
inline constexpr const char* kAIHeldBallTag = "tennis_AI";
// The held ball's object, under the ball hand "Hand_L".
inline constexpr const char* kHeldBallName = "TennisBall";

enum class Sex { Man, Woman };

// A player's model on its skeleton: every dress part is an object tagged by its part's tag
// (with `tagPrefix` in front: "" for the player, "AI_" for the opponent) with a renderer whose
// material is this model's own, dressed in the catalog's first textures until the court set-up
// dresses it. The skin pieces share the tagged skin part's material. Gives the held ball, which
// the ball hand carries.
engine::GameObject& buildPlayerBody(engine::GameObject& root, Sex sex, const std::string& tagPrefix,
                                    const char* heldBallTag);

}  // namespace content
