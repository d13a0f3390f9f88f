#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/named_methods.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
struct Collision;

// Base of every component. The engine calls the hooks in the frame order: load (awake) when the
// component is created under an active object or first activated, enable and disable, start
// once before the first frame hook, then frame (update), fixed-step, collision, after-frame
// (lateUpdate) and label (onGUI) hooks while the component is active and enabled.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // A disabled component gets no frame hooks; a disabled collider is no obstacle.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Components of a class with a lower order run their frame hooks first; equal orders run in
    // creation order.
    virtual int executionOrder() const { return 0; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onGUI() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Routines run on the component's object and end when it is deactivated or destroyed.
    // Starting one runs its first segment at once. A name lets a later call stop it.
    void startRoutine(Routine routine) { startRoutine({}, std::move(routine)); }
    void startRoutine(std::string name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Calls a named method of this component after a delay in game time.
    void invoke(std::string name, float delay);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // The class's table of named methods (ENGINE_NAMED_METHODS); false when the name is not in it.
    virtual bool callNamed(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

    template <class T>
    T* getComponent() const;

    bool hasStarted() const { return started_; }
    std::uint64_t creationIndex() const { return creation_; }

protected:
    Component();

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable has run without a matching onDisable
    std::uint64_t creation_ = 0;
};

}  // namespace engine
