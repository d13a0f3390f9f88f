#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.hpp"
#include "platform/physics/physic_material.hpp"
#include "platform/physics/shapes.hpp"

namespace engine {

class Rigidbody;

// Base of the collision shapes. A collider takes part in contacts while it is enabled and its
// object is active; on the object of a moving body it is that body's shape, elsewhere it is a
// fixed obstacle.
class Collider : public Component {
public:
    ~Collider() override;

    // Each collider owns its material, so changing one surface never changes another.
    PhysicMaterial& material() { return material_; }
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material) { material_ = material; }

    // The rigid body on the collider's object, if any.
    Rigidbody* attachedRigidbody() const;

    // The shape where the object stands now, in world space.
    virtual collide::Shape worldShape() const = 0;

    // The point of the surface nearest to a world point (the point itself when inside).
    glm::vec3 closestPoint(const glm::vec3& point) const;

protected:
    Collider();

private:
    PhysicMaterial material_;
};

}  // namespace engine
