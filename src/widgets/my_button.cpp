/*
 * Runs a button from input to look. Each update hands the frame to button_input, which asks
 * isInside() and calls changeState(); that records the state, plays the press sound and lets
 * applyLook() make the change that button_actived_type selects. The looks depend on the insets and
 * texture recorded by init(), so start(), show() and changeState() all call it and whichever comes
 * first does the work.
 */
#include "widgets/my_button.hpp"

#include "data/global_define.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "widgets/button_input.hpp"
#include "widgets/button_setup.hpp"
#include "widgets/button_sounds.hpp"

void MyButton::start() {
    init();
}

void MyButton::update() {
    // Returning here leaves isTouchEnter and isClicked as they were when the button was disabled.
    if (button_state == ButtonState::DISABLE) return;
    button_input::handleFrame(*this, ButtonState::NORMAL, ButtonState::ACTIVED);
}

void MyButton::show() {
    gameObject().setActiveRecursively(true);
    init();
}

void MyButton::hide() {
    gameObject().setActiveRecursively(false);
}

void MyButton::init() {
    button_setup::init(*this);
}

bool MyButton::isInside(glm::vec2 point) const {
    const glm::vec3 place = transform().position();
    glm::vec2 corner{place.x, place.y};
    // The position is a fraction of the viewport, which the camera's rectangle turns into a
    // fraction of the screen. With a viewport starting at 0.5 and 0.5 wide, a position of 0.5
    // gives 0.75, or pixel 600 on a screen 800 wide.
    if (renderCamera) {
        const engine::Rect viewport = renderCamera->rect();
        corner = {viewport.x + place.x * viewport.width, viewport.y + place.y * viewport.height};
    }
    const glm::vec2 lower = corner * glm::vec2(engine::Screen::width(), engine::Screen::height());
    // The size is that of the normal inset, so the pressed look's offset does not move the hit
    // area.
    const glm::vec2 upper = lower + glm::vec2(normalPixelInset.width, normalPixelInset.height);
    return lower.x <= point.x && point.x <= upper.x && lower.y <= point.y && point.y <= upper.y;
}

void MyButton::changeState(ButtonState state) {
    init();
    // A held press asks for the same state frame after frame; this keeps sound and look to once
    // per change. Sliding out and back in makes two changes, so the press sounds again.
    if (state == button_state) return;
    button_state = state;
    if (state == ButtonState::ACTIVED && isPressSound) playPressSound();
    applyLook(state);
}

void MyButton::playPressSound() const {
    switch (buttonVoice) {
        case ButtonVoice::MainButtonVoice:
            button_sounds::menuOnly(AudioNameUI::MainMenu_Button);
            break;
        case ButtonVoice::ButtonPress:
            button_sounds::click();
            break;
        case ButtonVoice::Coin:
            button_sounds::menuOnly(AudioNameUI::Coin);
            break;
        case ButtonVoice::BuyPorps:
            button_sounds::buyProps();
            break;
        case ButtonVoice::NONE:
            break;
    }
    // Every press clicks; with the ButtonPress voice this restarts the click just requested.
    button_sounds::click();
}

void MyButton::applyNormalLook(engine::ScreenTexture& texture, bool restoreTexture) {
    // CHANGE_SCALE passes false, so a texture set from elsewhere survives the return to normal.
    if (restoreTexture) texture.setTexture(normalTexture);
    transform().setLocalScale(normalScale);
    texture.setColor(normalColor);
    texture.setPixelInset(normalPixelInset);
}

void MyButton::applyLook(ButtonState state) {
    using Type = ButtonActiveType;
    // EXTEND leaves the look to the callbacks and returns even when none is set, so texture and
    // scale stay untouched.
    if (button_actived_type == Type::EXTEND) {
        const Callback& method = state == ButtonState::NORMAL    ? normalMethod
                                 : state == ButtonState::ACTIVED ? activedMethod
                                                                 : disableMethod;
        if (method) method(id);
        return;
    }
    auto* animation = getComponent<engine::Animation>();
    // An animated press ends before the texture part, so the pressed inset is not applied. The
    // return to normal stops the clip and goes on to restore scale, colour and inset.
    if (state == ButtonState::ACTIVED && button_actived_type == Type::ANIMATED) {
        if (animation) animation->play();
        return;
    }
    if (state == ButtonState::NORMAL && button_actived_type == Type::ANIMATED && animation)
        animation->stop();
    auto* texture = getComponent<engine::ScreenTexture>();
    if (!texture) return;
    switch (state) {
        case ButtonState::NORMAL:
            if (button_actived_type == Type::NONE) break;
            applyNormalLook(*texture, button_actived_type != Type::CHANGE_SCALE);
            break;
        case ButtonState::ACTIVED:
            if (button_actived_type == Type::CHANGE_SCALE) transform().setLocalScale(activedScale);
            if (button_actived_type == Type::CHANGE_COLOR) texture->setColor(activedColor);
            if (button_actived_type == Type::CHANGE_TEXTURE) texture->setTexture(activedTexture);
            texture->setPixelInset(activedPixelInset);
            break;
        // The disabled look borrows the pressed colour or texture but writes no inset.
        case ButtonState::DISABLE:
            if (button_actived_type == Type::CHANGE_COLOR) texture->setColor(activedColor);
            if (button_actived_type == Type::CHANGE_TEXTURE) texture->setTexture(activedTexture);
            break;
    }
}
