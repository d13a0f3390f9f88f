#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"

namespace engine {

// The running scene graph and its frame loop. There is one world per process.
class World {
public:
    static World& get();
    // Deletes every object and forgets every pending call; registries of templates and scenes
    // stay. Tests and the start-up use it.
    static void reset();

    // One frame, in the engine's fixed order: input snapshot, start steps, fixed steps with
    // physics, frame hooks, routines and delayed calls, after-frame hooks, label pass, drawing,
    // deferred destroys and a requested scene load.
    void frame(float realDelta);
    // Loads a scene now, outside a frame (start-up). Asked for inside a frame, the load waits
    // for the frame's end, as SceneManager::loadScene does, so no running hook loses its object.
    void loadSceneNow(const std::string& name);

    // Sends the application pause or resume notice to active components, then flushes the
    // preference store.
    void applicationPause(bool paused);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    // Hooks for the engine's other modules, run at their places in the frame.
    using StepHook = std::function<void()>;
    void setPhysicsStep(StepHook hook) { physicsStep_ = std::move(hook); }
    void setAnimationStep(StepHook hook) { animationStep_ = std::move(hook); }
    void setDrawStep(StepHook hook) { drawStep_ = std::move(hook); }
    void setInputStep(StepHook hook) { inputStep_ = std::move(hook); }
    void setLabelStepBegin(StepHook hook) { labelBegin_ = std::move(hook); }

    std::size_t objectCount() const;
    std::size_t routineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Templates;
    friend class SceneManager;
    friend struct WaitAwaiter;
    friend struct Routine::promise_type::FinalAwaiter;

    struct DelayedCall {
        Ref<Component> target;
        std::string method;
        double at;
        std::uint64_t sinceFrame;
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        double at;
    };

    // Lifecycle.
    GameObject& createObject(std::string name, GameObject* parent);
    void attachRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> detach(GameObject& object);
    void refreshActive(GameObject& object);
    void finishBuilding();
    void componentAdded(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    void requestDestroy(GameObject& object);
    void requestDestroy(Component& component);
    void destroyNow(GameObject& object);
    void teardown(GameObject& object);
    void flushDestroys();
    void loadPendingScene();
    void replaceScene(const std::string& name);

    // Routines.
    void startRoutine(Component& owner, std::string name, Routine routine);
    void stopRoutines(const Component& owner, std::string_view name, bool all);
    bool routineRunning(const Component& owner, std::string_view name) const;
    void resumeRoutines();
    void runRecord(RoutineRecord& record);
    void sweepRoutines();
    void runDelayedCalls();

    // Frame steps.
    std::vector<Component*> activeComponentsInOrder();
    void runStarts();
    template <class F>
    void forEachActive(const std::vector<Component*>& list, F&& f);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> all_;  // every live component, in creation order
    bool orderDirty_ = true;
    std::vector<Component*> ordered_;
    std::vector<Ref<Component>> toStart_;  // weak: one may be destroyed before it starts
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    int constructing_ = 0;
    std::vector<Ref<GameObject>> building_;  // made while a template or scene was being built
    double fixedAccumulator_ = 0;
    std::uint64_t nextCreation_ = 0;
    bool inFrame_ = false;

    StepHook physicsStep_, animationStep_, drawStep_, inputStep_, labelBegin_;
};

template <class T>
T* World::findObjectOfType() const {
    for (const auto& root : roots_)
        if (T* found = root->getComponentInChildren<T>(false)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        auto part = root->getComponentsInChildren<T>(false);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
