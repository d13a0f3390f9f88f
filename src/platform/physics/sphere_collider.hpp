#pragma once

#include "platform/physics/collider.hpp"

namespace engine {

// A sphere around a point of the object; its radius grows with the object's largest scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    // A negative or non-finite radius is taken as 0.
    void setRadius(float radius);
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center) { center_ = center; }

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    collide::Shape worldShape() const override;

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0};
};

}  // namespace engine
