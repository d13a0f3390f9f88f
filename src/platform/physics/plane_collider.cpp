/*
 * Turns a plane's description into the world-space shape that collision queries test. The unset
 * state of `panels_` means an infinite plane, while a set but empty list means a bounded plane
 * with nothing to hit, so the two must not be merged. The setters clean panel data on entry, and
 * `worldShape` reads the transform on each call, so moving the object needs no refresh here.
 */
#include "platform/physics/plane_collider.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"

namespace engine {
namespace {

// A size of (-4, NaN) becomes (4, 0).
glm::vec2 cleanSize(const glm::vec2& size) {
    glm::vec2 clean;
    for (int i = 0; i < 2; ++i)
        clean[i] = std::isfinite(size[i]) ? std::abs(size[i]) : 0.0f;
    return clean;
}

}  // namespace

void PlaneCollider::setSize(const glm::vec2& size) {
    panels_ = std::vector<Panel>{{glm::vec2(0), cleanSize(size)}};
}

void PlaneCollider::setPanels(const std::vector<Panel>& panels) {
    // The list is built aside and moved in last, so passing in this collider's own `panels()`
    // works. If each panel is dropped, the optional still holds an empty list and the plane does
    // not turn infinite.
    std::vector<Panel> clean;
    clean.reserve(panels.size());
    for (const Panel& p : panels) {
        if (!std::isfinite(p.centre.x) || !std::isfinite(p.centre.y)) {
            Log::warning("a plane panel without a usable centre on '" + gameObject().name() +
                         "' is left out");
            continue;
        }
        clean.push_back({p.centre, cleanSize(p.size)});
    }
    panels_ = std::move(clean);
}

const std::vector<PlaneCollider::Panel>& PlaneCollider::panels() const {
    // Static, so the returned reference stays valid. An infinite plane and an empty one both give
    // this list; `infinite()` tells them apart.
    static const std::vector<Panel> kNone;
    return panels_ ? *panels_ : kNone;
}

glm::vec2 PlaneCollider::size() const {
    if (!panels_ || panels_->empty()) return glm::vec2(0);
    // Inverted bounds let the first panel set both ends. Panels of size (2, 2) at (0, 0) and (3,
    // 0) span (-1, -1) to (4, 1), giving (5, 2), before any object scale.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const Panel& p : *panels_) {
        lo = glm::min(lo, p.centre - p.size / 2.0f);
        hi = glm::max(hi, p.centre + p.size / 2.0f);
    }
    return hi - lo;
}

collide::Shape PlaneCollider::worldShape() const {
    const Transform& t = transform();
    glm::quat rotation = t.rotation();
    if (!panels_) {
        glm::dvec3 up(rotation * glm::vec3(0, 1, 0));
        double len = glm::length(up);
        // Distances to a half-space are plain dot products with this normal, so it must have unit
        // length.
        return collide::HalfSpace{collide::Vec(t.transformPoint(center_)),
                                  len > 1e-9 ? up / len : glm::dvec3(0, 1, 0)};
    }
    const glm::dmat3 axes(glm::mat3_cast(rotation));
    // Half sizes must not be negative, since they serve as clamp bounds: a size of 4 under a scale
    // of -3 gives a half size of 6.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    auto box = [&](const Panel& p) {
        const glm::vec3 at = center_ + glm::vec3(p.centre.x, 0, p.centre.y);
        collide::Vec half(0.5 * p.size.x * scale.x, 0, 0.5 * p.size.y * scale.z);
        return collide::Box{collide::Vec(t.transformPoint(at)), axes, half};
    };
    if (panels_->size() == 1) return box(panels_->front());
    collide::Boxes boxes;
    boxes.parts.reserve(panels_->size());
    for (const Panel& p : *panels_)
        boxes.parts.push_back(box(p));
    return boxes;
}

}  // namespace engine
