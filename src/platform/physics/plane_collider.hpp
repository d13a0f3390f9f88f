#pragma once

#include <optional>

#include "platform/physics/collider.hpp"

namespace engine {

// A flat surface through a point of the object, facing the object's up. An infinite plane is
// solid below its surface, like the ground; a bounded one is a thin rectangle in the object's
// x-z plane, stretched by its scale, that blocks from both sides.
class PlaneCollider final : public Collider {
public:
    bool infinite() const { return !size_; }
    void setInfinite() { size_.reset(); }
    // Extent along the object's x and z; negative or non-finite parts count as in BoxCollider.
    void setSize(const glm::vec2& size);
    glm::vec2 size() const { return size_.value_or(glm::vec2(0)); }
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center) { center_ = center; }

    collide::Shape worldShape() const override;

private:
    std::optional<glm::vec2> size_;
    glm::vec3 center_{0};
};

}  // namespace engine
