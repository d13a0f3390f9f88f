/*
 * Checks what a frame will draw, as plain data and without drawing anything. The tests fill a
 * world with cameras, pictures, labels, meshes, a light and ground shadows, ask for the frame plan
 * and inspect its passes. A pass holds one camera's pixel rectangle and its screen items, opaque
 * and transparent meshes and shadows. Screen items have a list of their own for when there is no
 * camera.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/render/frame_plan.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "platform/screen/text_label.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// The helpers return references, so a test can change an object further before it asks for the
// plan.
class FramePlanTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel rectangles expected below follow from this 800 by 480 screen. The base set-up
        // runs first.
        Screen::set(800, 480, 0);
    }
    Camera& camera(const std::string& name, float depth, std::uint32_t mask) {
        GameObject& o = GameObject::create(name);
        o.transform().setPosition({0, 1, -10});
        auto& c = o.addComponent<Camera>();
        c.setDepth(depth);
        c.setCullingMask(mask);
        return c;
    }
    // The x and y of the place are fractions of the viewport, and z gives the drawing order. With
    // the scale at zero, the size comes from the pixel inset alone, 10 by 10.
    ScreenTexture& picture(const std::string& name, glm::vec3 place, int layer = 0) {
        GameObject& o = GameObject::create(name);
        o.setLayer(layer);
        o.transform().setPosition(place);
        o.transform().setLocalScale({0, 0, 0});
        auto& t = o.addComponent<ScreenTexture>();
        t.setTexture(Texture::load("Texture/" + name));
        t.setPixelInset({0, 0, 10, 10});
        return t;
    }
    MeshRenderer& box(const std::string& name, glm::vec3 at, int layer = 0) {
        GameObject& o = GameObject::create(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.addComponent<MeshFilter>(Mesh::box());
        // Each box gets a material of its own, so making one transparent leaves the others opaque.
        return o.addComponent<MeshRenderer>(Material::make({1, 1, 1, 1}));
    }
};

// Keeps the drawing order and skips items that are not pictures, so a list with labels gives fewer
// paths than items.
std::vector<std::string> texturePaths(const std::vector<ScreenItem>& items) {
    std::vector<std::string> out;
    for (const ScreenItem& i : items)
        if (auto* q = std::get_if<ScreenQuad>(&i.item)) out.push_back(q->texture.path());
    return out;
}

// The list camera is created first but has the greater depth, so its pass must come second. Its
// rectangle of halves becomes 400 by 240 pixels starting at x = 400.
TEST_F(FramePlanTest, CamerasDrawTheLayersOfTheirMasksInTheirViewportsByDepth) {
    constexpr int kListLayer = 8;
    Camera& list = camera("list", 1, 1u << kListLayer);
    list.setRect({0.5f, 0, 0.5f, 0.5f});
    list.setClearFlags(CameraClearFlags::DepthOnly);
    // The inverted bit shows every layer except the list's, so no object appears in both passes.
    Camera& main = camera("main", 0, ~(1u << kListLayer));
    (void)main;
    picture("hud", {0.5f, 0.5f, 1});
    picture("item", {0.5f, 0.5f, 1}, kListLayer);
    box("court", {0, 0, 0});
    box("preview", {0, 0, 0}, kListLayer);

    FramePlan plan = planFrame();
    ASSERT_EQ(plan.passes.size(), 2u);
    const CameraPass& first = plan.passes[0];
    const CameraPass& second = plan.passes[1];
    EXPECT_EQ(first.pixelRect, (Rect{0, 0, 800, 480}));
    EXPECT_EQ(second.pixelRect, (Rect{400, 0, 400, 240}));
    EXPECT_EQ(second.clear, CameraClearFlags::DepthOnly);

    EXPECT_EQ(texturePaths(first.screen), std::vector<std::string>{"Texture/hud"});
    EXPECT_EQ(texturePaths(second.screen), std::vector<std::string>{"Texture/item"});
    // Half of 800 and half of 480.
    EXPECT_EQ(std::get<ScreenQuad>(first.screen[0].item).rect, (Rect{400, 240, 10, 10}));
    // In the list camera's viewport: its origin plus half its size.
    EXPECT_EQ(std::get<ScreenQuad>(second.screen[0].item).rect, (Rect{600, 120, 10, 10}));
    EXPECT_EQ(first.opaque.size(), 1u);
    EXPECT_EQ(second.opaque.size(), 1u);
    EXPECT_TRUE(plan.screenWithoutCamera.empty());
}

// The pictures are created out of order, so the result has to come from z: -3, 2, 3 for the label,
// then 10. Those left out are disabled, fully transparent, inactive, or under an inactive parent.
TEST_F(FramePlanTest, ScreenElementsGoByDrawingOrderAndHiddenOnesAreLeftOut) {
    camera("main", 0, Camera::kAllLayers);
    picture("top", {0, 0, 10});
    picture("bottom", {0, 0, -3});
    picture("middle", {0, 0, 2});
    picture("disabled", {0, 0, 4}).setEnabled(false);
    picture("clear", {0, 0, 5}).setColor({128, 128, 128, 0});
    picture("inactive", {0, 0, 6}).gameObject().setActive(false);
    GameObject& parent = GameObject::create("hiddenParent");
    picture("child", {0, 0, 7}).gameObject().setParent(&parent);
    parent.setActive(false);
    auto& label = GameObject::create("label").addComponent<TextLabel>();
    label.transform().setPosition({0.5f, 0.5f, 3});
    label.setText("40 - 15");
    // A label without text must add no item, which is why four are expected below.
    GameObject::create("emptyLabel").addComponent<TextLabel>();

    FramePlan plan = planFrame();
    ASSERT_EQ(plan.passes.size(), 1u);
    const auto& items = plan.passes[0].screen;
    EXPECT_EQ(texturePaths(items),
              (std::vector<std::string>{"Texture/bottom", "Texture/middle", "Texture/top"}));
    ASSERT_EQ(items.size(), 4u);
    // The label's z of 3 puts it between "middle" at 2 and "top" at 10, so pictures and text share
    // one order.
    const auto* text = std::get_if<ScreenText>(&items[2].item);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "40 - 15");
    EXPECT_EQ(text->point, glm::vec2(400, 240));
}

// The position is taken from the whole screen: 0.25 * 800 = 200 and 0.5 * 480 = 240. The box shows
// up nowhere, as meshes are drawn through a camera's pass.
TEST_F(FramePlanTest, WithoutCamerasScreenElementsStillShowOverTheWholeScreen) {
    picture("menu", {0.25f, 0.5f, 0});
    box("model", {0, 0, 0});
    FramePlan plan = planFrame();
    EXPECT_TRUE(plan.passes.empty());
    ASSERT_EQ(plan.screenWithoutCamera.size(), 1u);
    EXPECT_EQ(std::get<ScreenQuad>(plan.screenWithoutCamera[0].item).rect,
              (Rect{200, 240, 10, 10}));
}

TEST_F(FramePlanTest, MeshesSplitByTransparencyAndSubMeshes) {
    camera("main", 0, Camera::kAllLayers);
    auto& glass = box("glass", {0, 0, 5});
    glass.sharedMaterial()->setTransparent(true);
    // Made after the farther glass and placed nearer the camera at z = -10, about 5 away against
    // 15.
    auto& near = box("nearGlass", {0, 0, -5});
    near.sharedMaterial()->setTransparent(true);
    auto& two = box("two", {0, 0, 0});
    auto parts =
        std::vector<CombineInstance>{{Mesh::box(), glm::mat4(1)}, {Mesh::plane(), glm::mat4(1)}};
    // The false keeps the two parts as separate sub-meshes, so each can take its own material from
    // the list set below.
    two.getComponent<MeshFilter>()->setSharedMesh(Mesh::combine(parts, false));
    auto red = Material::make({1, 0, 0, 1});
    two.setSharedMaterials({two.sharedMaterial(), red});
    box("off", {0, 0, 0}).setEnabled(false);

    FramePlan plan = planFrame();
    const CameraPass& pass = plan.passes.at(0);
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[1].material, red);
    // Both sub-meshes share one index list, so the second starts where the box's indices end.
    EXPECT_EQ(pass.opaque[1].range.first, Mesh::box()->indices().size());
    ASSERT_EQ(pass.transparent.size(), 2u);
    // Far to near.
    EXPECT_GT(pass.transparent[0].distance, pass.transparent[1].distance);
    // Column 3 of a glm matrix holds the translation, which identifies the glass at z = 5.
    EXPECT_EQ(pass.transparent[0].model[3].z, 5);
}

// The player is created before the ball, so its shadow is expected first.
TEST_F(FramePlanTest, SunAndGroundShadowsComeFromTheirComponents) {
    camera("main", 0, Camera::kAllLayers);
    GameObject& sun = GameObject::create("sun");
    sun.transform().setEulerAngles({90, 0, 0});
    auto& light = sun.addComponent<Light>();
    light.setIntensity(0.5f);
    GameObject& player = GameObject::create("player");
    player.transform().setPosition({3, 0.1f, 20});
    player.addComponent<GroundShadow>().setRadius(0.6f);
    GameObject& ball = GameObject::create("ball");
    ball.transform().setPosition({0, 5, 0});
    ball.addComponent<GroundShadow>();

    FramePlan plan = planFrame();
    EXPECT_NEAR(plan.sun.direction.y, -1, 1e-4);  // pitched 90 degrees: straight down
    // The intensity is already multiplied into the plan's colour.
    EXPECT_NEAR(plan.sun.color.r, light.color().r * 0.5f, 1e-5);
    const auto& shadows = plan.passes.at(0).shadows;
    ASSERT_EQ(shadows.size(), 2u);
    // The player stands at y = 0.1, but its shadow lies on the ground at y = 0 below it.
    EXPECT_EQ(shadows[0].centre, glm::vec3(3, 0, 20));
    EXPECT_NEAR(shadows[0].radius, 0.6f, 0.02f);
    EXPECT_LT(shadows[1].opacity, shadows[0].opacity);  // higher up, fainter
    EXPECT_GT(shadows[1].radius, 0.5f);
}

}  // namespace
