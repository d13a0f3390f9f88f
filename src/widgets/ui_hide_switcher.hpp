#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen_texture.hpp"

// Culls a list item that has scrolled off the screen: its own texture is disabled, or, when it
// watches a child's texture, its children are deactivated while the item itself stays active so
// that the test goes on.
class UIHideSwitcher final : public engine::Component {
public:
    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<engine::ScreenTexture> mainChildTexture;
    // The texture's inset width and height as fractions of the screen or camera size.
    glm::vec2 relativeWidthHeight{0, 0};
    bool isTextureItSelf = false;

    void start() override;
    void update() override;

    bool isInScreen() const;

private:
    bool watching_ = false;
};
