/*
 * Turns an object's local position, rotation and scale into world values and back. No world value
 * is stored: the getters walk up the parents on each call and combine their local fields, so
 * moving a parent moves its whole subtree without an update step. The world setters take out the
 * parent's part and write only the local fields. Angles in degrees pass through fromEuler and
 * toEuler, which must keep to the same axis order.
 */
#include "platform/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"

namespace engine {
namespace {

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// fmod keeps the sign, so -30 needs 360 added to become 330. For a tiny negative such as -1e-9
// that sum rounds to exactly 360, which the last test takes back to 0.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

glm::quat Transform::fromEuler(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // With the y * x * z product of fromEuler this element is -sin x. Rounding can push it just
    // past 1, where asin would give NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or -90 the y and z turns share one axis and only their combination can be
        // read, so y takes all of it. Angles (90, 30, 10) come back as about (90, 20, 0).
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(deg.x), wrapDegrees(deg.y), wrapDegrees(deg.z)};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = fromEuler(d);
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = localMatrix();
    for (Transform* p = parent(); p; p = p->parent())
        m = p->localMatrix() * m;
    return m;
}

glm::vec3 Transform::position() const {
    Transform* p = parent();
    // An object's own rotation and scale do not move its own origin, so the parent's matrix is
    // enough.
    return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
    Transform* p = parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    glm::mat4 toWorld = p->localToWorldMatrix();
    glm::vec3 local(glm::inverse(toWorld) * glm::vec4(world, 1));
    if (finite(local)) {
        localPosition_ = local;
        return;
    }
    // A parent flattened to scale 0 along an axis has no inverse: solve along the axes it keeps
    // and leave the local position alone along the ones it flattens.
    glm::vec3 offset = world - glm::vec3(toWorld[3]);
    // Column i is the parent's axis i in world space. With a parent at the origin scaled (2, 0, 1)
    // and a target of (6, 5, 3), x becomes 12 / 4 = 3, y keeps its old value and z becomes 3.
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis(toWorld[i]);
        float lengthSquared = glm::dot(axis, axis);
        if (lengthSquared > 1e-12f && std::isfinite(lengthSquared))
            localPosition_[i] = glm::dot(offset, axis) / lengthSquared;
    }
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (Transform* p = parent(); p; p = p->parent())
        q = p->localRotation_ * q;
    return q;
}

void Transform::setRotation(const glm::quat& world) {
    Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& d) {
    setRotation(fromEuler(d));
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent())
        s *= p->localScale_;
    return s;
}

// A Self offset is turned by the world rotation but not scaled, so one unit forward is one world
// unit even under a scaled parent.
void Transform::translate(const glm::vec3& offset, Space relativeTo) {
    if (relativeTo == Space::World)
        setPosition(position() + offset);
    else
        setPosition(position() + rotation() * offset);
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat delta = fromEuler(eulerDegrees);
    if (relativeTo == Space::Self)
        localRotation_ = glm::normalize(localRotation_ * delta);
    else
        setRotation(delta * rotation());
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    float len = glm::length(axis);
    if (len <= 0) return;
    glm::quat q = glm::angleAxis(glm::radians(degrees), axis / len);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    float len = glm::length(dir);
    if (len <= 1e-6f) return;
    glm::vec3 f = dir / len;
    glm::vec3 r = glm::cross(worldUp, f);
    // The cross product vanishes when worldUp lies along the view direction, so z stands in for
    // it, and the x axis is used when the view runs along z too.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

}  // namespace engine
