/*
 * Derives a screen texture's tint, pixel rectangle and opacity from its colour bytes, inset and
 * transform; hit tests use the same rectangle that screenRect reports.
 */
#include "platform/screen/screen_texture.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"

namespace engine {

glm::vec4 ScreenTexture::tint() const {
    return {color_.r / 128.0f, color_.g / 128.0f, color_.b / 128.0f,
            std::min(color_.a / 128.0f, 1.0f)};
}

Rect ScreenTexture::screenRect(const Camera* camera) const {
    Rect viewport = elementViewport(camera);
    glm::vec2 corner = placeInPixels(camera);
    glm::vec3 scale = transform().lossyScale();
    // With a scale of 0 the inset alone sets the size: place x 0.5 in a viewport 800 wide, inset x
    // -32 and width 64, spans 368 to 432.
    return {corner.x + inset_.x, corner.y + inset_.y, scale.x * viewport.width + inset_.width,
            scale.y * viewport.height + inset_.height};
}

bool ScreenTexture::hitTest(glm::vec2 point, const Camera* camera) const {
    return screenRect(camera).contains(point);
}

void ScreenTexture::setAnimatedAlpha(float alpha) {
    // Clamping does not remove a NaN, and rounding one to an integer has no defined result.
    if (!std::isfinite(alpha)) return;
    color_.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 128.0f));
}

}  // namespace engine
