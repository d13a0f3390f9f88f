/*
 * Owns the object tree and drives each component from awake to onDestroy. A root is owned by
 * roots_ and a child by its parent, while all_ and ordered_ hold plain pointers that must be
 * cleared before an object's memory goes. Activation flows from refreshActive to enableComponent,
 * which queues the component in toStart_; runStarts then makes it eligible for the frame hooks.
 * Destroy requests made by hooks are only queued, and frame carries them out after drawing,
 * followed by a requested scene load.
 */
#include "platform/core/world.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/store/prefs.hpp"

namespace engine {

World& World::get() {
    static World world;
    return world;
}

void World::reset() {
    World& w = get();
    // Routine frames go first, while the objects their locals may refer to are still alive.
    for (auto& record : w.routines_) {
        if (record->root) record->root.destroy();
        record->root = {};
    }
    w.routines_.clear();
    // destroyNow takes the object out of roots_, which is what ends this loop.
    while (!w.roots_.empty())
        w.destroyNow(*w.roots_.back());
    // The hooks run by the teardown above may have queued more work, so the lists are emptied only
    // afterwards. The step hooks and the creation counter are kept.
    w.all_.clear();
    w.ordered_.clear();
    w.toStart_.clear();
    w.calls_.clear();
    w.delayedDestroys_.clear();
    w.destroyObjects_.clear();
    w.destroyComponents_.clear();
    w.building_.clear();
    w.hasPendingScene_ = false;
    w.pendingScene_.clear();
    w.constructing_ = 0;
    w.inFrame_ = false;
    w.fixedAccumulator_ = 0;
    w.orderDirty_ = true;
    Time::reset();
}

// ---- objects and components -------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    // An object made during construction, or under a parent still being built, stays inactive
    // until finishBuilding, so its hooks do not run on a half-built tree.
    object.building_ = constructing_ > 0 || (parent && parent->building_);
    object.transform_ = &static_cast<Transform&>(object.attach(std::make_unique<Transform>()));
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    if (object.building_)
        building_.emplace_back(&object);
    else
        refreshActive(object);
    return object;
}

std::unique_ptr<GameObject> World::detach(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    // Null means that the object was in neither its parent's list nor the roots.
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object.parent_ = nullptr;
    return owned;
}

void World::attachRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
}

void World::componentAdded(Component& component) {
    component.creation_ = nextCreation_++;
    all_.push_back(&component);
    orderDirty_ = true;
    GameObject& object = *component.gameObject_;
    // On an inactive object nothing runs yet; refreshActive wakes the component when the object
    // first becomes active.
    if (!object.activeInHierarchy_) return;
    component.awoken_ = true;
    component.awake();
    // awake may have deactivated the object or disabled the component, so both are read again.
    if (object.activeInHierarchy_ && component.enabled_) enableComponent(component);
}

void World::enableComponent(Component& component) {
    if (component.enabledNotified_ || component.destroyRequested_) return;
    // This flag pairs each onEnable with one onDisable. It is set before the hook so that a nested
    // call cannot run the hook twice.
    component.enabledNotified_ = true;
    component.onEnable();
    // Switching a component off and on before its first start can queue it twice; runStarts skips
    // the second entry because started_ is set by then.
    if (!component.started_) toStart_.emplace_back(&component);
}

void World::disableComponent(Component& component) {
    if (!component.enabledNotified_) return;
    component.enabledNotified_ = false;
    component.onDisable();
}

// Brings an object's in-hierarchy flag, and its subtree's, in line with the own flags, running
// the load, enable and disable steps of the components whose state changes. A hook may change
// the hierarchy again; the nested call then wins and this one stops.
void World::refreshActive(GameObject& object) {
    bool should = !object.building_ && object.activeSelf_ &&
                  (!object.parent_ || object.parent_->activeInHierarchy_);
    // An unchanged flag ends the walk here: below an object that stays inactive, nothing can
    // change either.
    if (should == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = should;
    // Indexed, because a hook may add components and so move the vector's storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyRequested_) continue;
        if (should) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (object.activeInHierarchy_ != should) return;
            if (c.enabled_) enableComponent(c);
        } else {
            disableComponent(c);
            // Deactivation ends routines for good; activating the object again does not bring them
            // back.
            stopRoutines(c, {}, true);
        }
        if (object.activeInHierarchy_ != should) return;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        refreshActive(*object.children_[i]);
        if (object.activeInHierarchy_ != should) return;
    }
}

