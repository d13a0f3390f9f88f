/*
 * Checks how GlobalDefine turns the screen size into scales, a width class and a DPI, and how it
 * maps a screen point into the world. The metrics are static and outlive each test, so the tests
 * that need fresh ones go through measure(), which sets the screen before calling Init. The first
 * test reads the untouched statics, so it has to run before anything in the process calls Init.
 */
#include <gtest/gtest.h>

#include "data/global_define.hpp"
#include "platform/core/game_object.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen.hpp"
#include "support/engine_fixture.hpp"

namespace {

using Area = GlobalDefine::screenArea;

// Measures the screen as a fresh process would.
void measure(int width, int height, float dpi = 0) {
    engine::Screen::set(width, height, dpi);
    // Init measures only while this flag is false; left set, it would keep the metrics of an
    // earlier test.
    GlobalDefine::initPara = false;
    GlobalDefine::Init();
}

TEST(GlobalDefineTest, BeforeTheFirstInitTheScalesReadZeroAndTheClassEqual800) {
    EXPECT_FALSE(GlobalDefine::initPara);
    EXPECT_EQ(GlobalDefine::screenScaleX, 0);
    EXPECT_EQ(GlobalDefine::screenScaleY, 0);
    EXPECT_EQ(GlobalDefine::screenScale, glm::vec2(0, 0));
    EXPECT_EQ(GlobalDefine::currentScreenArea, Area::equal800);
    EXPECT_FLOAT_EQ(GlobalDefine::timeScaleSpeed, 1.2f);
}

TEST(GlobalDefineTest, TheWidthAloneChoosesTheScreenClass) {
    struct Case {
        int width, height;
        Area area;
    };
    // Both bounds, 750 and 850, belong to equal800. The 800 x 2000 and 480 x 800 rows show that
    // height has no say.
    const Case cases[] = {
        {850, 480, Area::equal800},     {851, 480, Area::largeThan800},
        {750, 480, Area::equal800},     {749, 480, Area::smallThan800},
        {800, 2000, Area::equal800},    {1280, 720, Area::largeThan800},
        {480, 800, Area::smallThan800},
    };
    for (const auto& c : cases) {
        measure(c.width, c.height);
        EXPECT_EQ(GlobalDefine::currentScreenArea, c.area) << c.width << " x " << c.height;
        EXPECT_TRUE(GlobalDefine::initPara);
    }
}

TEST(GlobalDefineTest, ScalesAreTheScreenOverTheReferenceInBothForms) {
    // Against the 800 x 480 reference: 1280 / 800 = 1.6 and 720 / 480 = 1.5.
    measure(1280, 720);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleX, 1.6f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleY, 1.5f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScale.x, 1.6f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScale.y, 1.5f);
}

TEST(GlobalDefineTest, TheMetricsAreMeasuredOncePerProcess) {
    measure(1280, 720);
    engine::Screen::set(700, 400, 0);
    // The flag is still set, so this call changes nothing; measuring 700 x 400 would give 0.875
    // and smallThan800.
    GlobalDefine::Init();
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleX, 1.6f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScale.y, 1.5f);
    EXPECT_EQ(GlobalDefine::currentScreenArea, Area::largeThan800);
}

TEST(GlobalDefineTest, AnUnknownDpiFallsBackToTheDefault) {
    engine::Screen::set(800, 480, 0);
    EXPECT_FLOAT_EQ(GlobalDefine::GetDPI(), 235.3703f);
    EXPECT_FLOAT_EQ(235.3703f / GlobalDefine::GetDPI(), 1.0f);  // one inch of finger movement
    engine::Screen::set(800, 480, 401.5f);
    EXPECT_FLOAT_EQ(GlobalDefine::GetDPI(), 401.5f);
}

using GlobalDefineCameraTest = testing_support::EngineTest;

// Despite its name the conversion runs from the screen to the world.
TEST_F(GlobalDefineCameraTest, SetWorldToScreenPointGivesTheWorldPointSeenAtAScreenPoint) {
    engine::Screen::set(800, 480, 0);
    engine::GameObject& object = engine::GameObject::create("Camera");
    object.transform().setPosition({0, 1, -10});
    const engine::Camera& camera = object.addComponent<engine::Camera>();

    // The z of a screen point is its depth from the camera: from z = -10, a depth of 10 at the
    // middle of the screen lands on z = 0.
    const glm::vec3 centre = GlobalDefine::SetWorldToScreenPoint(camera, {400, 240, 10});
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 1, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-4);

    const glm::vec3 world{2.5f, 3, 4};
    // Round trip off the centre, at depth 4 - (-10) = 14.
    const glm::vec3 back =
        GlobalDefine::SetWorldToScreenPoint(camera, camera.worldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);
}

}  // namespace
