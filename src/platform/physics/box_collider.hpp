#pragma once

#include "platform/physics/collider.hpp"

namespace engine {

// A box around a point of the object, turned with the object and stretched by its scale.
class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return size_; }
    // Negative sizes count by their magnitude; non-finite ones as 0.
    void setSize(const glm::vec3& size);
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center) { center_ = center; }

    collide::Shape worldShape() const override;

private:
    glm::vec3 size_{1};
    glm::vec3 center_{0};
};

}  // namespace engine
