/*
 * Checks the camera's mapping between world, viewport and screen, and how cameras are chosen and
 * ordered. Screen points are in pixels from the bottom-left corner, with z as the distance ahead
 * of the camera. The fixture fixes the screen at 800 × 480, on which the expected pixel numbers
 * depend. Conversions are tested in both directions, so that an error in one is not hidden by the
 * other.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the screen size set here is the one in force.
        EngineTest::SetUp();
        Screen::set(800, 480, 0);
    }
    Camera& makeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler = {}) {
        GameObject& o = GameObject::create(name);
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        return o.addComponent<Camera>();
    }
};

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PictureIsNotMirroredInTheLeftHandedWorld) {
    Camera& camera = makeCamera("cam", {0, 1, -10});
    // Straight ahead lands on the middle of the screen, (400, 240), and z is the 10 units between
    // camera and point.
    glm::vec3 centre = camera.worldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 240, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);

    EXPECT_GT(camera.worldToScreenPoint({2, 1, 0}).x, 400);  // +x on the right
    EXPECT_GT(camera.worldToScreenPoint({0, 3, 0}).y, 240);  // +y at the top
    EXPECT_LT(camera.worldToScreenPoint({0, 1, -20}).z, 0);  // behind the camera

    // Turned by a yaw of 180 degrees (as the match camera is) the camera looks along -z and
    // +x is then on the left.
    Camera& back = makeCamera("back", {0, 1, 10}, {0, 180, 0});
    glm::vec3 p = back.worldToScreenPoint({2, 1, 0});
    EXPECT_LT(p.x, 400);
    EXPECT_NEAR(p.z, 10, 1e-4);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    Camera& camera = makeCamera("cam", {0.5462f, 10.29672f, 44.86079f}, {20.19f, 180, 0});
    camera.setFieldOfView(23);
    const glm::vec3 points[] = {{0.57f, 0, 13.78f}, {-4, 1.2f, 25.6f}, {5, 3, 2}};
    for (glm::vec3 world : points) {
        glm::vec3 screen = camera.worldToScreenPoint(world);
        // A point behind the camera has a negative z, so this confirms that the sample really lies
        // in view.
        ASSERT_GT(screen.z, 0);
        expectNear(camera.screenToWorldPoint(screen), world, 2e-3f);
    }
    // The reverse trip starts from an off-centre pixel and a depth of 17, and must restore all
    // three values.
    glm::vec3 screen(123, 321, 17);
    expectNear(camera.worldToScreenPoint(camera.screenToWorldPoint(screen)), screen, 2e-3f);
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndSpansTheViewportHeight) {
    Camera& camera = makeCamera("cam", {0, 0, 0});
    camera.setFieldOfView(90);
    // At distance 1 with a vertical view of 90 degrees the top edge is at y = 1.
    EXPECT_NEAR(camera.worldToScreenPoint({0, 1, 1}).y, 480, 1e-3);
    // The horizontal view follows from the aspect: at distance 1 the half height is 1 and the half
    // width 800 / 480, about 1.67. At distance 2 both double, as the viewport corner below shows.
    EXPECT_NEAR(camera.worldToScreenPoint({800.0f / 480, 0, 1}).x, 800, 1e-3);
    expectNear(camera.viewportToWorldPoint({1, 1, 2}), {2 * 800.0f / 480, 2, 2}, 1e-4f);
}

TEST_F(CameraTest, ViewportRectGivesPixelRectAndPlacesScreenPoints) {
    Camera& camera = makeCamera("list", {0, 0, -5});
    // The fractions scale by the screen size: x 0.25 × 800 = 200, y 0.5 × 480 = 240, and size 400
    // × 240. Its middle is (200 + 200, 240 + 120), where a point straight ahead must land.
    camera.setRect({0.25f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(camera.pixelRect(), (Rect{200, 240, 400, 240}));
    EXPECT_FLOAT_EQ(camera.pixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera.pixelHeight(), 240);
    glm::vec3 centre = camera.worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);

    // Parts beyond the screen are cut off.
    camera.setRect({0.75f, -0.5f, 0.5f, 1});
    EXPECT_EQ(camera.pixelRect(), (Rect{600, 0, 200, 240}));
}

TEST_F(CameraTest, RayThroughAScreenPointHitsWhatIsDrawnThere) {
    Camera& camera = makeCamera("cam", {1, 2, -3}, {10, 20, 0});
    glm::vec3 target(3, 0.5f, 8);
    glm::vec3 screen = camera.worldToScreenPoint(target);
    Ray ray = camera.screenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
    // Projecting the target onto the unit direction gives the nearest point on the ray, which
    // equals the target just when the ray passes through it. The unit length checked above is what
    // makes this product a distance.
    float along = glm::dot(target - ray.origin, ray.direction);
    expectNear(ray.point(along), target, 2e-3f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCameraAndAllCamerasGoByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created out of depth order, so the expected list (-1, 0, 5) can only come from sorting.
    Camera& overlay = makeCamera("overlay", {});
    overlay.setDepth(5);
    Camera& main = makeCamera("main", {});
    main.gameObject().setTag("MainCamera");
    main.setDepth(0);
    Camera& under = makeCamera("under", {});
    under.setDepth(-1);

    EXPECT_EQ(Camera::main(), &main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&under, &main, &overlay}));

    main.setEnabled(false);
    EXPECT_EQ(Camera::main(), &under);  // the first in depth order
    main.setEnabled(true);
    // An inactive object takes its camera out of the list although the component itself is enabled
    // again.
    main.gameObject().setActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&under, &overlay}));
}

TEST_F(CameraTest, UnsoundSettingsAreRefused) {
    Camera& camera = makeCamera("cam", {});
    // Zero, NaN and 200 degrees are each ignored, so the initial 60 stays.
    camera.setFieldOfView(0);
    camera.setFieldOfView(std::nanf(""));
    camera.setFieldOfView(200);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    camera.setNearClipPlane(-1);
    EXPECT_GT(camera.nearClipPlane(), 0);
    EXPECT_FALSE(camera.drawsLayer(32));
    // The mask holds one bit per layer: bit 5 alone draws layer 5 and leaves out layer 0.
    camera.setCullingMask(1u << 5);
    EXPECT_TRUE(camera.drawsLayer(5));
    EXPECT_FALSE(camera.drawsLayer(0));

    // A viewport without area must not divide by zero.
    camera.setRect({0, 0, 0, 0});
    glm::vec3 p = camera.worldToScreenPoint({0, 0, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    glm::vec3 w = camera.screenToWorldPoint({10, 10, 5});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z));
}

}  // namespace
