/*
 * Checks where text labels sit on the screen, and that immediate-mode GUI commands live for one
 * frame. A label takes its place from the transform as screen fractions and adds a pixel offset;
 * the anchor then decides on which side of that point the text block lies. Label coordinates have
 * y going up, while GUI rectangles count down from the top and need converting.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/screen/gui.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/text_label.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class LabelsTest : public testing_support::EngineTest {};

TEST_F(LabelsTest, AnchorPointIsThePlaceMovedByThePixelOffset) {
    Screen::set(800, 480, 0);
    GameObject& o = GameObject::create("score");
    o.transform().setPosition({0.5f, 0.9f, 4});
    auto& label = o.addComponent<TextLabel>();
    label.setPixelOffset({-10, 6});
    // x is 0.5 × 800 - 10 = 390 and y is 0.9 × 480 + 6 = 438; the transform's z serves as the draw
    // order.
    EXPECT_EQ(label.anchorPoint(), glm::vec2(390, 0.9f * 480 + 6));
    EXPECT_FLOAT_EQ(label.drawOrder(), 4);
    EXPECT_EQ(label.drawnFontSize(), TextLabel::kDefaultFontSize);
    label.setFontSize(30);
    EXPECT_EQ(label.drawnFontSize(), 30);
}

TEST_F(LabelsTest, AnchorsPlaceTheTextBlock) {
    // The corner is the block's lower-left one. UpperLeft puts the block's top at the anchor, so
    // its corner is 100 - 20 = 80; UpperRight also moves it left by 40, to 60.
    struct Case {
        TextAnchor anchor;
        glm::vec2 corner;
    };
    // A 40 × 20 block anchored at (100, 100).
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 80}},   {TextAnchor::UpperRight, {60, 80}},
        {TextAnchor::MiddleCenter, {80, 90}}, {TextAnchor::LowerLeft, {100, 100}},
        {TextAnchor::LowerRight, {60, 100}},  {TextAnchor::MiddleLeft, {100, 90}}};
    for (const Case& c : cases)
        EXPECT_EQ(blockCorner({100, 100}, {40, 20}, c.anchor), c.corner)
            << static_cast<int>(c.anchor);
}

TEST_F(LabelsTest, AnimatedAlphaIsTheColoursAlpha) {
    GameObject& o = GameObject::create("banner");
    auto& label = o.addComponent<TextLabel>();
    label.setColor({1, 0.5f, 0, 1});
    label.setAnimatedAlpha(0.25f);
    EXPECT_EQ(label.color(), glm::vec4(1, 0.5f, 0, 0.25f));
    // Negative opacity is clamped to 0.
    label.setAnimatedAlpha(-2);
    EXPECT_FLOAT_EQ(label.animatedAlpha(), 0);
}

// Draws its frame counter through the label pass, as a frame-rate label does.
class CounterLabel : public Component {
public:
    int frames = 0;
    void onGUI() override { Gui::label({0, 0, 100, 100}, std::to_string(++frames)); }
};

TEST_F(LabelsTest, LabelPassCommandsLastOneFrame) {
    Screen::set(800, 480, 0);
    // Clears the command list at the start of each label step; without it three frames would leave
    // three commands.
    World::get().setLabelStepBegin([] { Gui::beginFrame(); });
    GameObject& o = GameObject::create("fps");
    o.addComponent<CounterLabel>();
    frames(3);
    ASSERT_EQ(Gui::commands().size(), 1u);
    EXPECT_EQ(Gui::commands()[0].text, "3");

    // GUI rectangles count from the top-left corner.
    Rect r = Gui::toScreen(Gui::commands()[0].rect);
    // The top edge is at 480 in screen terms, so a 100-pixel-high box has its lower edge at 480 -
    // 0 - 100 = 380.
    EXPECT_EQ(r, (Rect{0, 380, 100, 100}));
    EXPECT_EQ(Gui::fromScreen(r), Gui::commands()[0].rect);

    Gui::beginFrame();
    EXPECT_TRUE(Gui::commands().empty());
}

}  // namespace