void World::finishBuilding() {
    std::vector<Ref<GameObject>> built;
    // Objects made by the hooks below go into a fresh list instead of growing the one being
    // walked.
    built.swap(building_);
    // Every flag is cleared before the first refresh, so activating a parent carries its whole new
    // subtree with it. The children's own turns then find nothing left to change.
    for (auto& ref : built)
        if (ref) ref->building_ = false;
    for (auto& ref : built)
        if (ref) refreshActive(*ref);
}

void World::requestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::requestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::warning("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // The disable step runs at once, but the destroy step and the release of memory wait for
    // flushDestroys. Routines are stopped after onDisable to catch one started there, and the flag
    // then keeps enableComponent from reviving the component.
    disableComponent(component);
    stopRoutines(component, {}, true);
    component.destroyRequested_ = true;
    destroyComponents_.emplace_back(&component);
}

// Runs the disable and destroy steps of everything below and including the object, children
// first, and ends their routines.
void World::teardown(GameObject& object) {
    object.destroyRequested_ = true;
    // Hooks may add children or components during the walk, so both loops use an index and read
    // the size again.
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        teardown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enabledNotified_) {
            c.enabledNotified_ = false;
            c.onDisable();
        }
        // A component that never woke gets no onDestroy. One already queued for destruction had
        // its disable step in requestDestroy, so only this step remains.
        if (c.awoken_) c.onDestroy();
        c.destroyRequested_ = true;
        // After the hooks, so that a routine one of them started goes with its owner too.
        stopRoutines(c, {}, true);
    }
}

void World::destroyNow(GameObject& object) {
    // The hooks run before the object is detached, so they can still reach its parent.
    teardown(object);
    std::unique_ptr<GameObject> owned = detach(object);
    // Forget the components before the memory goes, so no list keeps a dangling pointer.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            std::replace(all_.begin(), all_.end(), c.get(), static_cast<Component*>(nullptr));
        for (auto& child : o->children_)
            stack.push_back(child.get());
    }
    all_.erase(std::remove(all_.begin(), all_.end(), nullptr), all_.end());
    // ordered_ may still hold the old pointers; this makes the next use copy all_ afresh.
    orderDirty_ = true;
    owned.reset();
}

void World::flushDestroys() {
    // A destroy hook may request more destroys, so the queues are drained in rounds. What is left
    // after 64 rounds stays queued for the next flush.
    for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++guard) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->awoken_) c->onDestroy();
            GameObject& owner = *c->gameObject_;
            // The pointer leaves all_ before the erase below frees the component.
            all_.erase(std::remove(all_.begin(), all_.end(), c), all_.end());
            orderDirty_ = true;
            auto& list = owner.components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
    sweepRoutines();
}

// ---- scenes ------------------------------------------------------------------------------

void World::loadSceneNow(const std::string& name) {
    if (inFrame_) {
        SceneManager::loadScene(name);
        return;
    }
    replaceScene(name);
}

void World::replaceScene(const std::string& name) {
    // The roots are collected first because destroyNow erases from roots_. Those with keep_ set
    // survive the change of scene, and their delayed calls and routines with them.
    std::vector<GameObject*> doomed;
    for (auto& root : roots_)
        if (!root->keep_) doomed.push_back(root.get());
    for (GameObject* o : doomed)
        destroyNow(*o);
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const DelayedCall& c) { return !c.target; }),
                 calls_.end());
    sweepRoutines();
    SceneManager::runFactory(name);
}

void World::loadPendingScene() {
    if (!hasPendingScene_) return;
    // The request is cleared before the scene is replaced, so a new one made meanwhile is not
    // wiped out and waits for the end of the next frame.
    hasPendingScene_ = false;
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    replaceScene(name);
}

// ---- the frame ---------------------------------------------------------------------------

std::vector<Component*> World::activeComponentsInOrder() {
    // The list is sorted again only after a component came or went. Lower execution order goes
    // first and ties go by creation: orders 5, 0, 0 created in that turn run as second, third,
    // first. Inactive components are included, so callers must filter, and the copy returned does
    // not change while hooks add components.
    if (orderDirty_) {
        ordered_ = all_;
        std::stable_sort(ordered_.begin(), ordered_.end(), [](Component* a, Component* b) {
            int oa = a->executionOrder(), ob = b->executionOrder();
            if (oa != ob) return oa < ob;
            return a->creation_ < b->creation_;
        });
        orderDirty_ = false;
    }
    return ordered_;
}

