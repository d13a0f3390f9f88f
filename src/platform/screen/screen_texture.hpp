#pragma once

#include <string>

#include "platform/render/texture.hpp"
#include "platform/screen/color.hpp"
#include "platform/screen/screen_element.hpp"

namespace engine {

// A picture on the screen. Its rectangle in pixels, from the bottom-left corner of the viewport
// that draws it (W × H pixels, see ScreenElement), is
//   (place.x·W + inset.x, place.y·H + inset.y, scale.x·W + inset.width, scale.y·H + inset.height)
// with the object's world scale. The colour tints with 128 as neutral: each of red, green and
// blue multiplies the texture by value / 128 (up to about 2, brightening), and the alpha gives
// the opacity alpha / 128, capped at 1 (128 and above draw the texture fully opaque).
class ScreenTexture final : public ScreenElement {
public:
    static constexpr Color32 kNeutral{128, 128, 128, 128};

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }
    void setTexture(std::string path) { texture_ = Texture(std::move(path)); }

    Rect pixelInset() const { return inset_; }
    void setPixelInset(const Rect& inset) { inset_ = inset; }
    Color32 color() const { return color_; }
    void setColor(Color32 color) { color_ = color; }
    // The colour as the drawing multiplies the texture by: (r, g, b) / 128, min(a / 128, 1).
    glm::vec4 tint() const;

    // The drawn rectangle in screen pixels as drawn by the camera (the whole screen when null).
    Rect screenRect(const Camera* camera = nullptr) const;
    // Whether the screen pixel point lies in that rectangle (lower and left edges included).
    bool hitTest(glm::vec2 point, const Camera* camera = nullptr) const;

    // The animated alpha is the opacity: 0 to 1 for the alpha bytes 0 to 128.
    float animatedAlpha() const override { return color_.a / 128.0f; }
    void setAnimatedAlpha(float alpha) override;

private:
    Texture texture_;
    Rect inset_;
    Color32 color_ = kNeutral;
};

}  // namespace engine
