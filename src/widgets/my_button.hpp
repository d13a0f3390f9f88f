#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/texture.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/color.hpp"
#include "platform/screen/rect.hpp"

namespace engine {
class ScreenTexture;
}

// The button of every screen, on an object with a screen texture. A press that begins inside
// gives the pressed look and the press sound; its release inside sets `isClicked`, which the
// owning screen polls every frame and clears. Owning screens enable and disable it by writing
// `button_state`; such a write changes no look.
class MyButton final : public engine::Component {
public:
    enum class ButtonState { NORMAL = 0, DISABLE = 1, ACTIVED = 2 };
    // The pressed look.
    enum class ButtonActiveType {
        NONE = 0,
        CHANGE_SCALE = 1,
        CHANGE_COLOR = 2,
        CHANGE_TEXTURE = 3,
        ANIMATED = 4,
        EXTEND = 5,
    };
    // The extra press sound.
    enum class ButtonVoice {
        NONE = 0,
        MainButtonVoice = 1,
        ButtonPress = 2,
        Coin = 3,
        BuyPorps = 4
    };
    using Callback = std::function<void(int id)>;

    ButtonVoice buttonVoice = ButtonVoice::ButtonPress;
    ButtonState button_state = ButtonState::NORMAL;
    ButtonActiveType button_actived_type = ButtonActiveType::CHANGE_TEXTURE;
    engine::Texture normalTexture;
    engine::Texture activedTexture;
    glm::vec3 activedScale{0.01f, 0.01f, 0};
    engine::Color32 activedColor{64, 64, 64, 128};
    engine::Color32 normalColor{128, 128, 128, 128};
    // Pixels by which the pressed look raises the texture; not scaled to the screen.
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

    // Scales the texture's inset to the screen and records the looks; once per button.
    void init();
    // The hit rectangle: the inset's size from the object's place, all four edges inside.
    bool isInside(glm::vec2 point) const;
    void changeState(ButtonState state);

private:
    void applyLook(ButtonState state);
    void applyNormalLook(engine::ScreenTexture& texture, bool restoreTexture);
    void playPressSound() const;
};
