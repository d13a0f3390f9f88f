/*
 * Draws small scenes with the SDL backend on an offscreen 400 by 240 surface and checks the
 * colours that come back. Each test creates its objects, calls draw and then reads the pixels, so
 * the read must follow the draw it is to judge. Points in the world are turned into screen points
 * by the camera and looked up through pixelAt, which bridges the two row orders. Checks on lit
 * surfaces compare channels loosely, while flat pictures and clears are compared exactly. Without
 * TENNIS_HAVE_SDL none of this is compiled.
 */
#ifdef TENNIS_HAVE_SDL

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/png.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/gui.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "platform/screen/text_label.hpp"
#include "support/engine_fixture.hpp"
#include "support/gl_driver_leaks.hpp"

using namespace engine;

namespace {

// In 8 bits this is about 26, 26, 77, which the sky check relies on.
constexpr glm::vec4 kBackground{0.1f, 0.1f, 0.3f, 1};

// The margins let in slightly blended glyph edges, while the white ball fails on blue and the
// green ground on red.
bool isYellow(Color32 c) {
    return c.r > 180 && c.g > 180 && c.b < 90;
}

class OffscreenRenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The library is shared static state, so pictures registered by one test would otherwise
        // be there in the next; it is reset again on the way out.
        TextureLibrary::reset();
        SdlBackendOptions options;
        options.offscreen = true;
        options.width = 400;
        options.height = 240;
        options.maxFramesPerSecond = 0;
        options.vsync = false;
        backend_ = SdlBackend::create(options);
        // A fatal failure here makes the test framework skip the test body, so tests may use
        // backend_ without checking it. TearDown still runs, and resetting an empty pointer does
        // nothing.
        ASSERT_TRUE(backend_) << "no offscreen GLES 3 context; see the log above";
        testing_support::keepGlDriverLoaded();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the backend goes while the library and the
        // engine are still in place.
        backend_.reset();
        TextureLibrary::reset();
        EngineTest::TearDown();
    }

    // A lit red box on a green court plane, a sun, a blue screen picture and a yellow label.
    Camera& buildScene() {
        GameObject& camObject = GameObject::create("Main Camera");
        camObject.setTag("MainCamera");
        // From 3 up and 8 back, a view tilted 15 degrees down crosses z = 0 at a height of 3 - 8 *
        // tan(15°), about 0.86, which is within the box.
        camObject.transform().setPosition({0, 3, -8});
        camObject.transform().setEulerAngles({15, 0, 0});
        Camera& camera = camObject.addComponent<Camera>();
        camera.setFieldOfView(40);
        camera.setBackgroundColor(kBackground);

        GameObject& sun = GameObject::create("sun");
        sun.transform().setEulerAngles({50, 30, 0});
        sun.addComponent<Light>();

        GameObject& ground = GameObject::create("ground");
        ground.addComponent<MeshFilter>(Mesh::plane(20, 20));
        ground.addComponent<MeshRenderer>(Material::make({0.1f, 0.6f, 0.1f, 1}));

        GameObject& box = GameObject::create("box");
        box.transform().setPosition({0, 0.5f, 0});
        box.addComponent<MeshFilter>(Mesh::box());
        box.addComponent<MeshRenderer>(Material::make({0.9f, 0.1f, 0.1f, 1}));

        GameObject& ball = GameObject::create("ball");
        // Set well to the side, so that neither the box nor the ball itself hides the ground at
        // (3, 0, 0), where the shadow is sampled.
        ball.transform().setPosition({3, 1.5f, 0});
        ball.addComponent<MeshFilter>(Mesh::sphere(0.2f));
        ball.addComponent<MeshRenderer>(Material::make({1, 1, 1, 1}));
        ball.addComponent<GroundShadow>().setOpacity(0.8f);

        TextureLibrary::add("Texture/blue", [](const std::string&) {
            return Image::solid({0, 0, 255, 255}, 8, 8);
        });
        GameObject& picture = GameObject::create("picture");
        picture.transform().setPosition({0.05f, 0.7f, 1});
        // With a zero scale the picture's size comes from the pixel inset alone, 40 by 30, and
        // does not grow with the screen.
        picture.transform().setLocalScale({0, 0, 0});
        auto& texture = picture.addComponent<ScreenTexture>();
        texture.setTexture("Texture/blue");
        texture.setPixelInset({0, 0, 40, 30});

        GameObject& labelObject = GameObject::create("label");
        // Fractions of the screen: 0.75 * 400 = 300 and 0.2 * 240 = 48, the point the label is
        // centred on.
        labelObject.transform().setPosition({0.75f, 0.2f, 2});
        auto& label = labelObject.addComponent<TextLabel>();
        label.setText("HELLO");
        label.setFontSize(24);
        label.setColor({1, 1, 0, 1});
        label.setAnchor(TextAnchor::MiddleCenter);
        return camera;
    }

    // On a 240-row picture, screen y 183 is row 240 - 1 - 183 = 56. Fractions are cut off, and the
    // point must lie on the screen.
    Color32 pixelAt(const Image& image, glm::vec2 screen) const {
        // Screen points count from the bottom row; pictures from the top.
        return image.at(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(OffscreenRenderTest, DrawsMeshesScreenPicturesAndLabelsWhereTheyBelong) {
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 240);
    Camera& camera = buildScene();
    backend_->draw();
    Image image = backend_->readPixels();
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 240);

    // The middle of the front face: the box is one unit wide and centred on the origin, so its
    // near side is at z = -0.5.
    Color32 box = pixelAt(image, camera.worldToScreenPoint({0, 0.5f, -0.5f}));
    EXPECT_GT(box.r, 100);
    // The material has nine times as much red as green or blue; asking for three times leaves room
    // for the lighting.
    EXPECT_GT(box.r, 3 * box.g);
    EXPECT_GT(box.r, 3 * box.b);

    // The box's lit top and its front are shaded differently by the sun.
    Color32 top = pixelAt(image, camera.worldToScreenPoint({0, 1, 0}));
    EXPECT_NE(top.r, box.r);

    Color32 ground = pixelAt(image, camera.worldToScreenPoint({-3, 0, 2}));
    EXPECT_GT(ground.g, 60);
    EXPECT_GT(ground.g, 2 * ground.r);

    // One row below the top edge, beyond the reach of the ground, so only the clear colour shows.
    Color32 sky = pixelAt(image, {200, 238});
    EXPECT_NEAR(sky.r, 26, 2);
    EXPECT_NEAR(sky.b, 77, 2);

    // The ball's soft shadow darkens the ground under it.
    Color32 shaded = pixelAt(image, camera.worldToScreenPoint({3, 0, 0}));
    Color32 open = pixelAt(image, camera.worldToScreenPoint({3, 0, 2}));
    // The shaded spot must be darker by more than 20 levels, so a faint difference in lighting
    // does not pass for a shadow.
    EXPECT_LT(shaded.g + 20, open.g);

    // The screen picture covers x 20..60, y 168..198 from the bottom-left corner.
    EXPECT_EQ(pixelAt(image, {40, 183}), (Color32{0, 0, 255, 255}));
    // Two opposite corners one pixel inside the edges, then two points just past the right and top
    // edges, fix the picture's place and size.
    EXPECT_EQ(pixelAt(image, {21, 169}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(image, {59, 197}), (Color32{0, 0, 255, 255}));
    EXPECT_NE(pixelAt(image, {62, 183}), (Color32{0, 0, 255, 255}));
    EXPECT_NE(pixelAt(image, {40, 200}), (Color32{0, 0, 255, 255}));

    // The label's glyphs sit centred on (300, 48).
    int inside = 0, outside = 0;
    glm::vec2 sum(0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!isYellow(image.at(x, y))) continue;
            glm::vec2 p(x, image.height - 1 - y);
            // Accepts a region 100 wide and 32 high around the label's centre. Yellow anywhere
            // else, as from a mirrored or misplaced label, is counted as outside and fails the
            // test.
            if (std::abs(p.x - 300) < 50 && std::abs(p.y - 48) < 16) {
                ++inside;
                sum += p;
            } else {
                ++outside;
            }
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
    // The checks above do not stop the test, so a frame without yellow still gets here; the max
    // keeps it from dividing by zero.
    glm::vec2 centre = sum / static_cast<float>(std::max(inside, 1));
    EXPECT_NEAR(centre.x, 300, 6);
    EXPECT_NEAR(centre.y, 48, 6);
}

TEST_F(OffscreenRenderTest, CameraViewportsClearFlagsAndTintsApply) {
    Camera& main = buildScene();
    // Main draws every layer except 9 and the list camera draws only 9, so the item appears once
    // and the list viewport shows nothing of the main scene.
    main.setCullingMask(~(1u << 9));
    // A second camera over the lower-right quarter that clears to red and draws layer 9 only.
    GameObject& listObject = GameObject::create("list");
    Camera& list = listObject.addComponent<Camera>();
    // Fractions of the screen from the bottom-left: x 200 to 400, y 0 to 120.
    list.setRect({0.5f, 0, 0.5f, 0.5f});
    // The higher depth draws later, which is why its clear removes the label beneath.
    list.setDepth(1);
    list.setCullingMask(1u << 9);
    list.setBackgroundColor({1, 0, 0, 1});
    GameObject& item = GameObject::create("item");
    item.setLayer(9);
    // Taken within the camera's viewport, not the whole screen: 200 + 0.5 * 200 = 300 and 0.5 *
    // 120 = 60.
    item.transform().setPosition({0.5f, 0.5f, 0});
    item.transform().setLocalScale({0, 0, 0});
    auto& picture = item.addComponent<ScreenTexture>();
    picture.setTexture("Texture/blue");
    picture.setPixelInset({0, 0, 10, 10});
    picture.setColor({128, 128, 128, 64});  // half transparent over the red

    backend_->draw();
    Image image = backend_->readPixels();
    EXPECT_EQ(pixelAt(image, {390, 10}), (Color32{255, 0, 0, 255}));
    Color32 mixed = pixelAt(image, {305, 65});  // the item at (300, 60) in the list viewport
    // Tints count 128 as full strength, so an alpha of 64 is about one half, and full blue over
    // full red leaves about 128 of each. A plain multiply by 64 / 255 would give red near 191 and
    // blue near 32.
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    // The label lay under the list camera's picture, which was cleared over it.
    int yellow = 0;
    // These rows count from the top of the picture, so 120 to 239 is the lower half, the list
    // camera's viewport.
    for (int y = 120; y < 240; ++y)
        for (int x = 200; x < 400; ++x)
            yellow += isYellow(image.at(x, y));
    EXPECT_EQ(yellow, 0);
    EXPECT_EQ(pixelAt(image, {40, 183}), (Color32{0, 0, 255, 255}));  // main camera's picture
}

TEST_F(OffscreenRenderTest, LabelPassDrawsOnTopInTopLeftCoordinates) {
    buildScene();
    Gui::beginFrame();
    TextureLibrary::add("Texture/white", [](const std::string&) {
        return Image::solid({255, 255, 255, 255});
    });
    // Gui rectangles count from the top-left corner, so this block fills rows 0 to 19, which are
    // screen y 220 to 239.
    Gui::drawTexture({0, 0, 30, 20}, Texture::load("Texture/white"));
    Gui::label({0, 30, 100, 100}, "60", {});
    backend_->draw();
    Gui::beginFrame();
    Image image = backend_->readPixels();
    EXPECT_EQ(pixelAt(image, {5, 235}), (Color32{255, 255, 255, 255}));
    // Screen y 210 is row 29, below the block and just above the label's rectangle, which starts
    // at row 30.
    EXPECT_NE(pixelAt(image, {5, 210}), (Color32{255, 255, 255, 255}));
    // White digits below the white block, still near the top-left corner.
    int white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            Color32 c = image.at(x, y);
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    // The block itself gives 30 * 20 = 600 white pixels inside the window, so at least 21 more
    // must come from the digits.
    EXPECT_GT(white, 600 + 20);
}

TEST_F(OffscreenRenderTest, ScreenshotIsAPngOfTheDrawnFrame) {
    buildScene();
    backend_->draw();
    Image drawn = backend_->readPixels();
    auto path = tempDir() / "shot.png";
    ASSERT_TRUE(backend_->saveScreenshot(path));
    auto back = readPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 400);
    // PNG loses nothing, so every byte must match the frame read before the save.
    EXPECT_EQ(back->pixels, drawn.pixels);
}

