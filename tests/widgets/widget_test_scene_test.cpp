/*
 * Loads the widget test scene from its registered templates and checks that button, switches,
 * click counter and menu player work together. The first test feeds touches straight to the
 * engine. Where SDL is available, a second fixture repeats part of this through an offscreen
 * window: mouse events go into SDL's queue, a step polls them, runs a frame and draws, and the
 * test judges the picture by single pixels. Asset root, audio clips and textures are static
 * stores, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/scenes/widget_test_scene.hpp"
#include "content/services/service_templates.hpp"
#include "data/game_data.hpp"
#include "platform/audio/assets.hpp"
#include "platform/core/world.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/screen/text_label.hpp"
#include "widgets/ui_move_the_button.hpp"
#include "widgets_fixture.hpp"

#ifdef TENNIS_HAVE_SDL
#include <SDL2/SDL.h>

#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/render/image.hpp"
#include "support/gl_driver_leaks.hpp"
#endif

namespace {

// The button covers (80..280, 264..334) of 800 x 480; the music switch's track (512..692,
// 269..325), the sound switch's (512..692, 144..200).
constexpr glm::vec2 kButton{180, 299};
constexpr glm::vec2 kMusicSwitch{600, 296};
constexpr glm::vec2 kSoundSwitch{600, 172};

class WidgetScene : public widgets_test::WidgetsTest {
protected:
    // The templates have to be registered before load() asks for the scene by name.
    void SetUp() override {
        WidgetsTest::SetUp();
        engine::Assets::setRoot(TENNIS_SOURCE_DIR "/assets");
        engine::AudioClips::clear();
        content::registerServiceTemplates();
        content::registerWidgetTestScene();
    }
    void TearDown() override {
        WidgetsTest::TearDown();
        engine::AudioClips::clear();
        engine::Assets::setRoot({});
        engine::TextureLibrary::reset();
    }
    // The extra frame lets the scene's components run once before a test looks at them.
    void load() {
        engine::World::get().loadSceneNow(content::kWidgetTestScene);
        frames(1);
    }
    // The lookup result is used without a null check, so the scene has to be loaded first.
    static std::string clicksText() {
        return engine::GameObject::find("WidgetTest/clicks")
            ->getComponent<engine::TextLabel>()
            ->text();
    }
    static UI_MoveTheButton& slide(const char* name) {
        return *engine::GameObject::find(std::string("WidgetTest/") + name)
                    ->getComponent<UI_MoveTheButton>();
    }
};

TEST_F(WidgetScene, TheButtonCountsClicksWithItsSoundAndTheSwitchesDriveTheMenuPlayer) {
    load();
    // A fatal check, since the next line dereferences the instance.
    ASSERT_TRUE(AudioControllerUI::instance);
    AudioControllerUI& menu = *AudioControllerUI::instance;
    EXPECT_TRUE(menu.audioMenu->isPlaying());
    EXPECT_EQ(clicksText(), "Clicks: 0");

    down(kButton);
    // The sound belongs to the press: it is already playing while the finger is down.
    EXPECT_TRUE(menu.audioButtonPress->isPlaying());
    up(kButton);
    tap(kButton);
    EXPECT_EQ(clicksText(), "Clicks: 2");

    tap(kMusicSwitch);
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_FALSE(menu.audioMenu->isPlaying());
    // Enough frames for the knob to finish its glide to the off end.
    frames(30);
    EXPECT_FLOAT_EQ(slide("MusicSwitch").guiTextureDes->transform().position().x, 0.673f);
    tap(kMusicSwitch);
    EXPECT_TRUE(menu.audioMenu->isPlaying());

    tap(kSoundSwitch);
    EXPECT_FALSE(GameData::readSound());
    // With the sound off the button still counts, but stays silent.
    tap(kButton);
    EXPECT_EQ(clicksText(), "Clicks: 3");
    EXPECT_FALSE(menu.audioButtonPress->isPlaying());
}

#ifdef TENNIS_HAVE_SDL

// The same screen in the window backend, pressed with the mouse through SDL's own events.
class WidgetSceneWindow : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.maxFramesPerSecond = 0;
        options.vsync = false;
        backend_ = engine::SdlBackend::create(options);
        // If no context can be made, this ends SetUp and the test body is skipped. TearDown still
        // runs, and resetting the empty pointer there does no harm.
        ASSERT_TRUE(backend_) << "no offscreen GLES 3 context";
        testing_support::keepGlDriverLoaded();
        // Takes in the events queued while the window was created; the reset then drops what they
        // left, so the test starts without input.
        backend_->pollEvents();
        engine::Input::reset();
    }
    void TearDown() override {
        // The window goes first, in the reverse order of SetUp.
        backend_.reset();
        WidgetScene::TearDown();
    }

    // Queues a left-button event at a point given in the engine's coordinates, with y counted from
    // the bottom. It has no effect until the next step() polls the queue, which holds its own copy
    // of the event.
    static void mouse(Uint32 type, glm::vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL counts rows from the top.
        e.button.x = static_cast<int>(p.x);
        // For the middle of the button, y 299 becomes row 479 - 299 = 180.
        e.button.y = 479 - static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    // One frame of the window: its events, the engine's frame, and the picture.
    engine::Image step(int count = 1) {
        // Events are polled before each frame, so a press queued beforehand is seen by the first
        // one. The picture is drawn once, after the last frame.
        for (int i = 0; i < count; ++i) {
            backend_->pollEvents();
            frames(1);
        }
        backend_->draw();
        return backend_->readPixels();
    }
    static engine::Color32 at(const engine::Image& image, glm::vec2 p) {
        // Image rows also run from the top, so y is flipped here as in mouse().
        return image.at(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    // Loose limits, enough to tell the pressed look from the normal blue one without depending on
    // exact shades.
    static bool orange(engine::Color32 c) { return c.r > 200 && c.g > 100 && c.b < 80; }
    static bool blue(engine::Color32 c) { return c.b > 160 && c.r < 80; }

    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(WidgetSceneWindow, TheMouseShowsThePressedLookAndMovesTheKnob) {
    load();
    engine::Image image = step();
    EXPECT_TRUE(blue(at(image, kButton)));
    // The bottom edge's border (rows 264..267) is lit, the background above the top (336) dark.
    EXPECT_GT(at(image, {180, 265}).r, 200);
    EXPECT_LT(at(image, {180, 336}).r, 60);

    mouse(SDL_MOUSEBUTTONDOWN, kButton);
    image = step();
    EXPECT_TRUE(orange(at(image, kButton)));
    // Raised by its offset of 4 pixels.
    EXPECT_LT(at(image, {180, 265}).r, 60);
    // The button's rows move from 264..334 to 268..338, so row 265 now shows background and row
    // 336 lies on the button.
    EXPECT_GT(at(image, {180, 336}).r, 200);
    EXPECT_TRUE(AudioControllerUI::instance->audioButtonPress->isPlaying());

    mouse(SDL_MOUSEBUTTONUP, kButton);
    image = step(2);
    EXPECT_TRUE(blue(at(image, kButton)));
    EXPECT_EQ(clicksText(), "Clicks: 1");

    // The music switch's knob sits at the on end (x 640..680), then glides to the off end.
    const glm::vec2 knobOn{660, 300}, knobOff{558, 300};
    // Both points are the middle of the 40-pixel knob at its ends: 0.8 * 800 = 640 gives 660, and
    // 0.673 * 800 = 538 gives 558. A bright red channel means the knob is there.
    EXPECT_GT(at(image, knobOn).r, 200);
    EXPECT_LT(at(image, knobOff).r, 200);
    mouse(SDL_MOUSEBUTTONDOWN, kMusicSwitch);
    // Press and release get separate steps, so each is seen by a frame of its own.
    step();
    mouse(SDL_MOUSEBUTTONUP, kMusicSwitch);
    image = step(30);
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_LT(at(image, knobOn).r, 200);
    EXPECT_GT(at(image, knobOff).r, 200);
    // Saves the last picture when the variable names a file; otherwise nothing is written.
    if (const char* out = std::getenv("WIDGET_TEST_SCREENSHOT")) backend_->saveScreenshot(out);
}

#endif

}  // namespace
