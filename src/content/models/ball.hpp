#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kBallTag = "Tennis";
// The ball's own bounciness; a bounce takes the average of it and the surface's.
inline constexpr float kBallBounciness = 0.8f;
// How long the trail shows behind a struck ball, seconds.
inline constexpr float kTrailTime = 0.25f;

// The match ball: tagged "Tennis", a rigid body of mass 1 with a sphere collider of the ball's
// radius and its material, the trail, a soft shadow on the ground and the ball component.
engine::GameObject& buildBall(const glm::vec3& position, engine::GameObject* parent = nullptr);

}  // namespace content
