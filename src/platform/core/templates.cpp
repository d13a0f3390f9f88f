/*
 * Keeps two registries of factories, for templates and for scenes, and runs them to build objects.
 * Both kinds of build raise World's constructing_ count while the factory runs, and the outermost
 * one calls finishBuilding when the count returns to zero. Scene loading has two steps: loadScene
 * records a request, and runFactory does the building.
 */
#include "platform/core/templates.hpp"

#include <map>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

std::map<std::string, Templates::Factory, std::less<>>& templates() {
    static std::map<std::string, Templates::Factory, std::less<>> map;
    return map;
}

std::map<std::string, SceneManager::Factory, std::less<>>& scenes() {
    static std::map<std::string, SceneManager::Factory, std::less<>> map;
    return map;
}

std::string activeScene;
int unloads = 0;
int collects = 0;

}  // namespace

// Adding a path again replaces its factory.
void Templates::add(std::string path, Factory factory) {
    templates()[std::move(path)] = std::move(factory);
}

bool Templates::has(std::string_view path) {
    return templates().find(path) != templates().end();
}

void Templates::clear() {
    templates().clear();
}

GameObject* Templates::instantiate(std::string_view path, GameObject* parent) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        Log::warning("no template at '" + std::string(path) + "'");
        return nullptr;
    }
    World& world = World::get();
    // Takes the part after the last slash, so "court/Hardcourt_Prefab" gives "Hardcourt_Prefab"; a
    // path without a slash is used whole.
    std::string_view base =
        path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    ++world.constructing_;
    GameObject& root = GameObject::create(std::string(base), parent);
    // The factory may delete its own root, so the Ref is tested before the rename and read again
    // at the end, giving null if the object is gone.
    Ref<GameObject> ref(root);
    it->second(root);
    if (ref) root.setName(root.name() + "(Clone)");
    // A factory may instantiate other templates; the inner ones leave the count above zero, so
    // finishing waits for the whole outer tree.
    if (--world.constructing_ == 0) world.finishBuilding();
    return ref.get();
}

void SceneManager::add(std::string name, Factory factory) {
    scenes()[std::move(name)] = std::move(factory);
}

bool SceneManager::has(std::string_view name) {
    return scenes().find(name) != scenes().end();
}

void SceneManager::clear() {
    scenes().clear();
    activeScene.clear();
}

void SceneManager::loadScene(std::string name) {
    if (!has(name)) {
        Log::error("no scene named '" + name + "'");
        return;
    }
    World& world = World::get();
    // There is one pending slot: a second request before the load replaces the first, while an
    // unknown name leaves it alone.
    world.pendingScene_ = std::move(name);
    world.hasPendingScene_ = true;
}

const std::string& SceneManager::activeSceneName() {
    return activeScene;
}

void SceneManager::runFactory(const std::string& name) {
    auto it = scenes().find(name);
    if (it == scenes().end()) {
        Log::error("no scene named '" + name + "'");
        return;
    }
    // Set before the factory runs, so code in it already sees the new scene's name.
    activeScene = name;
    World& world = World::get();
    ++world.constructing_;
    it->second();
    if (--world.constructing_ == 0) world.finishBuilding();
}

void Resources::unloadUnusedAssets() {
    ++unloads;
}
void Resources::collectGarbage() {
    ++collects;
}
int Resources::unloadCount() {
    return unloads;
}
int Resources::collectCount() {
    return collects;
}

}  // namespace engine
