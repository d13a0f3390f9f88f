#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace engine {

class Component;
struct RoutineRecord;

// A timed sequence: a C++20 coroutine that a component starts with startRoutine. Starting it runs
// its first segment at once; `co_await wait(s)` then pauses it for s seconds of game time,
// `co_await nextFrame()` until the next frame, `co_await waitRealtime(s)` for real time, and
// `co_await other()` runs another routine to its end first.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine inside another runs it as a sub-sequence.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

enum class WaitKind { None, Frame, GameTime, RealTime };

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time; a wait of 0 resumes on the next frame.
inline WaitAwaiter wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::Frame, 0};
}
inline WaitAwaiter waitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds};
}

// A started routine, as the scheduler keeps it.
struct RoutineRecord {
    Component* owner = nullptr;
    std::string name;
    Routine::Handle root;
    Routine::Handle current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::uint64_t sinceFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine
