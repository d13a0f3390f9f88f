/*
 * Exercises four small widgets: one scales an inset to the screen, one hides items that leave it,
 * one picks a font size class from its height, and one creates a screen from a template. Tests
 * build their objects in code, run frames where the widget works frame by frame, and read the
 * public state back. Screen size, templates, log and resource counters are static state reached
 * from anywhere. That is why the Creator fixture clears its templates after each test and the
 * counters are compared by difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/templates.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/text_label.hpp"
#include "widgets/font_select.hpp"
#include "widgets/gui_testure_scale.hpp"
#include "widgets/ui_creator.hpp"
#include "widgets/ui_hide_switcher.hpp"
#include "widgets_fixture.hpp"

namespace {

class SmallWidgets : public widgets_test::WidgetsTest {};

TEST_F(SmallWidgets, AScaledImageIsMeasuredAndGrownOnceToTheScreen) {
    // Insets are laid out for 800 x 480, so this size gives factors of 1600 / 800 = 2 across and
    // 720 / 480 = 1.5 up: {10, 20, 100, 50} becomes {20, 30, 200, 75}. The size has to be set
    // before the component is added, because the scaling is already done when addComponent
    // returns.
    useScreen(1600, 720);
    auto& texture = picture("image", {0.1f, 0.1f}, {10, 20, 100, 50});
    texture.gameObject().addComponent<GUITestureScale>();
    EXPECT_TRUE(GlobalDefine::initPara);
    EXPECT_EQ(texture.pixelInset(), (engine::Rect{20, 30, 200, 75}));
    // Further frames must not multiply the inset again; a second pass would give a width of 400.
    frames(3);
    EXPECT_EQ(texture.pixelInset(), (engine::Rect{20, 30, 200, 75}));

    // An object without a screen texture is left alone.
    engine::GameObject::create("empty").addComponent<GUITestureScale>();
}

TEST_F(SmallWidgets, ACulledItemLeavesAtOnceToTheRightButHalfAScreenLateToTheLeft) {
    // An 80 x 48 texture on 800 x 480: a tenth of the screen each way.
    auto& texture = picture("item", {0.5f, 0.5f}, {0, 0, 80, 48});
    auto& culling = texture.gameObject().addComponent<UIHideSwitcher>();
    // The size is measured from the inset by the first frame: 80 / 800 and 48 / 480 are both 0.1.
    frames(1);
    EXPECT_TRUE(culling.isTextureItSelf);
    EXPECT_FLOAT_EQ(culling.relativeWidthHeight.x, 0.1f);
    EXPECT_FLOAT_EQ(culling.relativeWidthHeight.y, 0.1f);
    struct Case {
        glm::vec2 place;
        bool shown;
    };
    // The shown range on each axis runs from -(0.5 + 0.1) = -0.6 to 1.0, both ends included. The
    // last case returns to the middle after a hidden one, so it also proves that a culled texture
    // comes back.
    for (const Case& c :
         {Case{{1.0f, 0.5f}, true}, Case{{1.01f, 0.5f}, false}, Case{{0.5f, 1.01f}, false},
          Case{{-0.6f, 0.5f}, true}, Case{{-0.61f, 0.5f}, false}, Case{{0.5f, -0.6f}, true},
          Case{{0.5f, -0.61f}, false}, Case{{0.5f, 0.5f}, true}}) {
        texture.transform().setPosition({c.place, 1});
        frames(1);
        EXPECT_EQ(texture.enabled(), c.shown) << c.place.x << ", " << c.place.y;
    }
}

TEST_F(SmallWidgets, ACameraSizesTheMarginsOfItsItems) {
    auto& camera = engine::GameObject::create("list").addComponent<engine::Camera>();
    camera.setRect({0, 0, 0.5f, 0.5f});
    auto& texture = picture("item", {0.5f, 0.5f}, {0, 0, 80, 48});
    auto& culling = texture.gameObject().addComponent<UIHideSwitcher>();
    // The camera covers half the screen each way, so the same texture takes up twice the share of
    // it: 80 / (800 * 0.5) = 0.2 and 48 / (480 * 0.5) = 0.2. It is assigned before the first
    // frame, which does the measuring.
    culling.renderCamera = engine::Ref<engine::Camera>(camera);
    frames(1);
    EXPECT_FLOAT_EQ(culling.relativeWidthHeight.x, 0.2f);
    EXPECT_FLOAT_EQ(culling.relativeWidthHeight.y, 0.2f);
}

TEST_F(SmallWidgets, ACulledListItemDeactivatesItsChildrenButKeepsWatching) {
    engine::GameObject& item = engine::GameObject::create("item");
    auto& child = picture("face", {0.5f, 0.5f}, {0, 0, 80, 48}, &item);
    engine::GameObject& label = engine::GameObject::create("label", &item);
    auto& culling = item.addComponent<UIHideSwitcher>();
    // The item has no texture of its own, so the position of this child decides for the whole
    // item.
    culling.mainChildTexture = engine::Ref<engine::ScreenTexture>(child);
    frames(1);
    EXPECT_FALSE(culling.isTextureItSelf);

    // 1.2 is past the right limit of 1.0. The label goes too, although it was not moved, while the
    // item stays active: its component has to keep getting frames to notice the return.
    child.transform().setPosition({1.2f, 0.5f, 1});
    frames(1);
    EXPECT_FALSE(child.gameObject().activeSelf());
    EXPECT_FALSE(label.activeSelf());
    EXPECT_TRUE(item.activeInHierarchy());

    child.transform().setPosition({0.9f, 0.5f, 1});
    frames(1);
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(label.activeInHierarchy());
}

TEST_F(SmallWidgets, WithoutATextureToWatchNothingIsCulled) {
    engine::GameObject& item = engine::GameObject::create("item");
    engine::GameObject& child = engine::GameObject::create("child", &item);
    // Far outside the limits on both axes, so the child could stay active only because there is no
    // texture to judge by.
    item.transform().setPosition({5, 5, 0});
    item.addComponent<UIHideSwitcher>();
    frames(2);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(SmallWidgets, TheFontSizeClassFollowsTheScreenHeight) {
    engine::GameObject& object = engine::GameObject::create("text");
    object.addComponent<engine::TextLabel>();
    auto& font = object.addComponent<FontSelect>();
    struct Case {
        int height, size;
    };
    // The heights sit on both sides of each boundary. 300, 400 and 590 already belong to the
    // larger class, but 1000 still belongs to the lower one, and the top class starts at 1001.
    for (const Case& c :
         {Case{299, FontSelect::FONT_MINI}, Case{300, FontSelect::FONT_SMALL},
          Case{399, FontSelect::FONT_SMALL}, Case{400, FontSelect::FONT_MIDDLE},
          Case{589, FontSelect::FONT_MIDDLE}, Case{590, FontSelect::FONT_LARGE},
          Case{1000, FontSelect::FONT_LARGE}, Case{1001, FontSelect::FONT_VERY_LARGE}}) {
        engine::Screen::set(800, c.height, 0);
        font.setFontSize();
        EXPECT_EQ(font.textSize, c.size) << c.height;
    }

    font.heightList = {400, 700};
    // The extended size is the number of listed heights that the screen reaches: 699 reaches 400
    // but not 700 and gives 1, while 700 reaches both and gives 2.
    for (const Case& c : {Case{399, 0}, Case{400, 1}, Case{699, 1}, Case{700, 2}}) {
        engine::Screen::set(800, c.height, 0);
        font.setFontSizeExtend();
        EXPECT_EQ(font.textSize, c.size) << c.height;
    }
    // The absence of the warning has to be checked before the mismatch below puts it in the log.
    EXPECT_FALSE(engine::Log::contains(engine::LogLevel::Warning, "fonts size"));
    // Two bounds split the heights into three classes, 0 to 2, so two fonts do not fit the list.
    font.fonts.resize(2);
    font.setFontSizeExtend();
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning,
                                      "!!!!!!!!!!!!! fonts size can't mathc heightList"));
}

TEST_F(SmallWidgets, TheLabelsTextReachesItsShadowAndItsColourOnlyWhenControlled) {
    engine::GameObject& object = engine::GameObject::create("text");
    auto& label = object.addComponent<engine::TextLabel>();
    auto& shadow = engine::GameObject::create("shadow").addComponent<engine::TextLabel>();
    auto& font = object.addComponent<FontSelect>();
    font.txtShadow = engine::Ref<engine::TextLabel>(shadow);
    font.setText("40 - 15");
    EXPECT_EQ(label.text(), "40 - 15");
    EXPECT_EQ(shadow.text(), "40 - 15");
    font.setEnable(false);
    EXPECT_FALSE(label.enabled());
    EXPECT_FALSE(shadow.enabled());

    // With isSetColer still off the call is ignored and the label keeps its white.
    font.setColor({1, 0, 0, 1});
    EXPECT_EQ(label.color(), glm::vec4(1, 1, 1, 1));
    font.isSetColer = true;
    font.setColor({1, 0, 0, 1});
    EXPECT_EQ(label.color(), glm::vec4(1, 0, 0, 1));

    // While animated, a colour written by a clip reaches the label every frame.
    font.fontColor = {0, 1, 0, 0.5f};
    // Without an animation running, a frame leaves the red from setColor in place and fontColor
    // has no effect yet.
    frames(1);
    EXPECT_EQ(label.color(), glm::vec4(1, 0, 0, 1));
    font.startAnimation();
    frames(1);
    EXPECT_EQ(label.color(), glm::vec4(0, 1, 0, 0.5f));

    // The shadow is optional: setText must still write the label when the reference is empty.
    font.txtShadow.reset();
    font.setText("game");
    EXPECT_EQ(label.text(), "game");
}

TEST_F(SmallWidgets, AControlledLabelTakesItsColourWhenItWakes) {
    engine::GameObject& parent = engine::GameObject::create("screen");
    // The inactive parent holds back the wake of the components added below it, so the fields can
    // be filled in first. The colour is then expected as soon as the parent is activated, with no
    // frame in between.
    parent.setActive(false);
    engine::GameObject& object = engine::GameObject::create("text", &parent);
    auto& label = object.addComponent<engine::TextLabel>();
    auto& font = object.addComponent<FontSelect>();
    font.isSetColer = true;
    font.fontColor = {0.2f, 0.4f, 0.6f, 1};
    parent.setActive(true);
    EXPECT_EQ(label.color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

class Creator : public SmallWidgets {
protected:
    void SetUp() override {
        SmallWidgets::SetUp();
        engine::Templates::add("UI/TestScreen", [](engine::GameObject& root) {
            engine::GameObject::create("button", &root);
        });
        // This template destroys its own root while it is being built, which leaves createUI with
        // nothing to return.
        engine::Templates::add(
            "UI/Broken", [](engine::GameObject& root) { engine::GameObject::destroy(&root); });
    }
    void TearDown() override {
        engine::Templates::clear();
        SmallWidgets::TearDown();
    }
};

TEST_F(Creator, MakesTheScreenUnderItsParentAndDestroysItWithTheUnusedResources) {
    engine::GameObject& parent = engine::GameObject::create("UI_Root");
    UICreator creator;
    engine::GameObject* screen = creator.createUI(&parent, "UI/TestScreen");
    ASSERT_NE(screen, nullptr);
    // The clone is named after the last part of the template path, with "(Clone)" added.
    EXPECT_EQ(screen->name(), "TestScreen(Clone)");
    EXPECT_EQ(screen->parent(), &parent);
    EXPECT_EQ(creator.ojUI.get(), screen);
    creator.willDestroy(false);
    EXPECT_TRUE(creator.willDestroy());

    const int unloads = engine::Resources::unloadCount();
    const int collects = engine::Resources::collectCount();
    // A Ref turns false once its object is destroyed, which the raw pointer could not tell.
    engine::Ref<engine::GameObject> made(screen);
    creator.desdroyUI();
    frames(1);
    EXPECT_FALSE(made);
    EXPECT_FALSE(creator.ojUI);
    EXPECT_EQ(engine::Resources::unloadCount(), unloads + 1);
    EXPECT_EQ(engine::Resources::collectCount(), collects + 1);
}

TEST_F(Creator, ASecondScreenIsMadeWithoutDestroyingTheFirst) {
    UICreator creator;
    engine::Ref<engine::GameObject> first(creator.createUI(nullptr, "UI/TestScreen"));
    engine::GameObject* second = creator.createUI(nullptr, "UI/TestScreen");
    // The creator remembers one screen in ojUI, so after the second createUI the first is out of
    // its reach and survives this call.
    creator.desdroyUI();
    frames(1);
    EXPECT_TRUE(first);
    EXPECT_NE(first.get(), second);
}

TEST_F(Creator, AMissingOrEmptyTemplateGivesNothingAndAWarning) {
    engine::GameObject& parent = engine::GameObject::create("UI_Root");
    UICreator creator;
    EXPECT_EQ(creator.createUI(&parent, "UI/Nowhere"), nullptr);
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "UI/Nowhere"));
    EXPECT_FALSE(creator.ojUI);

    EXPECT_EQ(creator.createUI(parent.transform(), "UI/Broken"), nullptr);
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "create UI_Root UI failed"));
    EXPECT_FALSE(creator.ojUI);
    // With ojUI empty this has nothing to destroy and must simply return.
    creator.desdroyUI();
}

}  // namespace
