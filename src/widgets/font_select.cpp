/*
 * Passes text, enabling and font to the object's own label and to the shadow label, skipping
 * whichever is absent; colour goes to the own label alone. The two size methods turn the screen
 * height into the index textSize, which applyFont() then looks up in the font list.
 */
#include "widgets/font_select.hpp"

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/screen/screen.hpp"

engine::TextLabel* FontSelect::label() const {
    return getComponent<engine::TextLabel>();
}

void FontSelect::awake() {
    setColor(fontColor);
}

void FontSelect::update() {
    // A clip that animates the colour reaches the label this way.
    if (isInAnimation) setColor(fontColor);
}

void FontSelect::setText(std::string_view text) {
    if (auto* own = label()) own->setText(std::string(text));
    if (txtShadow) txtShadow->setText(std::string(text));
}

void FontSelect::setEnable(bool enable) {
    if (auto* own = label()) own->setEnabled(enable);
    if (txtShadow) txtShadow->setEnabled(enable);
}

void FontSelect::setActive(bool active) {
    gameObject().setActiveRecursively(active);
}

void FontSelect::setColor(const glm::vec4& color) {
    // Without isSetColer the call does nothing, so fontColor keeps its value too.
    if (!isSetColer) return;
    fontColor = color;
    if (auto* own = label()) own->setColor(color);
}

void FontSelect::setFontSize() {
    // Heights 300 to 399 give FONT_SMALL, 400 to 589 FONT_MIDDLE and 590 to 1000 FONT_LARGE; the
    // last bound is inclusive, unlike the others.
    const int height = engine::Screen::height();
    if (height < 300)
        textSize = FONT_MINI;
    else if (height < 400)
        textSize = FONT_SMALL;
    else if (height < 590)
        textSize = FONT_MIDDLE;
    else if (height <= 1000)
        textSize = FONT_LARGE;
    else
        textSize = FONT_VERY_LARGE;
    applyFont();
}

void FontSelect::setFontSizeExtend() {
    // Two limits split the heights into three classes, so one font more than limits is needed. The
    // warning does not stop the selection.
    if (fonts.size() < heightList.size() + 1)
        engine::Log::warning("!!!!!!!!!!!!! fonts size can't mathc heightList");
    const int height = engine::Screen::height();
    textSize = static_cast<int>(heightList.size());
    // The first limit above the height wins, which is why the list must ascend. With limits 320
    // and 480, a height of 320 gives class 1, and 480 keeps the default, class 2.
    for (std::size_t i = 0; i < heightList.size(); ++i) {
        if (heightList[i] > height) {
            textSize = static_cast<int>(i);
            break;
        }
    }
    applyFont();
}

void FontSelect::applyFont() {
    // An index outside the list leaves both labels' fonts as they were.
    if (textSize < 0 || static_cast<std::size_t>(textSize) >= fonts.size()) return;
    const std::string& font = fonts[static_cast<std::size_t>(textSize)];
    if (font.empty()) return;
    if (auto* own = label()) own->setFont(font);
    if (txtShadow) txtShadow->setFont(font);
}
