/*
 * Switches an item off while it is outside the screen and on again when it returns. start()
 * settles which texture is watched and records its size as a fraction of the screen; update() then
 * compares isInScreen() with the present state and acts only on a difference.
 */
#include "widgets/ui_hide_switcher.hpp"

#include <glm/glm.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/screen/screen.hpp"

void UIHideSwitcher::start() {
    if (!mainChildTexture) {
        mainChildTexture =
            engine::Ref<engine::ScreenTexture>(getComponent<engine::ScreenTexture>());
        // Only this fallback to the object's own texture sets the flag; an assigned texture is
        // treated as a child's.
        isTextureItSelf = true;
    }
    if (!mainChildTexture) return;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    if (renderCamera) {
        width = renderCamera->pixelWidth();
        height = renderCamera->pixelHeight();
    }
    const engine::Rect inset = mainChildTexture->pixelInset();
    // Positions are fractions too, so the size must match them: an inset 200 wide on a width of
    // 800 gives 0.25. A zero screen size gives 0 instead of a division by zero.
    relativeWidthHeight = {width > 0 ? inset.width / width : 0,
                           height > 0 ? inset.height / height : 0};
    watching_ = true;
}

// With a relative width of 0.25 and a scale of 0, the item counts as outside once x is above 1 or
// below -0.75.
bool UIHideSwitcher::isInScreen() const {
    if (!mainChildTexture) return false;
    const engine::Transform& t = mainChildTexture->transform();
    const glm::vec3 p = t.position();
    const glm::vec3 s = t.localScale();
    // Uneven margins: an item leaving to the right or the top goes at once, one leaving to the
    // left or the bottom only half a screen later.
    return !(p.x - s.x / 2 > 1 || p.y - s.y / 2 > 1 ||
             p.x + relativeWidthHeight.x + s.x / 2 < -0.5f ||
             p.y + relativeWidthHeight.y + s.y / 2 < -0.5f);
}

void UIHideSwitcher::update() {
    if (!watching_ || !mainChildTexture) return;
    const bool inScreen = isInScreen();
    if (isTextureItSelf) {
        // Only the texture component is switched; the object stays active, so update() can bring
        // it back.
        if (mainChildTexture->enabled() != inScreen) mainChildTexture->setEnabled(inScreen);
        return;
    }
    engine::GameObject& child = mainChildTexture->gameObject();
    if (inScreen && !child.activeSelf()) {
        // The whole object is activated, so children that were inactive for another reason come on
        // as well.
        gameObject().setActiveRecursively(true);
    } else if (!inScreen && child.activeSelf()) {
        // The children are switched off one by one because deactivating this object would also
        // stop the update() that has to notice their return.
        for (std::size_t i = 0; i < gameObject().childCount(); ++i)
            if (engine::GameObject* c = gameObject().child(i)) c->setActiveRecursively(false);
    }
}
