#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/texture.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/color.hpp"
#include "platform/screen/rect.hpp"
#include "platform/screen/screen_texture.hpp"
#include "widgets/my_button.hpp"

// The silent button variant of the menu scene's data: its texture look is shown on a companion
// screen texture, and its hit test is the rectangle the texture is drawn in.
class MyButton_Menu final : public engine::Component {
public:
    using ButtonState = MyButton::ButtonState;
    using ButtonActiveType = MyButton::ButtonActiveType;
    using Callback = MyButton::Callback;

    engine::Ref<engine::ScreenTexture> relativeGUI;
    // 0 the normal texture, 1 the pressed and disabled one, shown on `relativeGUI`.
    std::vector<engine::Texture> buttonTexture;
    ButtonState button_state = ButtonState::NORMAL;
    ButtonActiveType button_actived_type = ButtonActiveType::CHANGE_TEXTURE;
    engine::Texture normalTexture;
    glm::vec3 activedScale{0.01f, 0.01f, 0};
    engine::Color32 activedColor{64, 64, 64, 128};
    engine::Color32 normalColor{128, 128, 128, 128};
    float offset = 0;
    engine::Rect normalPixelInset;
    engine::Rect activedPixelInset;
    glm::vec3 normalScale{0, 0, 0};
    Callback normalMethod;
    Callback activedMethod;
    Callback disableMethod;
    static inline int idCount = 0;
    int id = 0;
    engine::Ref<engine::Camera> renderCamera;
    bool isTouchEnter = false;
    bool isClicked = false;
    bool isTwoTouch = false;
    bool isPressSound = true;
    bool isInit = false;

    void start() override;
    void update() override;

    void show();
    void hide();

    void init();
    // The drawn rectangle under the render camera; its upper and right edges lie outside.
    bool isInside(glm::vec2 point) const;
    void changeState(ButtonState state);

private:
    void applyLook(ButtonState state);
    void showCompanion(std::size_t index);
};
