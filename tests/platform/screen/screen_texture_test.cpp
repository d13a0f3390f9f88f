/*
 * Checks how a screen texture's rectangle, hit area and colour are worked out. The transform's
 * position and scale are fractions of the screen, or of a camera's viewport when one is passed,
 * and the pixel inset is added on top. Hit tests depend on that rectangle, so they follow changes
 * of the inset. The colour uses 128 as full strength, both for tinting and for animated opacity.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class ScreenTextureTest : public testing_support::EngineTest {
protected:
    ScreenTexture& make(glm::vec3 place, glm::vec3 scale, Rect inset) {
        GameObject& o = GameObject::create("tex");
        o.transform().setPosition(place);
        o.transform().setLocalScale(scale);
        auto& t = o.addComponent<ScreenTexture>();
        t.setPixelInset(inset);
        return t;
    }
};

struct RectCase {
    const char* name;
    int width, height;
    glm::vec3 place, scale;
    Rect inset;
    Rect expected;
};

TEST_F(ScreenTextureTest, ScreenRectFollowsPlaceScaleAndInset) {
    // Corner and size each are fraction × screen + inset. In the second case x is 0.5 × 800 + 10 =
    // 410, y is 0.25 × 480 + 20 = 140, the width is 0.25 × 800 + 30 = 230 and the height is 0.5 ×
    // 480 + 40 = 280.
    const RectCase cases[] = {
        {"inset only",
         1600,
         960,
         {0.25f, 0.5f, 0},
         {0, 0, 0},
         {0, 0, 100, 50},
         {400, 480, 100, 50}},
        {"scale adds screen fractions",
         800,
         480,
         {0.5f, 0.25f, 3},
         {0.25f, 0.5f, 1},
         {10, 20, 30, 40},
         {410, 140, 230, 280}},
        {"negative offsets reach left and down",
         800,
         480,
         {0.5f, 0.5f, 0},
         {0, 0, 0},
         {-64, -32, 128, 64},
         {336, 208, 128, 64}},
        {"full-screen backdrop", 1024, 600, {0, 0, -1}, {1, 1, 1}, {0, 0, 0, 0}, {0, 0, 1024, 600}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before measuring, since the same fractions give other pixels on each screen size.
        Screen::set(c.width, c.height, 0);
        ScreenTexture& t = make(c.place, c.scale, c.inset);
        Rect r = t.screenRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST_F(ScreenTextureTest, PlaceIsTheWorldPositionSoMovingTheParentMovesTheElement) {
    Screen::set(800, 480, 0);
    GameObject& list = GameObject::create("list");
    ScreenTexture& t = make({0.1f, 0.2f, 0}, {0, 0, 0}, {0, 0, 10, 10});
    // Attached before the list moves, so the shift of 0.25 carries over to the element: 0.1 + 0.25
    // = 0.35 of the width. Its y stays at 0.2.
    t.gameObject().setParent(&list);
    list.transform().translate({0.25f, 0, 0}, Space::World);
    EXPECT_FLOAT_EQ(t.screenRect().x, 0.35f * 800);
    EXPECT_FLOAT_EQ(t.screenRect().y, 0.2f * 480);
}

TEST_F(ScreenTextureTest, UnderACameraThePlaceIsInThatCamerasViewport) {
    Screen::set(800, 480, 0);
    GameObject& camObject = GameObject::create("listCamera");
    Camera& camera = camObject.addComponent<Camera>();
    camera.setRect({0.1f, 0.5f, 0.5f, 0.25f});
    ScreenTexture& t = make({0.5f, 1, 0}, {0.5f, 0, 0}, {2, 3, 40, 20});
    // With a camera given, fractions count within its viewport: x is 0.5 × 400 and y is 1 × 120
    // from the viewport's origin, then the inset is added.
    Rect r = t.screenRect(&camera);
    // Corner: viewport origin (80, 240) + place × viewport size (400 × 120); scale × viewport.
    EXPECT_FLOAT_EQ(r.x, 80 + 200 + 2);
    EXPECT_FLOAT_EQ(r.y, 240 + 120 + 3);
    EXPECT_FLOAT_EQ(r.width, 200 + 40);
    EXPECT_FLOAT_EQ(r.height, 20);
}

TEST_F(ScreenTextureTest, HitTestIncludesLowerLeftEdgesOnly) {
    Screen::set(1600, 960, 0);
    ScreenTexture& t = make({0.25f, 0.5f, 0}, {0, 0, 0}, {0, 0, 100, 50});
    // The area is half-open, x from 400 up to but not including 500 and y from 480 up to 530, so
    // neighbours sharing an edge never both claim a point.
    EXPECT_TRUE(t.hitTest({400, 480}));
    EXPECT_TRUE(t.hitTest({499.9f, 529.9f}));
    EXPECT_FALSE(t.hitTest({500, 500}));
    EXPECT_FALSE(t.hitTest({450, 530}));
    EXPECT_FALSE(t.hitTest({399.9f, 500}));

    // A negative width reaches left from the corner.
    t.setPixelInset({0, 0, -100, 50});
    EXPECT_TRUE(t.hitTest({350, 500}));
    EXPECT_FALSE(t.hitTest({450, 500}));
}

TEST_F(ScreenTextureTest, ColourTintsWith128AsNeutral) {
    ScreenTexture& t = make({0, 0, 0}, {0, 0, 0}, {});
    EXPECT_EQ(t.color(), ScreenTexture::kNeutral);
    EXPECT_EQ(t.tint(), glm::vec4(1, 1, 1, 1));
    // Channels divide by 128: 64 gives 0.5 and 255 gives about 1.99, so colours can brighten.
    // Alpha 255 would give the same but stops at 1.
    t.setColor({64, 255, 0, 255});
    glm::vec4 tint = t.tint();
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_NEAR(tint.g, 1.99f, 0.01f);
    EXPECT_FLOAT_EQ(tint.b, 0);
    EXPECT_FLOAT_EQ(tint.a, 1);  // opacity is capped
}

TEST_F(ScreenTextureTest, AnimatedAlphaIsOpacityAndEnabledIsTheComponentFlag) {
    ScreenTexture& t = make({0, 0, 0}, {0, 0, 0}, {});
    // Used through the interface that animations drive, to show that it changes the component's
    // own colour and enabled flag.
    AnimationTarget& target = t;
    target.setAnimatedAlpha(0);
    EXPECT_EQ(t.color().a, 0);
    target.setAnimatedAlpha(0.5f);
    // Opacity 0.5 is stored as 0.5 × 128 = 64; values above 1 stop at 128.
    EXPECT_EQ(t.color().a, 64);
    target.setAnimatedAlpha(3);
    EXPECT_EQ(t.color().a, 128);
    // NaN must not reach the conversion to a byte; the alpha reads 128 afterwards, as before.
    target.setAnimatedAlpha(std::nanf(""));
    EXPECT_EQ(t.color().a, 128);
    EXPECT_FLOAT_EQ(target.animatedAlpha(), 1);
    EXPECT_EQ(t.color().r, 128);  // the tint is untouched

    target.setAnimatedEnabled(false);
    EXPECT_FALSE(t.enabled());
    // Changed on the component and read through the interface, so both views must use one flag.
    t.setEnabled(true);
    EXPECT_TRUE(target.animatedEnabled());
}

}  // namespace
