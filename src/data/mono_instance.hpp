#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

// Base of the scene components of which one at a time is registered: the screens that a creator
// makes on demand. The creators reach the live screen through `instance`.
template <class T>
class MonoInstance : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    void awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            // The newcomer stays alive but unregistered, so the live screen stays reachable.
            engine::Log::warning(instance->gameObject().name() + " instance should be singleton!");
            return;
        }
        instance = engine::Ref<T>(self);
    }

    // Only the registered one clears the register: dropping it for a duplicate would let a
    // creator make a second copy of a screen that still exists.
    void onDestroy() override {
        if (instance.get() == static_cast<T*>(this)) instance.reset();
    }
};
