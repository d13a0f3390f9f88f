/*
 * Runs coroutines and delayed named calls for components, a slice per frame. startRoutine wraps a
 * coroutine in a record and runs it to its first wait; WaitAwaiter notes in that record what it
 * waits for, and resumeRoutines checks this in later frames. When one routine awaits another, both
 * share the record: root is the outermost frame and current the one to resume. Stopping only marks
 * records and frees frames, and sweepRoutines erases the records later.
 */
#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace engine {

void World::startRoutine(Component& owner, std::string name, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    if (!owner.gameObject_->activeInHierarchy_ || owner.destroyRequested_) {
        Log::warning("routine '" + name + "' not started: '" + owner.gameObject_->name() +
                     "' is inactive");
        // release() handed the frame over, so it must be destroyed here or it would leak.
        handle.destroy();
        return;
    }
    auto record = std::make_unique<RoutineRecord>();
    record->owner = &owner;
    record->name = std::move(name);
    record->root = record->current = handle;
    // The record must be linked before the first resume, because a wait without one does not
    // suspend.
    handle.promise().record = record.get();
    // The record lives on the heap, so this reference stays good when the body starts other
    // routines and routines_ grows.
    RoutineRecord& r = *record;
    routines_.push_back(std::move(record));
    runRecord(r);
}

void World::runRecord(RoutineRecord& r) {
    // While this is set, stopRoutines leaves the executing frame alone and sweepRoutines keeps the
    // record. The frame is destroyed below, once it has suspended.
    r.running = true;
    r.wait = WaitKind::None;
    r.current.resume();
    r.running = false;
    if ((r.finished || r.stopped) && r.root) {
        r.root.destroy();
        r.root = r.current = {};
    }
}

void World::stopRoutines(const Component& owner, std::string_view name, bool all) {
    for (auto& record : routines_) {
        RoutineRecord& r = *record;
        if (r.owner != &owner || r.stopped || r.finished) continue;
        if (!all && r.name != name) continue;
        // The record stays in the list because resumeRoutines may be walking it by index.
        r.stopped = true;
        // A running routine stopped itself (or its caller): its frame goes once it suspends.
        if (!r.running && r.root) {
            r.root.destroy();
            r.root = r.current = {};
        }
    }
}

bool World::routineRunning(const Component& owner, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& r) {
        return r->owner == &owner && r->name == name && !r->stopped && !r->finished;
    });
}

void World::resumeRoutines() {
    const std::uint64_t frame = Time::frameCount();
    const std::size_t count = routines_.size();  // routines started while resuming wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *routines_[i];
        // A wait begun in this frame is not looked at until the next one, so even a wait of 0
        // seconds costs a frame.
        if (r.stopped || r.finished || r.running || r.sinceFrame >= frame) continue;
        bool ready = false;
        switch (r.wait) {
            case WaitKind::Frame:
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::GameTime:
                // The slack absorbs rounding in the summed time: 1.9999995 already satisfies an
                // until of 2.0.
                ready = Time::time() + 1e-6 >= r.until;
                break;
            case WaitKind::RealTime:
                ready = Time::realtimeSinceStartup() + 1e-6 >= r.until;
                break;
        }
        if (ready) runRecord(r);
    }
    sweepRoutines();
}

void World::sweepRoutines() {
    routines_.erase(
        std::remove_if(
            routines_.begin(), routines_.end(),
            [](const auto& r) { return (r->stopped || r->finished) && !r->running && !r->root; }),
        routines_.end());
}

void World::runDelayedCalls() {
    const std::uint64_t frame = Time::frameCount();
    std::erase_if(calls_, [](const DelayedCall& c) { return !c.target; });
    // One at a time, earliest first, so that a call may cancel another that is due as well.
    // Calls made meanwhile wait for the next frame.
    for (;;) {
        auto next = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->sinceFrame >= frame || it->at > Time::time() + 1e-6) continue;
            // The strict comparison keeps the earlier entry when two calls are due at the same
            // time.
            if (next == calls_.end() || it->at < next->at) next = it;
        }
        if (next == calls_.end()) break;
        // The entry is moved out and erased before the call, since the called method may change
        // calls_ and invalidate the iterator.
        DelayedCall call = std::move(*next);
        calls_.erase(next);
        Component* c = call.target.get();
        // A call that falls due while its object is inactive is dropped, not postponed.
        if (!c || c->destroyRequested_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->callNamed(call.method, {}))
            Log::error("no method '" + call.method + "' to call on '" + c->gameObject_->name() +
                       "'");
    }
}

// ---- the coroutine machinery ---------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // The awaiting routine becomes current again and continues at once, within the same
        // resume. Without a parent the record is marked finished, and control returns to
        // runRecord, which frees the frame.
        if (p.record) p.record->current = p.parent;
        return p.parent;
    }
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // The exchange empties the source, so only one Routine ever destroys the frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    // The child shares its parent's record, so a wait inside it is noted where the scheduler
    // looks. If A awaits B and B waits a second, current is B; when B ends, A goes on. Returning
    // the handle starts the child right away.
    child.record = parent.promise().record;
    if (child.record) child.record->current = handle_;
    return handle_;
}

bool WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineRecord* r = h.promise().record;
    if (!r) return false;  // not run by the scheduler: nothing could resume it
    r->wait = kind;
    r->sinceFrame = Time::frameCount();
    // At game time 10.0 a wait of 0.5 seconds sets until to 10.5. A wait for the next frame needs
    // no deadline, only the frame number noted above.
    if (kind == WaitKind::GameTime) r->until = Time::time() + seconds;
    if (kind == WaitKind::RealTime) r->until = Time::realtimeSinceStartup() + seconds;
    return true;
}

}  // namespace engine
