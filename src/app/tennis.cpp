/*
 * Runs the game from the command line to the exit code. It reads the options, registers the
 * content, picks a window or a null backend, starts the engine, loads the first scene and runs the
 * frames. The engine owns the backend from init on, so anything that needs the window afterwards,
 * such as a screenshot, must happen before shutdown. A bad command line exits with 2, other
 * failures with 1.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop_activity.hpp"
#include "app/options.hpp"
#include "content/content.hpp"
#include "content/scenes/scenes.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/world.hpp"
#include "platform/screen/screen.hpp"

#ifdef TENNIS_HAVE_SDL
#include "platform/audio/audio_device.hpp"
#include "platform/backend/sdl/sdl_audio.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#endif

namespace {

// Returns the exit code, so callers can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::usage());
        return 0;
    }

    // Must come before the check below, because scene names are known only once they are
    // registered.
    content::registerAll();
    std::string scene = options->scene.empty() ? content::kMenuScene : options->scene;
    if (!engine::SceneManager::has(scene)) return fail("no scene named '" + scene + "'");

    std::unique_ptr<engine::Backend> backend;
#ifdef TENNIS_HAVE_SDL
    engine::SdlBackend* window = nullptr;
    if (!options->headless) {
        engine::SdlBackendOptions windowOptions;
        windowOptions.width = options->width;
        windowOptions.height = options->height;
        windowOptions.fullscreen = options->fullscreen;
        // A screenshot run draws offscreen, and for the same reason gets no audio device further
        // down.
        windowOptions.offscreen = !options->screenshot.empty();
        auto sdl = engine::SdlBackend::create(windowOptions);
        if (!sdl)
            return fail("the window could not be opened (see above); --headless runs without one");
        // Kept because the backend is moved into the engine; it stays null when running headless.
        window = sdl.get();
        backend = std::move(sdl);
    }
#else
    if (!options->headless) engine::Log::warning("built without a window: running headless");
    if (!options->screenshot.empty()) return fail("built without a window: no screenshots");
#endif
    // Judged by the missing backend, not by the option, so a build without SDL counts as headless
    // too. It must be read before the null backend fills the pointer.
    bool headless = !backend;
    if (headless) {
        // There is no window to set the size, so it is taken from the options.
        engine::Screen::set(options->width, options->height, 0);
        backend = std::make_unique<engine::NullBackend>();
    }

    engine::EngineOptions engineOptions;
    engineOptions.dataDir = options->dataDir;
    engineOptions.seed = options->seed;
    engine::Engine::init(engineOptions, std::move(backend));
#ifdef TENNIS_HAVE_SDL
    if (window && options->screenshot.empty())
        engine::AudioDevice::install(std::make_unique<engine::SdlAudioDevice>());
#endif
    if (options->standInAds) app::attachDesktopStandIns();
    engine::World::get().loadSceneNow(scene);

    // Headless or for a screenshot, a run without a frame count would never end.
    std::int64_t frames = options->frames;
    // Headless with no count runs 600 frames, and with --frames 5 runs 5; a visible window keeps 0
    // and runs until it is closed or the game quits.
    if (frames == 0 && (headless || !options->screenshot.empty())) frames = 600;
    engine::Engine::run(frames);

    int status = 0;
#ifdef TENNIS_HAVE_SDL
    if (window && !options->screenshot.empty()) {
        window->draw();
        // A failed write only changes the exit code, so the shutdown below still happens.
        if (!window->saveScreenshot(options->screenshot))
            status = fail("could not write " + options->screenshot);
    }
    // The audio device is removed while the engine is still up.
    engine::AudioDevice::install(nullptr);
#endif
    engine::Engine::shutdown();
    return status;
}
