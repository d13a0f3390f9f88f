#pragma once

#include <cstdint>

namespace engine {

// Game time and real time. Game time is real time capped per frame at 1/15 s and multiplied
// by the time scale; a time scale of 0 freezes game time, physics and every game-time wait.
class Time {
public:
    static constexpr float kMaxFrameDelta = 1.0f / 15.0f;
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxTimeScale = 100.0f;

    // Inside a fixed step this is the fixed step.
    static float deltaTime() { return inFixedStep_ ? kFixedDelta : delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return kFixedDelta; }
    static double time() { return time_; }
    static double fixedTime() { return fixedTime_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float scale);
    static double realtimeSinceStartup() { return realtime_; }
    static std::uint64_t frameCount() { return frame_; }

    // The engine's frame driver advances the clocks; nothing else should.
    static void beginFrame(float realDelta);
    static void advanceFixed() { fixedTime_ += kFixedDelta; }
    static void setInFixedStep(bool inside) { inFixedStep_ = inside; }
    static void reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline float scale_ = 1;
    static inline double realtime_ = 0;
    static inline std::uint64_t frame_ = 0;
    static inline bool inFixedStep_ = false;
};

// The wall clock's tick count in 100-ns units since 0001-01-01; its low 32 bits seed the
// random generator. Tests may pin it.
class Clock {
public:
    static std::int64_t ticks();
    static void pin(std::int64_t ticks);
    static void unpin();

private:
    static inline bool pinned_ = false;
    static inline std::int64_t pinnedTicks_ = 0;
};

}  // namespace engine
