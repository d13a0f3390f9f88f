/*
 * Forwards a component's requests to the World, which holds the routines and delayed calls for all
 * components. The component itself keeps only its flags and its owning object, so stopping or
 * asking about work means searching the World's lists for entries that target this component.
 */
#include "platform/core/component.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag changes at once, but the World is told only for an awoken component under an active
// object; otherwise just the flag is kept.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled)
        World::get().enableComponent(*this);
    else
        World::get().disableComponent(*this);
}

void Component::startRoutine(std::string name, Routine routine) {
    World::get().startRoutine(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    World::get().stopRoutines(*this, name, false);
}

void Component::stopAllRoutines() {
    World::get().stopRoutines(*this, {}, true);
}

bool Component::isRoutineRunning(std::string_view name) const {
    return World::get().routineRunning(*this, name);
}

void Component::invoke(std::string name, float delay) {
    // A negative delay counts as 0. The current frame number is stored beside the due time.
    World::get().calls_.push_back({Ref<Component>(this), std::move(name),
                                   Time::time() + std::max(delay, 0.0f), Time::frameCount()});
}

void Component::cancelInvoke() {
    auto& calls = World::get().calls_;
    std::erase_if(calls, [&](const World::DelayedCall& c) { return c.target.get() == this; });
}

bool Component::isInvoking(std::string_view name) const {
    for (const auto& c : World::get().calls_)
        if (c.target.get() == this && c.method == name) return true;
    return false;
}

}  // namespace engine
