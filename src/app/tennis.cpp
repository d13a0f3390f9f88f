#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "content/content.hpp"
#include "content/scenes/scenes.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/world.hpp"
#include "platform/screen/screen.hpp"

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

    content::registerAll();
    std::string scene = options->scene.empty() ? content::kMenuScene : options->scene;
    if (!engine::SceneManager::has(scene)) {
        std::fprintf(stderr, "no scene named '%s'\n", scene.c_str());
        return 2;
    }

    engine::Screen::set(options->width, options->height, 0);
    engine::EngineOptions engineOptions;
    engineOptions.dataDir = options->dataDir;
    engineOptions.seed = options->seed;
    engine::Engine::init(engineOptions, std::make_unique<engine::NullBackend>());
    engine::World::get().loadSceneNow(scene);
    // Headless, a run without a frame count would never end.
    engine::Engine::run(options->frames > 0 ? options->frames : 600);
    engine::Engine::shutdown();
    return 0;
}
