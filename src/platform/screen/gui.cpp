/*
 * Collects the label pass's drawing as commands in one list shared by the whole program. Drawing
 * calls append copies of their arguments, commands() exposes the list in call order, and
 * beginFrame empties it so that a frame does not repeat the last one.
 */
#include "platform/screen/gui.hpp"

#include "platform/screen/screen.hpp"

namespace engine {

namespace {
std::vector<GuiCommand>& list() {
    static std::vector<GuiCommand> commands;
    return commands;
}
}  // namespace

void Gui::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = rect;
    c.text = std::string(text);
    c.style = style;
    list().push_back(std::move(c));
}

void Gui::drawTexture(const Rect& rect, const Texture& texture, const glm::vec4& tint) {
    if (!texture) return;
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = rect;
    c.texture = texture;
    c.tint = tint;
    list().push_back(std::move(c));
}

void Gui::beginFrame() {
    list().clear();
}

const std::vector<GuiCommand>& Gui::commands() {
    return list();
}

// The flip undoes itself, so fromScreen can reuse it: on a screen 480 high, y 10 with height 100
// becomes 370, and 370 becomes 10 again.
Rect Gui::toScreen(const Rect& r) {
    return {r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height};
}

Rect Gui::fromScreen(const Rect& r) {
    return toScreen(r);
}

}  // namespace engine
