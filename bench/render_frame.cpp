// One drawn frame at 800 × 480 through the SDL backend's offscreen GLES 3 renderer, with a
// court-like scene: a few dozen meshes, two players, the ball with its trail and shadow, and a
// dozen screen pictures and labels. Set RENDER_FRAME_SCREENSHOT=<file.png> to keep a picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/backend/null/null_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/frame_plan.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen_texture.hpp"
#include "platform/screen/text_label.hpp"

#ifdef TENNIS_HAVE_SDL
#include "platform/backend/sdl/sdl_backend.hpp"
#endif

namespace {

using namespace engine;

// Makes one drawable object. The position is local to the parent, so without a parent it is the
// world position. The material is made here from the colour; callers that need another look change
// or replace it afterwards through the MeshRenderer.
GameObject& solid(const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec4 color,
                  glm::vec3 at, GameObject* parent = nullptr) {
    GameObject& o = GameObject::create(name, parent);
    o.transform().setLocalPosition(at);
    o.addComponent<MeshFilter>(std::move(mesh));
    o.addComponent<MeshRenderer>(Material::make(color));
    return o;
}

// Builds a figure of ten separate meshes under one root. The root stands on the ground and carries
// the shadow, and the parts are placed relative to it, so their heights are measured from the
// feet.
void buildPlayer(const std::string& name, glm::vec3 at, glm::vec4 shirt) {
    GameObject& root = GameObject::create(name);
    root.transform().setPosition(at);
    root.addComponent<GroundShadow>().setRadius(0.45f);
    glm::vec4 skin(0.9f, 0.72f, 0.6f, 1);
    solid("body", Mesh::capsule(0.2f, 0.8f), shirt, {0, 1.2f, 0}, &root);
    solid("head", Mesh::sphere(0.13f), skin, {0, 1.75f, 0}, &root);
    solid("hips", Mesh::box({0.36f, 0.25f, 0.22f}), {0.1f, 0.1f, 0.4f, 1}, {0, 0.8f, 0}, &root);
    // Mirrors the limbs about the root's x = 0: legs and shoes at 0.1 to either side, arms at
    // 0.28.
    for (float side : {-1.0f, 1.0f}) {
        solid("leg", Mesh::capsule(0.08f, 0.75f), skin, {side * 0.1f, 0.38f, 0}, &root);
        solid("arm", Mesh::capsule(0.06f, 0.6f), skin, {side * 0.28f, 1.25f, 0}, &root);
        solid("shoe", Mesh::box({0.1f, 0.08f, 0.25f}), {1, 1, 1, 1}, {side * 0.1f, 0.04f, 0.04f},
              &root);
    }
    solid("racket", Mesh::cylinder(0.14f, 0.02f), {0.2f, 0.2f, 0.2f, 1}, {0.45f, 1.1f, 0.2f},
          &root);
}

void buildCourt() {
    GameObject& camera = GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.5462f, 10.29672f, 44.86079f});
    // The camera stands at z 44.86, well beyond the near baseline at 25.63; the yaw of 180 turns
    // it round to look back along z over the court.
    camera.transform().setEulerAngles({20.19289f, 180, 0.009185791f});
    auto& cam = camera.addComponent<Camera>();
    cam.setFieldOfView(23);
    cam.setBackgroundColor({0.45f, 0.62f, 0.85f, 1});

    GameObject& sun = GameObject::create("sun");
    sun.transform().setEulerAngles({55, 160, 0});
    sun.addComponent<Light>();

    // The court is laid out around this centre; sidelines, service lines, posts, stands and
    // players are placed as offsets from it.
    const float cx = 0.5705421f, net = 13.77915f;
    // The maker must be registered before Texture::load asks for the same path below.
    TextureLibrary::add("Texture/court", [](const std::string&) {
        return Image::checker({40, 110, 160, 255}, {44, 116, 168, 255}, 256, 256, 32);
    });
    GameObject& ground = solid("ground", Mesh::plane(40, 60, 4), {1, 1, 1, 1}, {cx, 0, net});
    ground.getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(
        Texture::load("Texture/court"));
    // The painted lines are boxes 0.01 high centred at 0.005, so they stand on the ground and
    // their tops lie just above it. Drawn at the same height as the ground, the two surfaces would
    // fight for the same pixels.
    glm::vec4 white(1, 1, 1, 1);
    for (float z : {1.958544f, 25.62821f})
        solid("baseline", Mesh::box({10.97f, 0.01f, 0.05f}), white, {cx, 0.005f, z});
    // The outer pair, 5.485 from the centre, matches the baseline length of 10.97; the inner pair,
    // at 4.115, matches the service line length of 8.23.
    for (float x : {-5.485f, -4.115f, 4.115f, 5.485f})
        solid("sideline", Mesh::box({0.05f, 0.01f, 23.77f}), white, {cx + x, 0.005f, net});
    for (float z : {net - 6.4f, net + 6.4f})
        solid("serviceline", Mesh::box({8.23f, 0.01f, 0.05f}), white, {cx, 0.005f, z});
    solid("centreline", Mesh::box({0.05f, 0.01f, 12.8f}), white, {cx, 0.005f, net});
    auto netMaterial = Material::make({0.1f, 0.1f, 0.1f, 0.6f});
    netMaterial->setTransparent(true);
    // The colour is left empty because the material made from it is replaced at once by the
    // transparent one.
    GameObject& netObject = solid("net", Mesh::box({12.8f, 0.9f, 0.02f}), {}, {cx, 0.45f, net});
    netObject.getComponent<MeshRenderer>()->setSharedMaterial(netMaterial);
    for (float x : {-6.4f, 6.4f})
        solid("post", Mesh::cylinder(0.05f, 1.07f), white, {cx + x, 0.535f, net});
    // Six stands in steps of 4.8 run from 12 left of the centre to 12 right of it, behind the far
    // baseline.
    for (int i = 0; i < 6; ++i)
        solid("stand", Mesh::box({3, 2, 1}), {0.3f, 0.3f, 0.35f, 1},
              {cx - 12 + 4.8f * i, 1, -4.0f});

    buildPlayer("Player", {cx + 1, 0, 26.3f}, {0.9f, 0.2f, 0.2f, 1});
    buildPlayer("AIPlayer", {cx - 1.5f, 0, 1.5f}, {0.2f, 0.7f, 0.3f, 1});

    GameObject& ball =
        solid("ball", Mesh::sphere(0.035f, 12, 8), {0.85f, 1, 0.2f, 1}, {cx + 0.5f, 1.2f, 18});
    // BM_RenderFrame finds the ball again by this tag, so the two must agree.
    ball.setTag("Tennis");
    ball.addComponent<GroundShadow>().setRadius(0.08f);
    auto& trail = ball.addComponent<TrailRenderer>();
    trail.setTime(0.3f);
    trail.setWidth(0.05f);
    auto trailMaterial = Material::make({1, 1, 1, 0.6f});
    trailMaterial->setLit(false);
    trailMaterial->setTransparent(true);
    trail.setMaterial(trailMaterial);
}

// Adds twelve pictures and twelve labels in two rows each. Positions are given as fractions of the
// screen, and z differs for every item: 0 to 11 for the pictures, 20 to 31 for the labels.
void buildHud() {
    // One maker serves every path under the prefix. The hash varies only the blue channel, from 60
    // to 179, so the sum always fits in a byte; two paths may still get the same tint.
    TextureLibrary::addPrefix("Texture/UI/", [](const std::string& path) {
        auto hash = static_cast<std::uint8_t>(std::hash<std::string>{}(path));
        return Image::panel({20, 30, static_cast<std::uint8_t>(60 + hash % 120), 220},
                            {240, 240, 240, 255}, 128, 64, 3, 10);
    });
    for (int i = 0; i < 12; ++i) {
        GameObject& o = GameObject::create("ui" + std::to_string(i));
        o.transform().setPosition({0.02f + 0.08f * i, i % 2 ? 0.9f : 0.05f, static_cast<float>(i)});
        // The scale is zero because the size comes in pixels from the inset, 60 by 36.
        o.transform().setLocalScale({0, 0, 0});
        auto& t = o.addComponent<ScreenTexture>();
        t.setTexture("Texture/UI/panel" + std::to_string(i));
        t.setPixelInset({0, 0, 60, 36});
    }
    const char* texts[] = {"Federico", "15",    "30",        "2",           "3",    "1",
                           "0",        "Deuce", "123.4km/h", "break point", "GOOD", "You"};
    for (int i = 0; i < 12; ++i) {
        GameObject& o = GameObject::create("label" + std::to_string(i));
        o.transform().setPosition({0.05f + 0.08f * i, i % 2 ? 0.85f : 0.15f, 20.0f + i});
        auto& l = o.addComponent<TextLabel>();
        l.setText(texts[i]);
        // Cycles through sizes 14, 16, 18 and 20, so the text is not all of one size.
        l.setFontSize(14 + 2 * (i % 4));
        l.setAnchor(TextAnchor::MiddleCenter);
    }
}

