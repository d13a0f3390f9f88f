/*
 * Drives a sliding switch whose stored setting flips at the release of a touch, while the knob and
 * the labels catch up over the following frames. update passes the first touch to handleTouch,
 * which steps currentState along; toggle saves the new value and sets runRight and runTrigger, and
 * glide reads these until the knob is at its end. Init places everything at once and needs
 * currentType to be set before it.
 */
#include "widgets/ui_move_the_button.hpp"

#include <glm/glm.hpp>

#include "data/game_data.hpp"
#include "data/global_define.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/screen/screen.hpp"
#include "services/audio_controller_ui.hpp"

namespace {

// Movements shorter than this (inches) are a trembling finger, not a drag.
constexpr float kDragThreshold = 0.001f;

}  // namespace

void UI_MoveTheButton::Init() {
    bool on = false;
    switch (currentType) {
        case buttonType::TheSound:
            on = GameData::readSound();
            break;
        case buttonType::TheMusic:
            on = GameData::readMusic();
            break;
        case buttonType::TheBreak:
            on = GameData::readIsTieBreak();
            break;
        case buttonType::NULL_:
            return;
    }
    setKnobX(on ? maxXvalue : minXvalue);
    showEnd(on);
}

void UI_MoveTheButton::update() {
    // The switch stays idle until it is enabled and has both its knob and its touch area; this
    // check is also what lets drag and glide use guiTextureDes without testing it.
    if (!inputEnable || !guiTextureDes || !guiMyButton) return;
    // The touch comes first, so that a release starts the glide in the same frame.
    if (engine::Input::touchCount() > 0) handleTouch();
    if (runTrigger) glide();
}

void UI_MoveTheButton::onDisable() {
    // A touch whose end this switch will never see must not be finished by the next one.
    currentState = buttonState::NULL_;
}

void UI_MoveTheButton::handleTouch() {
    const engine::Touch touch = engine::Input::getTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (guiMyButton->hitTest(touch.position)) currentState = buttonState::TouchBegin;
            break;
        case engine::TouchPhase::Moved:
            // The first movement only promotes TouchBegin to TouchMove and its distance is
            // dropped; the knob follows from the second one on.
            if (currentState == buttonState::TouchMove)
                drag(touch.deltaPosition);
            else if (currentState == buttonState::TouchBegin)
                currentState = buttonState::TouchMove;
            break;
        case engine::TouchPhase::Ended:
            if (currentState != buttonState::NULL_) toggle();
            break;
        case engine::TouchPhase::Cancelled:
            // Forgotten, so that the next touch, wherever it begins, does not flip the setting.
            currentState = buttonState::NULL_;
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void UI_MoveTheButton::drag(glm::vec2 movement) {
    if (glm::length(movement) / GlobalDefine::GetDPI() <= kDragThreshold) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0) return;
    // The knob covers twice the finger's share of the screen: 20 pixels on an 800 pixel wide
    // screen move it by 2 * 20 / 800 = 0.05.
    const float x = guiTextureDes->transform().position().x + 2 * (movement.x / width);
    setKnobX(glm::clamp(x, minXvalue, maxXvalue));
}

void UI_MoveTheButton::toggle() {
    currentState = buttonState::TouchEnd;
    runTrigger = true;
    AudioControllerUI* menu = AudioControllerUI::instance.get();
    switch (currentType) {
        case buttonType::TheSound:
            // The new value is the opposite of the stored one, wherever the knob was dragged; it
            // is saved as 1 or -1 even when there is no menu audio to tell.
            runRight = !GameData::readSound();
            GameData::saveSound(runRight ? 1 : -1);
            if (menu) runRight ? menu->TurnOnEffect() : menu->TurnOffEffect();
            break;
        case buttonType::TheMusic:
            runRight = !GameData::readMusic();
            GameData::saveMusic(runRight ? 1 : -1);
            if (menu && runRight) {
                menu->TurnOnMusic();
                menu->PlaySound(AudioNameUI::MainMenu);
            } else if (menu) {
                menu->TurnOffMusic();
            }
            break;
        case buttonType::TheBreak:
            runRight = !GameData::readIsTieBreak();
            GameData::saveIsTieBreak(runRight ? 1 : -1);
            break;
        case buttonType::NULL_:
            break;
    }
    runToDes = runRight ? maxXvalue : minXvalue;
    currentState = buttonState::NULL_;
}

void UI_MoveTheButton::glide() {
    const float x = guiTextureDes->transform().position().x +
                    (runRight ? runSpeed : -runSpeed) * engine::Time::deltaTime();
    // At the default speed and ends, a 60 Hz frame moves 0.025, so the sixth step from 0.673 would
    // reach 0.823; it is set to 0.8 instead, and only then do the labels change.
    if (runRight && x > maxXvalue) {
        setKnobX(maxXvalue);
        runTrigger = false;
        showEnd(true);
    } else if (!runRight && x < minXvalue) {
        setKnobX(minXvalue);
        runTrigger = false;
        showEnd(false);
    } else {
        setKnobX(x);
    }
}

void UI_MoveTheButton::setKnobX(float x) {
    if (!guiTextureDes) return;
    engine::Transform& knob = guiTextureDes->transform();
    glm::vec3 p = knob.position();
    p.x = x;
    knob.setPosition(p);
}

void UI_MoveTheButton::showEnd(bool on) {
    if (guiOn) guiOn->setEnabled(on);
    if (guiOff) guiOff->setEnabled(!on);
}
