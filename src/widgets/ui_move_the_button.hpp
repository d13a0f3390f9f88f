#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/screen/rect.hpp"
#include "platform/screen/screen_texture.hpp"

// The sliding on/off switch of the settings screen (tie-break, music, sound). Every release of
// a touch that began on it toggles the stored setting, whatever the drag did, and the knob
// glides to the new end.
class UI_MoveTheButton final : public engine::Component {
public:
    enum class buttonState { NULL_ = 0, TouchBegin = 1, TouchMove = 2, TouchEnd = 3 };
    enum class buttonType { NULL_ = 0, TheBreak = 1, TheMusic = 2, TheSound = 3 };

    // Knob x (viewport units) of the on and off ends.
    float maxXvalue = 0.8f;
    float minXvalue = 0.673f;
    float runToDes = 0;
    // Viewport widths per second.
    float runSpeed = 1.5f;
    bool runTrigger = false;
    bool runRight = false;
    engine::Ref<engine::ScreenTexture> guiMyButton;    // the touch area
    engine::Ref<engine::ScreenTexture> guiTextureDes;  // the knob
    engine::Ref<engine::ScreenTexture> guiOn;
    engine::Ref<engine::ScreenTexture> guiOff;
    engine::Rect desRect;
    buttonState currentState = buttonState::NULL_;
    buttonType currentType = buttonType::NULL_;
    bool inputEnable = false;

    // Places the knob and the labels by the stored setting.
    void Init();
    void SetButtonEnable(bool enable) { inputEnable = enable; }

    void update() override;
    void onDisable() override;

private:
    void handleTouch();
    void drag(glm::vec2 movement);
    void toggle();
    void glide();
    void setKnobX(float x);
    void showEnd(bool on);
};
