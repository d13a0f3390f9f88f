#include "platform/physics/plane_collider.hpp"

#include <cmath>

#include "platform/core/transform.hpp"

namespace engine {

void PlaneCollider::setSize(const glm::vec2& size) {
    glm::vec2 clean;
    for (int i = 0; i < 2; ++i)
        clean[i] = std::isfinite(size[i]) ? std::abs(size[i]) : 0.0f;
    size_ = clean;
}

collide::Shape PlaneCollider::worldShape() const {
    const Transform& t = transform();
    collide::Vec point(t.transformPoint(center_));
    glm::quat rotation = t.rotation();
    if (!size_) {
        glm::dvec3 up(rotation * glm::vec3(0, 1, 0));
        double len = glm::length(up);
        return collide::HalfSpace{point, len > 1e-9 ? up / len : glm::dvec3(0, 1, 0)};
    }
    glm::vec3 scale = glm::abs(t.lossyScale());
    collide::Vec half(0.5 * size_->x * scale.x, 0, 0.5 * size_->y * scale.z);
    return collide::Box{point, glm::dmat3(glm::mat3_cast(rotation)), half};
}

}  // namespace engine
