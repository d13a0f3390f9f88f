#include "content/scenes/scenes.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"

namespace content {

void registerScenes() {
    // The menus are not built yet: the menu scene is an empty stage with its root object.
    engine::SceneManager::add(kMenuScene, [] { engine::GameObject::create("UI_Root"); });
}

}  // namespace content
