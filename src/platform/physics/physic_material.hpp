#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Surface values of a collider. Only the bounciness takes part in a contact; the friction
// values are kept for content that sets them, but contacts are frictionless.
struct PhysicMaterial {
    float bounciness = 0;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
};

// The bounciness of a contact: the average of the two surfaces, each taken within 0..1.
inline float combinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    return 0.5f * (unit(a.bounciness) + unit(b.bounciness));
}

}  // namespace engine
