/*
 * Registers colliders for the physics step and answers queries on their world shape.
 */
#include "platform/physics/collider.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/registry.hpp"
#include "platform/physics/rigidbody.hpp"

namespace engine {

Collider::Collider() {
    // Nothing is unregistered on destruction; Physics::step drops expired references.
    physics_registry::colliders().emplace_back(this);
}

Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    return getComponent<Rigidbody>();
}

glm::vec3 Collider::closestPoint(const glm::vec3& point) const {
    // A distance of zero or less means the point is inside or on the surface.
    collide::Separation s = collide::separation(collide::Vec(point), worldShape());
    return s.distance <= 0 ? point : glm::vec3(s.point);
}

}  // namespace engine
