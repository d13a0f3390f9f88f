/*
 * Places the object's sphere in world space, reading the transform on each call so that the shape
 * follows the object.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = std::isfinite(radius) && radius > 0 ? radius : 0.0f;
}

glm::vec3 SphereCollider::worldCenter() const {
    return transform().transformPoint(center_);
}

float SphereCollider::worldRadius() const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    // The shape stays round under uneven scale: radius 0.5 with scale (1, -3, 2) gives 1.5.
    return radius_ * std::max({s.x, s.y, s.z});
}

collide::Shape SphereCollider::worldShape() const {
    return collide::Sphere{collide::Vec(worldCenter()), worldRadius()};
}

}  // namespace engine
