#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace engine {

class Collider;
class SphereCollider;

enum class ForceMode {
    Force,           // F·Δt/m over the next step
    Acceleration,    // a·Δt over the next step, whatever the mass
    Impulse,         // F/m at once, at the start of the next step
    VelocityChange,  // Δv at once, at the start of the next step
};

// A moving body: it flies its object's transform under gravity and the forces added to it,
// and bounces off every other collider, using the first sphere collider on its object as its
// shape (without one it flies through everything). A kinematic body is left where the game
// puts it and acts as an obstacle for the others.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // A mass that is not a positive finite number is taken as 1.
    void setMass(float mass);

    glm::vec3 velocity() const { return velocity_; }
    // A non-finite velocity is refused with a warning; the body keeps its velocity.
    void setVelocity(const glm::vec3& velocity);

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic) { kinematic_ = kinematic; }

    // The body's position is its object's world position.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);

    // Forces collect until the next physics step uses them, then they are cleared. A
    // non-finite force is refused with a warning.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // The shape the body collides with, or null.
    SphereCollider* shape() const;

private:
    friend class Physics;

    float mass_ = 1;
    glm::vec3 velocity_{0};
    bool useGravity_ = true;
    bool kinematic_ = false;

    glm::vec3 force_{0};           // Force mode, summed
    glm::vec3 acceleration_{0};    // Acceleration mode, summed
    glm::vec3 impulse_{0};         // Impulse mode, summed
    glm::vec3 velocityChange_{0};  // VelocityChange mode, summed

    // Colliders touched at the end of the last step: a contact is announced once, when it
    // begins, and again only after the two have parted.
    std::vector<Ref<Collider>> touching_;
    bool reportedBadPose_ = false;
};

}  // namespace engine
