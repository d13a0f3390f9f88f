/*
 * Multiplies the texture's pixel inset, position and size alike, by the screen scale.
 */
#include "widgets/gui_testure_scale.hpp"

#include "data/global_define.hpp"
#include "platform/core/game_object.hpp"
#include "platform/screen/screen_texture.hpp"

void GUITestureScale::awake() {
    if (scaled_) return;
    // The product is written back to the inset it was read from: at scale 2, a second pass would
    // turn a width of 100 into 400.
    scaled_ = true;
    if (!GlobalDefine::initPara) GlobalDefine::Init();
    auto* texture = getComponent<engine::ScreenTexture>();
    if (!texture) return;
    const engine::Rect inset = texture->pixelInset();
    const float sx = GlobalDefine::screenScaleX;
    const float sy = GlobalDefine::screenScaleY;
    texture->setPixelInset({inset.x * sx, inset.y * sy, inset.width * sx, inset.height * sy});
}
