#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/screen/rect.hpp"
#include "platform/screen/text_anchor.hpp"

namespace engine {

struct GuiStyle {
    int fontSize = 0;  // pixels; 0 for the labels' default size
    glm::vec4 color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;  // where in the rectangle the text sits
    std::string font = "DejaVuSans";
};

struct GuiCommand {
    enum class Kind { Label, Texture };
    Kind kind = Kind::Label;
    Rect rect;  // GUI coordinates: pixels from the top-left corner, y down
    std::string text;
    GuiStyle style;
    Texture texture;
    glm::vec4 tint{1, 1, 1, 1};
};

// The immediate-mode drawing of the label pass: components' onGUI hooks call these every
// frame, and the drawing shows this frame's commands on top of everything, in call order.
// Rectangles are in GUI coordinates, pixels from the screen's top-left corner with y growing
// downwards, as immediate-mode GUIs lay them out; (0, 0, 100, 100) is the top-left corner.
class Gui {
public:
    static void label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void drawTexture(const Rect& rect, const Texture& texture,
                            const glm::vec4& tint = {1, 1, 1, 1});

    // The engine clears the commands before each label pass.
    static void beginFrame();
    static const std::vector<GuiCommand>& commands();

    // A GUI rectangle in screen pixels from the bottom-left corner, and back.
    static Rect toScreen(const Rect& guiRect);
    static Rect fromScreen(const Rect& screenRect);
};

}  // namespace engine
