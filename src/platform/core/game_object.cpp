/*
 * Keeps the tree of game objects: lookup by name, path or tag, moving between parents, activation,
 * destruction and messages by name. A parent owns its children and World holds the roots, so a
 * move hands ownership from one to the other. Changes to an active flag or a parent are stored
 * first and then passed to World's refreshActive. Destruction is requested from World rather than
 * done here, so the lookups pass over objects that still exist but already have a destroy request.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

// Checks all direct children before going deeper, so a near match beats a deep one: with children
// "a" (holding "b") and "b", a search for "b" gives the direct child. With activeOnly, an inactive
// object hides its whole subtree.
GameObject* findByName(const GameObject& object, std::string_view name, bool activeOnly) {
    if (activeOnly && !object.activeInHierarchy()) return nullptr;
    for (const auto& child : object.children()) {
        if (activeOnly && !child->activeInHierarchy()) continue;
        if (child->name() == name && !child->destroyRequested()) return child.get();
    }
    for (const auto& child : object.children())
        if (GameObject* found = findByName(*child, name, activeOnly)) return found;
    return nullptr;
}

GameObject* childNamed(const GameObject& object, std::string_view name) {
    for (const auto& child : object.children())
        if (child->name() == name && !child->destroyRequested()) return child.get();
    return nullptr;
}

// Visits parents before children. An inactive or destroy-requested object ends the walk for its
// whole subtree.
template <class F>
void walkActive(const GameObject& object, F&& f) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    f(const_cast<GameObject&>(object));
    for (const auto& child : object.children())
        walkActive(*child, f);
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, GameObject* parent) {
    return World::get().createObject(std::move(name), parent);
}

GameObject* GameObject::find(std::string_view name) {
    World& world = World::get();
    if (name.find('/') != std::string_view::npos) {
        // "/Root" is that root object itself; "Root/a/b" and "/Root/a/b" go down from it.
        if (name.front() == '/') name.remove_prefix(1);
        // For "Root/a/b" rootName is "Root" and below is "a/b". With no slash left, below stays
        // empty and the root itself is meant. "/" and "Root/" are rejected by the check that
        // follows.
        const std::size_t slash = name.find('/');
        std::string_view rootName = name.substr(0, slash);
        std::string_view below =
            slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
        if (rootName.empty() || (slash != std::string_view::npos && below.empty())) return nullptr;
        for (const auto& root : world.roots()) {
            if (root->name() != rootName || !root->activeInHierarchy() || root->destroyRequested())
                continue;
            // findChild ignores active state, so the result is checked here. On failure the loop
            // goes on, since another root may have the same name.
            GameObject* found = below.empty() ? root.get() : root->findChild(below);
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    for (const auto& root : world.roots())
        if (root->name() == name && root->activeInHierarchy() && !root->destroyRequested())
            return root.get();
    // Roots are compared by name first, so a matching root wins over a deeper match under an
    // earlier root.
    for (const auto& root : world.roots())
        if (GameObject* found = findByName(*root, name, true)) return found;
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* result = nullptr;
    for (const auto& root : World::get().roots()) {
        walkActive(*root, [&](GameObject& o) {
            // The walk cannot be stopped from inside the callback, so the !result test keeps the
            // first match while the rest of this root is visited.
            if (!result && o.tag_ == tag) result = &o;
        });
        if (result) break;
    }
    return result;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& root : World::get().roots())
        walkActive(*root, [&](GameObject& o) {
            if (o.tag_ == tag) out.push_back(&o);
        });
    return out;
}

void GameObject::destroy(GameObject* object, float delay) {
    if (!object) return;
    World& world = World::get();
    // The deadline is in game time: a delay of 2 requested at time 10 falls due at 12. The Ref
    // reads empty if the object is deleted before then. A zero or negative delay makes the request
    // at once.
    if (delay > 0)
        world.delayedDestroys_.push_back({Ref<GameObject>(object), Time::time() + delay});
    else
        world.requestDestroy(*object);
}

void GameObject::destroy(Component* component) {
    if (component) World::get().requestDestroy(*component);
}

// The flag goes on the topmost ancestor, so keeping a nested object keeps its whole tree.
void GameObject::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    root->keep_ = true;
}

// Sets the own flag even under an inactive parent; the state in the hierarchy is left to
// refreshActive.
void GameObject::setActive(bool active) {
    activeSelf_ = active;
    World::get().refreshActive(*this);
}

// Sets all the flags before any refresh, so no refresh sees a half-changed subtree.
void GameObject::setActiveRecursively(bool active) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->activeSelf_ = active;
        order.push_back(o);
        for (auto& child : o->children_)
            stack.push_back(child.get());
    }
    // Top down: an object whose own state did not change may still have children that did.
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& ref : refs)
        if (ref) World::get().refreshActive(*ref);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A parent inside this object's own subtree would make a loop in which the objects own each
    // other, cut off from every root.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        Log::warning("cannot put '" + name_ + "' under itself");
        return;
    }
    World& world = World::get();
    // The world pose is read before detaching, while the old parent still applies.
    glm::vec3 position = transform_->position();
    glm::quat rotation = transform_->rotation();
    glm::vec3 scale = transform_->lossyScale();
    // From here until it is attached again, this local pointer is the object's owner. If World
    // gives nothing back, the parent is left unchanged.
    std::unique_ptr<GameObject> owned = world.detach(*this);
    if (!owned) return;
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        world.attachRoot(std::move(owned));
    if (keepWorldPose) {
        transform_->setPosition(position);
        transform_->setRotation(rotation);
        // The local scale is the old world scale divided by the new parent's, axis by axis: 6
        // under a parent of 2 becomes 3. Where the parent's scale is 0, the world value is used
        // undivided.
        glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1);
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->setLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                                   safeDiv(scale.z, parentScale.z)});
    }
    world.refreshActive(*this);
}

// Each path part is matched against direct children, so a single name does not reach
// grandchildren. An empty path gives null, not this object.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = childNamed(*current, part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

// The owner is set and the component stored before World hears of it. The reference stays valid
// because moving the unique_ptr does not move the component.
Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    World::get().componentAdded(c);
    return c;
}

bool GameObject::sendMessage(std::string_view method, const MessageArg& arg, SendOptions options) {
    bool received = false;
    if (activeInHierarchy_ && !destroyRequested_) {
        // Goes by index and rereads the size, because a called method may add components and so
        // reallocate the vector. Components added that way get the message too.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (!c.destroyRequested() && c.callNamed(method, arg)) received = true;
        }
    }
    // An inactive or destroy-requested object counts as having no receiver, so this error is
    // logged for it as well.
    if (!received && options == SendOptions::RequireReceiver)
        Log::error("message '" + std::string(method) + "' has no receiver on '" + name_ + "'");
    return received;
}

}  // namespace engine
