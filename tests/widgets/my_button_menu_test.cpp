/*
 * Checks where the menu button differs from MyButton: its hit test follows the drawn rectangle,
 * its texture look appears on a companion object, and a press makes no sound. Each test builds the
 * button and its companion with build(), then feeds touches or sets the state directly.
 */
#include <gtest/gtest.h>

#include "platform/screen/camera.hpp"
#include "widgets/my_button_menu.hpp"
#include "widgets_fixture.hpp"

namespace {

using State = MyButton_Menu::ButtonState;

class MenuButton : public widgets_test::WidgetsTest {
protected:
    // A menu button at (0.25, 0.5) with the inset (10, 0, 100, 50): drawn over (210..310,
    // 240..290), with a companion texture for its look.
    MyButton_Menu& build() {
        auto& texture = picture("button", {0.25f, 0.5f}, {10, 0, 100, 50});
        auto& b = texture.gameObject().addComponent<MyButton_Menu>();
        companion_ = &picture("companion", {0.6f, 0.1f}, {0, 0, 20, 20});
        b.relativeGUI = engine::Ref<engine::ScreenTexture>(companion_);
        b.buttonTexture = {engine::Texture("Texture/off"), engine::Texture("Texture/on")};
        return b;
    }
    engine::ScreenTexture* companion_ = nullptr;
};

TEST_F(MenuButton, ItsHitTestIsTheDrawnRectangleWithoutTheUpperAndRightEdges) {
    MyButton_Menu& b = build();
    frames(1);
    // The lower left corner belongs to the button, while x = 310 and y = 290 are already outside.
    EXPECT_TRUE(b.isInside({210, 240}));
    EXPECT_TRUE(b.isInside({309.5f, 289.5f}));
    EXPECT_FALSE(b.isInside({310, 260}));
    EXPECT_FALSE(b.isInside({250, 290}));
    EXPECT_FALSE(b.isInside({205, 260}));  // the inset's offset counts here

    auto& camera = engine::GameObject::create("list").addComponent<engine::Camera>();
    camera.setRect({0.5f, 0.5f, 0.5f, 0.5f});
    b.renderCamera = engine::Ref<engine::Camera>(camera);
    // The viewport starts at (400, 240) and is 400 x 240. The button's place adds (100, 120) and
    // the inset 10 more in x, so (510, 360) is the lower left corner.
    EXPECT_TRUE(b.isInside({400 + 100 + 10, 240 + 120}));
    EXPECT_FALSE(b.isInside({250, 260}));
}

TEST_F(MenuButton, ItsTextureLookShowsOnTheCompanionAndItPressesSilently) {
    // Both players are present, so the empty log shows that the button asks neither of them.
    matchPlayer();
    menuPlayer();
    MyButton_Menu& b = build();
    auto& own = *b.getComponent<engine::ScreenTexture>();
    down({250, 260});
    EXPECT_EQ(b.button_state, State::ACTIVED);
    EXPECT_EQ(companion_->texture().path(), "Texture/on");
    EXPECT_EQ(own.texture().path(), "Texture/normal");
    EXPECT_TRUE(device().log().empty());
    up({250, 260});
    EXPECT_TRUE(b.isClicked);
    EXPECT_EQ(companion_->texture().path(), "Texture/off");

    // The disabled state shows the same second texture as the pressed one.
    b.changeState(State::DISABLE);
    EXPECT_EQ(companion_->texture().path(), "Texture/on");
    EXPECT_EQ(own.texture().path(), "Texture/normal");
}

TEST_F(MenuButton, AMissingCompanionOrTextureListIsSkipped) {
    MyButton_Menu& b = build();
    b.buttonTexture.clear();
    tap({250, 260});
    EXPECT_TRUE(b.isClicked);
    b.relativeGUI.reset();
    // Cleared by hand, as the flag would otherwise still be set from the first tap and prove
    // nothing.
    b.isClicked = false;
    tap({250, 260});
    EXPECT_TRUE(b.isClicked);
}

}  // namespace
