/*
 * Holds a body's state between physics steps. Velocity, position and forces pass a finiteness
 * check before they are stored, position lives in the transform alone, and forces gather in one
 * sum per mode until a step takes them.
 */
#include "platform/physics/rigidbody.hpp"

#include <cmath>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/registry.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace engine {
namespace {

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::Rigidbody() {
    // The destructor removes nothing in return: the entry reads empty once the body is gone.
    physics_registry::bodies().emplace_back(this);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float mass) {
    // Zero is refused too, because forces and impulses are divided by the mass.
    if (std::isfinite(mass) && mass > 0) {
        mass_ = mass;
        return;
    }
    Log::warning("rigid body mass " + std::to_string(mass) + " is not usable; taking 1");
    mass_ = 1;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    if (!finite(velocity)) {
        Log::warning("refused a non-finite velocity for a rigid body");
        return;
    }
    velocity_ = velocity;
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(const glm::vec3& position) {
    if (!finite(position)) {
        Log::warning("refused a non-finite position for a rigid body");
        return;
    }
    transform().setPosition(position);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (!finite(force)) {
        Log::warning("refused a non-finite force for a rigid body");
        return;
    }
    // The sums stay apart and raw because mass and step length apply to some modes and not others.
    // Two Force calls of (1, 0, 0) and (2, 0, 0) leave (3, 0, 0) in `force_`.
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            impulse_ += force;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

// Searched anew on each call, so enabling or disabling a sphere shows at the next call; inactive
// ones are passed over in favour of a later active one.
SphereCollider* Rigidbody::shape() const {
    for (SphereCollider* s : gameObject().getComponents<SphereCollider>())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace engine
