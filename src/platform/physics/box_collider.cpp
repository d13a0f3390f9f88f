/*
 * Gives the box its world-space shape, turned and scaled with its object.
 */
#include "platform/physics/box_collider.hpp"

#include <cmath>

#include "platform/core/transform.hpp"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    for (int i = 0; i < 3; ++i)
        size_[i] = std::isfinite(size[i]) ? std::abs(size[i]) : 0.0f;
}

collide::Shape BoxCollider::worldShape() const {
    const Transform& t = transform();
    // Half extents stay positive under a mirroring scale: size 2 at scale -3 gives 3.
    glm::vec3 half = 0.5f * size_ * glm::abs(t.lossyScale());
    return collide::Box{collide::Vec(t.transformPoint(center_)),
                        glm::dmat3(glm::mat3_cast(t.rotation())), collide::Vec(half)};
}

}  // namespace engine
