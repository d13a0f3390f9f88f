#pragma once

#include <cmath>
#include <glm/vec3.hpp>

// Guards of the flight maths: a result that is not a finite number is no result at all, and
// must never reach the ball or a transform.
namespace usable_result {

inline bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The vector itself, or the zero vector that every caller reads as "no usable result".
inline glm::vec3 orZero(const glm::vec3& v) {
    return finite(v) ? v : glm::vec3(0);
}

// The positive square root, or false when the radicand is negative or not a number.
inline bool realRoot(float radicand, float& root) {
    if (!(radicand >= 0) || !std::isfinite(radicand)) return false;
    root = std::sqrt(radicand);
    return true;
}

// A gravity the ball can come down under.
inline bool pullsDown(float gravity) {
    return gravity > 0 && std::isfinite(gravity);
}

}  // namespace usable_result
