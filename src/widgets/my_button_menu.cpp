/*
 * Drives a button through the same input and set-up templates as MyButton: update() feeds in the
 * frame, changeState() filters out repeats and applyLook() writes the result. Texture changes go
 * to relativeGUI by way of showCompanion(), while inset and colour go to the object's own texture
 * and scale to its transform.
 */
#include "widgets/my_button_menu.hpp"

#include "data/global_define.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "widgets/button_input.hpp"
#include "widgets/button_setup.hpp"
#include "widgets/button_sounds.hpp"

void MyButton_Menu::start() {
    init();
}

void MyButton_Menu::update() {
    if (button_state == ButtonState::DISABLE) return;
    button_input::handleFrame(*this, ButtonState::NORMAL, ButtonState::ACTIVED);
}

void MyButton_Menu::show() {
    gameObject().setActiveRecursively(true);
    init();
}

void MyButton_Menu::hide() {
    gameObject().setActiveRecursively(false);
}

void MyButton_Menu::init() {
    button_setup::init(*this);
}

bool MyButton_Menu::isInside(glm::vec2 point) const {
    const auto* texture = getComponent<engine::ScreenTexture>();
    // Without a texture no point is inside, so no press can begin. As the drawn rectangle is
    // tested, a pressed inset raised by the offset moves the hit area with it, unlike in MyButton.
    return texture && texture->hitTest(point, renderCamera.get());
}

void MyButton_Menu::changeState(ButtonState state) {
    init();
    // A state written straight into button_state counts as current, so asking for that same state
    // afterwards changes no look.
    if (state == button_state) return;
    button_state = state;
    // Its only voice is the main-menu button's, which plays nothing.
    if (state == ButtonState::ACTIVED && isPressSound)
        button_sounds::menuOnly(AudioNameUI::MainMenu_Button);
    applyLook(state);
}

void MyButton_Menu::showCompanion(std::size_t index) {
    // An absent companion or a list too short for the index leaves the shown texture alone.
    if (relativeGUI && index < buttonTexture.size()) relativeGUI->setTexture(buttonTexture[index]);
}

void MyButton_Menu::applyLook(ButtonState state) {
    using Type = ButtonActiveType;
    // EXTEND ends here with or without a callback, before the companion is touched.
    if (button_actived_type == Type::EXTEND) {
        const Callback& method = state == ButtonState::NORMAL    ? normalMethod
                                 : state == ButtonState::ACTIVED ? activedMethod
                                                                 : disableMethod;
        if (method) method(id);
        return;
    }
    auto* animation = getComponent<engine::Animation>();
    if (state == ButtonState::ACTIVED && button_actived_type == Type::ANIMATED) {
        if (animation) animation->play();
        return;
    }
    if (state == ButtonState::NORMAL && button_actived_type == Type::ANIMATED && animation)
        animation->stop();
    // The pressed and disabled looks share image 1. This stands ahead of the check for the
    // object's own texture, so the companion changes without one.
    if (button_actived_type == Type::CHANGE_TEXTURE && state != ButtonState::NORMAL)
        showCompanion(1);
    auto* texture = getComponent<engine::ScreenTexture>();
    if (!texture) return;
    switch (state) {
        case ButtonState::NORMAL:
            if (button_actived_type == Type::NONE) break;
            // Scale, colour and animated buttons come through here as well, so their companion
            // also goes back to image 0.
            showCompanion(0);
            transform().setLocalScale(normalScale);
            texture->setColor(normalColor);
            texture->setPixelInset(normalPixelInset);
            break;
        case ButtonState::ACTIVED:
            if (button_actived_type == Type::CHANGE_SCALE) transform().setLocalScale(activedScale);
            if (button_actived_type == Type::CHANGE_COLOR) texture->setColor(activedColor);
            texture->setPixelInset(activedPixelInset);
            break;
        // No inset is written, so the one from the preceding state stays in place.
        case ButtonState::DISABLE:
            if (button_actived_type == Type::CHANGE_COLOR) texture->setColor(activedColor);
            break;
    }
}
