/*
 * Ties each scene name to the function that builds it, so scenes are requested by name.
 */
#include "content/scenes/scenes.hpp"

#include "platform/core/templates.hpp"

namespace content {

void registerScenes() {
    engine::SceneManager::add(kMenuScene, buildMenuScene);
    engine::SceneManager::add(kLoadingScene, buildLoadingScene);
    engine::SceneManager::add(kMatchScene, buildMatchScene);
}

}  // namespace content
