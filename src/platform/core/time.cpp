#include "platform/core/time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

void Time::setTimeScale(float scale) {
    // A negative or non-finite scale would run time backwards or poison every clock; a huge one
    // would ask for more fixed steps in a frame than could ever run.
    scale_ = std::isfinite(scale) ? std::clamp(scale, 0.0f, kMaxTimeScale) : 1.0f;
}

void Time::beginFrame(float realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    realtime_ += realDelta;
    unscaledDelta_ = std::min(realDelta, kMaxFrameDelta);
    delta_ = unscaledDelta_ * scale_;
    time_ += delta_;
    ++frame_;
}

void Time::reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = fixedTime_ = realtime_ = 0;
    scale_ = 1;
    frame_ = 0;
}

std::int64_t Clock::ticks() {
    if (pinned_) return pinnedTicks_;
    // 100-ns units since 0001-01-01, the epoch of the tick counts the game was tuned with.
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

void Clock::pin(std::int64_t ticks) {
    pinned_ = true;
    pinnedTicks_ = ticks;
}

void Clock::unpin() {
    pinned_ = false;
}

}  // namespace engine
