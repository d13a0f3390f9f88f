#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/named_methods.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace engine {

enum class SendOptions { RequireReceiver, DontRequireReceiver };

// A scene object: a name, a tag, an own active flag, a parent and children, a transform and
// components. The engine owns every game object; the game holds Refs.
class GameObject final : public Object {
public:
    // A new object under the parent (a root when null), active, with a transform.
    static GameObject& create(std::string name = "GameObject", GameObject* parent = nullptr);

    // Finds among active objects only. A name with '/' is a path from a root object.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    // Destroys at the end of the frame (after `delay` seconds of game time when given).
    static void destroy(GameObject* object, float delay = 0);
    static void destroy(Component* component);
    // Keeps a root object (and everything below it) across scene loads.
    static void dontDestroyOnLoad(GameObject& object);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; cameras draw the layers in their culling mask.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Sets this object's and every descendant's own flag.
    void setActiveRecursively(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::size_t index) const;
    std::size_t childCount() const { return children_.size(); }
    // Moves this object under a new parent (a root when null), keeping its world pose unless
    // told otherwise.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    // Finds a descendant by name, or by a path of names separated by '/', active or not.
    GameObject* findChild(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component of this object that has it. An inactive object
    // receives nothing. Returns whether any component had the method.
    bool sendMessage(std::string_view method, const MessageArg& arg = {},
                     SendOptions options = SendOptions::RequireReceiver);

    bool keptAcrossLoads() const { return keep_; }

private:
    friend class World;
    friend class Component;
    explicit GameObject(std::string name);
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keep_ = false;
    bool building_ = false;  // its template or scene is still being built: not active yet
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroyRequested()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyRequested()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyRequested()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        if (firstOnly && !out.empty()) return;
        child->collect(out, includeInactive, firstOnly);
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, false);
    return out;
}

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

}  // namespace engine
