#pragma once

#include <glm/vec2.hpp>

#include "data/global_define.hpp"
#include "platform/screen/screen_texture.hpp"

// The set-up that both screen buttons share, once: the screen is measured first (start, show
// or a state change may come first, and an unmeasured screen would leave a zero size), then the
// texture's inset is scaled to the screen and the normal and pressed looks are recorded.
namespace button_setup {

template <class Button>
void init(Button& button) {
    if (button.isInit) return;
    if (!GlobalDefine::initPara) GlobalDefine::Init();
    if (auto* texture = button.template getComponent<engine::ScreenTexture>()) {
        const glm::vec2 scale = GlobalDefine::screenScale;
        const engine::Rect inset = texture->pixelInset();
        button.normalPixelInset = {inset.x * scale.x, inset.y * scale.y, inset.width * scale.x,
                                   inset.height * scale.y};
        texture->setPixelInset(button.normalPixelInset);
        button.normalTexture = texture->texture();
    }
    button.activedPixelInset = button.normalPixelInset;
    button.activedPixelInset.y += button.offset;
    button.id = Button::idCount++;
    button.isInit = true;
}

}  // namespace button_setup
