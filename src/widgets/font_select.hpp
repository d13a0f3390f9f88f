#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/material.hpp"
#include "platform/screen/text_label.hpp"

// A text label with an optional shadow label that follows its text, and a font-size class
// chosen by the screen height.
class FontSelect final : public engine::Component {
public:
    static constexpr int MAX_FONTS_COUNT = 5;
    static constexpr int FONT_MINI = 0;
    static constexpr int FONT_SMALL = 1;
    static constexpr int FONT_MIDDLE = 2;
    static constexpr int FONT_LARGE = 3;
    static constexpr int FONT_VERY_LARGE = 4;

    // Font names by size class; an empty slot leaves the label's font alone.
    std::vector<std::string> fonts = std::vector<std::string>(MAX_FONTS_COUNT);
    engine::Ref<engine::TextLabel> txtShadow;
    std::vector<std::shared_ptr<engine::Material>> shadowMats;
    glm::vec4 fontColor{1, 1, 1, 1};
    bool isSetColer = false;
    int textSize = 0;
    bool isInAnimation = false;
    bool isExtend = false;
    // Screen-height limits of the extended size classes, ascending.
    std::vector<int> heightList;

    void awake() override;
    void update() override;

    void setText(std::string_view text);
    void setEnable(bool enable);
    void setActive(bool active);
    void setColor(const glm::vec4& color);
    void startAnimation() { isInAnimation = true; }
    void endAnimation() { isInAnimation = false; }
    void setFontSize();
    void setFontSizeExtend();

private:
    engine::TextLabel* label() const;
    void applyFont();
};
