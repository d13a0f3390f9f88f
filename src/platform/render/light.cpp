#include "platform/render/light.hpp"

#include <algorithm>

namespace engine {

namespace {
// Height at which a shadow has faded to its faintest.
constexpr float kFadeHeight = 6.0f;
}  // namespace

float GroundShadow::radiusAt(float height) const {
    float t = std::clamp(height / kFadeHeight, 0.0f, 1.0f);
    return radius_ * (1 + 0.5f * t);
}

float GroundShadow::opacityAt(float height) const {
    if (height < -0.5f) return 0;  // below the ground there is nothing to shade
    float t = std::clamp(height / kFadeHeight, 0.0f, 1.0f);
    return opacity_ * (1 - 0.7f * t);
}

}  // namespace engine