TEST_F(OffscreenRenderTest, UnknownTexturesDrawAsTheMagentaChecker) {
    GameObject& o = GameObject::create("missing");
    o.transform().setLocalScale({0, 0, 0});
    auto& t = o.addComponent<ScreenTexture>();
    t.setTexture("Texture/not_there");
    // With no position set, the picture covers 64 by 64 pixels from the bottom-left corner.
    t.setPixelInset({0, 0, 64, 64});
    backend_->draw();
    Image image = backend_->readPixels();
    // The picture's top-left cell is magenta and stays at the top: pictures are not flipped.
    EXPECT_EQ(pixelAt(image, {4, 59}), (Color32{255, 0, 255, 255}));
    // 8-pixel cells of a 32-pixel picture drawn 64 pixels wide.
    EXPECT_EQ(pixelAt(image, {4, 40}), (Color32{40, 0, 40, 255}));
    // Drawn at double size, each cell is 16 pixels. The top row of cells spans y 48 to 63 and the
    // next 32 to 47, so a step right or down must change the colour and a step along the diagonal
    // must not.
    EXPECT_EQ(pixelAt(image, {20, 59}), (Color32{40, 0, 40, 255}));
    EXPECT_EQ(pixelAt(image, {20, 40}), (Color32{255, 0, 255, 255}));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Texture/not_there"));
}

}  // namespace

#endif