template <class F>
void World::forEachActive(const std::vector<Component*>& list, F&& f) {
    // The state is checked just before each call, so a component disabled by an earlier one in the
    // same pass is skipped. One added in mid-frame is skipped until runStarts has started it.
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled()) f(*c);
}

void World::runStarts() {
    // A start may enable further components, which get their turn in the next round. After 16
    // rounds the rest wait for the next frame.
    for (int guard = 0; guard < 16 && !toStart_.empty(); ++guard) {
        std::vector<Ref<Component>> pending;
        pending.swap(toStart_);
        std::sort(pending.begin(), pending.end(),
                  [](const Ref<Component>& a, const Ref<Component>& b) {
                      // Dead references sort last and compare equal to each other, which keeps the
                      // ordering valid for std::sort.
                      if (!a || !b) return static_cast<bool>(a) && !b;
                      int oa = a->executionOrder(), ob = b->executionOrder();
                      if (oa != ob) return oa < ob;
                      return a->creation_ < b->creation_;
                  });
        for (auto& ref : pending) {
            Component* c = ref.get();
            // An inactive component drops out of the queue here; enabling it later queues it
            // again, since started_ is still false.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void World::frame(float realDelta) {
    inFrame_ = true;
    Time::beginFrame(realDelta);
    if (inputStep_) inputStep_();
    runStarts();

    // Time left over carries into later frames. With frames of 0.0167 s the first runs no step,
    // and the second reaches 0.0333, runs one and leaves 0.0133. The small slack below lets a sum
    // that rounding left just short of 0.02 still count.
    fixedAccumulator_ += Time::deltaTime();
    while (fixedAccumulator_ + 1e-7 >= Time::kFixedDelta) {
        fixedAccumulator_ -= Time::kFixedDelta;
        Time::advanceFixed();
        // While this is set, Time::deltaTime() returns the fixed step to the hooks and to physics
        // alike.
        Time::setInFixedStep(true);
        forEachActive(activeComponentsInOrder(), [](Component& c) { c.fixedUpdate(); });
        if (physicsStep_) physicsStep_();
        Time::setInFixedStep(false);
    }

    // One list serves the three passes below. Its pointers hold because requested destroys wait
    // for flushDestroys.
    std::vector<Component*> frameList = activeComponentsInOrder();
    forEachActive(frameList, [](Component& c) { c.update(); });
    resumeRoutines();
    runDelayedCalls();
    if (animationStep_) animationStep_();
    forEachActive(frameList, [](Component& c) { c.lateUpdate(); });
    if (labelBegin_) labelBegin_();
    forEachActive(frameList, [](Component& c) { c.onGUI(); });
    if (drawStep_) drawStep_();

    // Due objects are queued just before the flush, so they go in this same frame. The deadline is
    // in game time, so a time scale of 0 holds it back.
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->target) {
            it = delayedDestroys_.erase(it);
        } else if (it->at <= Time::time()) {
            requestDestroy(*it->target);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    flushDestroys();
    loadPendingScene();
    // Cleared only after the scene load, so a loadSceneNow called by a hook during that load is
    // deferred instead of nesting.
    inFrame_ = false;
}

void World::applicationPause(bool paused) {
    // Like the frame's hooks, a handler's scene load waits for a frame's end.
    const bool wasInFrame = inFrame_;
    inFrame_ = true;
    // Unlike the frame hooks, this notice also reaches active components that have not started
    // yet.
    for (Component* c : activeComponentsInOrder())
        if (c->isActiveAndEnabled()) c->onApplicationPause(paused);
    inFrame_ = wasInFrame;
    // The handlers may have written after their own flush; a kill in the background must lose
    // nothing.
    PlayerPrefs::save();
}

std::size_t World::objectCount() const {
    std::size_t n = 0;
    std::vector<const GameObject*> stack;
    for (auto& r : roots_)
        stack.push_back(r.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++n;
        for (auto& c : o->children_)
            stack.push_back(c.get());
    }
    return n;
}

std::size_t World::routineCount() const {
    // A stopped or finished record may stay in the list until the next sweep, so it is left out of
    // the count.
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& r) { return !r->stopped && !r->finished; });
}

}  // namespace engine