// Times only planFrame, the work of deciding what to draw, without a graphics context. The null
// backend takes the window's place, and ten frames run first so that the scene has been updated
// before it is planned.
void BM_PlanFrame(benchmark::State& state) {
    EngineOptions options;
    options.memoryStore = true;
    options.seed = 1;
    Engine::init(options, std::make_unique<NullBackend>());
    buildCourt();
    buildHud();
    Engine::runFrames(10, 1.0f / 60.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(planFrame());
    // The engine goes first, then the texture makers; the next call of this function registers
    // them again.
    Engine::shutdown();
    TextureLibrary::reset();
}
BENCHMARK(BM_PlanFrame)->Unit(benchmark::kMicrosecond);

#ifdef TENNIS_HAVE_SDL
// Times drawing and ending a frame on the SDL backend. The scene is advanced only before the loop,
// so every iteration draws the same picture.
void BM_RenderFrame(benchmark::State& state) {
    SdlBackendOptions sdl;
    sdl.offscreen = true;
    sdl.width = 800;
    sdl.height = 480;
    // With vsync or a frame cap the loop would measure waiting instead of drawing.
    sdl.vsync = false;
    sdl.maxFramesPerSecond = 0;
    auto created = SdlBackend::create(sdl);
    // Leaves before Engine::init, so there is nothing to shut down on this path.
    if (!created) {
        state.SkipWithError("no offscreen GLES 3 context");
        return;
    }
    // Ownership moves into the engine below; this plain pointer stays usable only until
    // Engine::shutdown.
    SdlBackend* backend = created.get();
    EngineOptions options;
    options.memoryStore = true;
    options.seed = 1;
    Engine::init(options, std::move(created));
    buildCourt();
    buildHud();
    // Give the ball some flight so its trail has points.
    GameObject* ball = GameObject::findWithTag("Tennis");
    // Twenty moves carry the ball 5 units along z, from 18 to 13. At 60 frames a second they last
    // about 0.33 s, longer than the trail's 0.3 s, so the trail has reached its full length before
    // timing starts.
    for (int i = 0; i < 20; ++i) {
        ball->transform().translate({0.02f, 0.01f, -0.25f}, Space::World);
        Engine::frame(1.0f / 60.0f);
    }
    for (auto _ : state) {
        backend->draw();
        backend->endFrame();
    }
    if (const char* shot = std::getenv("RENDER_FRAME_SCREENSHOT")) {
        // The picture is drawn afresh for the file, after the timed loop has ended its last frame.
        backend->draw();
        backend->saveScreenshot(shot);
    }
    Engine::shutdown();
    TextureLibrary::reset();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
