#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Object templates by resource path ("court/Hardcourt_Prefab"). A factory fills in the root
// object it is given (named after the last part of the path) with children and components; the
// components load only once the whole tree is built, so fields set by the factory are seen by
// their load steps.
class Templates {
public:
    using Factory = std::function<void(GameObject& root)>;

    static void add(std::string path, Factory factory);
    static bool has(std::string_view path);
    // Builds the template under the parent (a root when null) and names it after the template
    // plus "(Clone)". A missing template logs a warning and gives null.
    static GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    static void clear();
};

// Scenes by name. A scene's factory creates its root objects; loading happens at the end of
// the frame, destroying every root object that is not kept across loads.
class SceneManager {
public:
    using Factory = std::function<void()>;

    static void add(std::string name, Factory factory);
    static bool has(std::string_view name);
    static void loadScene(std::string name);
    static const std::string& activeSceneName();
    static void clear();

private:
    friend class World;
    static void runFactory(const std::string& name);
};

// Unloading of resources no longer in use, and the memory-reclaim request; counted so that
// the callers' requests can be checked.
class Resources {
public:
    static void unloadUnusedAssets();
    static void collectGarbage();
    static int unloadCount();
    static int collectCount();
};

}  // namespace engine
