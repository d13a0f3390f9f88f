#pragma once

#include <string>

#include "platform/screen/screen_element.hpp"
#include "platform/screen/text_anchor.hpp"

namespace engine {

// A line or block of text on the screen. The anchor point of the text block sits on the place
// (see ScreenElement) moved by the pixel offset; the alignment lines up the lines of a text
// with several lines. A font size of 0 draws at kDefaultFontSize pixels; the font is a name of
// the window backend's font files ("DejaVuSans" unless set).
class TextLabel final : public ScreenElement {
public:
    static constexpr int kDefaultFontSize = 16;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int pixels) { fontSize_ = pixels < 0 ? 0 : pixels; }
    int drawnFontSize() const { return fontSize_ > 0 ? fontSize_ : kDefaultFontSize; }
    glm::vec4 color() const { return color_; }
    void setColor(const glm::vec4& color) { color_ = color; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    glm::vec2 pixelOffset() const { return offset_; }
    void setPixelOffset(glm::vec2 offset) { offset_ = offset; }

    // Where the anchor point lands in screen pixels, drawn by the camera (whole screen if null).
    glm::vec2 anchorPoint(const Camera* camera = nullptr) const {
        return placeInPixels(camera) + offset_;
    }

    // The animated alpha is the colour's alpha, 0 to 1.
    float animatedAlpha() const override { return color_.a; }
    void setAnimatedAlpha(float alpha) override;

private:
    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 0;
    glm::vec4 color_{1, 1, 1, 1};
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    glm::vec2 offset_{0};
};

}  // namespace engine
