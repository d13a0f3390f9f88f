#pragma once

#include <glm/glm.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"

namespace engine {

class Collider;
class Rigidbody;

// What a collision-enter hook learns about a contact. Both objects of the contact get one:
// `collider` and `gameObject` name the other side, `rigidbody` is the moving body (the ball)
// on both sides. Obstacles never move, so the relative velocity is the body's own. When the
// hook runs, the body's velocity already holds the bounce; a velocity the hook sets replaces it
// and a force it adds acts in the next step.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    // Where the surfaces touched at the moment of impact, before any bounce.
    glm::vec3 point{0};
    // The obstacle's surface normal at the point, facing the body.
    glm::vec3 normal{0, 1, 0};
    // The body's velocity just before the impact.
    glm::vec3 relativeVelocity{0};
};

}  // namespace engine
