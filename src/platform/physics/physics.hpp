#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <optional>

#include "platform/core/object.hpp"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    Ref<Collider> collider;
};

// The physics world: moves every active body one fixed step at a time and reports the contacts
// that begin. Bodies fly by semi-implicit Euler (velocity first, then position) under gravity,
// without drag. Their motion is swept against every enabled collider, so no speed carries a
// body through a thin obstacle; a contact reflects the normal part of the velocity times the
// average bounciness of the two materials and keeps the tangential part.
class Physics {
public:
    static constexpr glm::vec3 kDefaultGravity{0, -9.8f, 0};

    static glm::vec3 gravity() { return gravity_; }
    static void setGravity(const glm::vec3& gravity);

    // One step of `dt` seconds of game time, then the collision-enter hooks of the contacts
    // that began in it. Nothing here reads a clock.
    static void step(float dt);

    // Makes the world's fixed step run the physics.
    static void install();

    // The nearest enabled collider along a ray, within `maxDistance`; a ray that starts inside
    // a collider does not hit that one.
    static std::optional<RaycastHit> raycast(
        const glm::vec3& origin, const glm::vec3& direction,
        float maxDistance = std::numeric_limits<float>::infinity());

private:
    struct StepContext;
    static void moveBody(Rigidbody& body, StepContext& context);

    static inline glm::vec3 gravity_ = kDefaultGravity;
};

}  // namespace engine
