/*
 * Tracks how one clip plays: its time, its weight and a running fade. begin() or setEnabled()
 * starts it, fadeTo() sets up a change of weight, and advance() carries both on by a time step.
 * advance() only reports that the state ended or faded out; disabling and rewinding is left to
 * halt(). The stored time is already wrapped, and sampleTime() turns it into the moment of the
 * clip to read.
 */
#include "platform/animation/animation_state.hpp"

#include <cmath>
#include <utility>

#include "platform/animation/clip_time.hpp"

namespace engine {

namespace {

// Stands in for a missing clip, so that a state always has one to read.
std::shared_ptr<const AnimationClip> orEmpty(std::shared_ptr<const AnimationClip> clip) {
    if (clip) return clip;
    static const auto empty = std::make_shared<const AnimationClip>("");
    return empty;
}

}  // namespace

// wrap_ reads from clip_, which works because clip_ is declared before it in the class; members
// are initialised in that order.
AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(orEmpty(std::move(clip))), wrap_(clip_->wrapMode()) {}

void AnimationState::setSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

void AnimationState::setWrapMode(WrapMode wrap) {
    wrap_ = wrap;
    // The modes allow different ranges: on a clip of 1 second, a ping-pong time of 1.5 becomes 0.5
    // under Loop and 1 under Once.
    time_ = wrapClipTime(time_, length(), wrap_);
}

void AnimationState::setTime(float time) {
    if (std::isfinite(time)) time_ = wrapClipTime(time, length(), wrap_);
}

// A ping-pong state goes past 1 on its way back, up to just under 2.
float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0 ? time_ / l : 0.0f;
}

void AnimationState::setNormalizedTime(float normalized) {
    setTime(normalized * length());
}

void AnimationState::setWeight(float weight) {
    if (std::isfinite(weight)) weight_ = weight > 0 ? weight : 0;
}

void AnimationState::setEnabled(bool enabled) {
    if (enabled && !enabled_ && weight_ <= 0) weight_ = 1;
    enabled_ = enabled;
    if (!enabled) cancelFade();
}

void AnimationState::replaceClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = orEmpty(std::move(clip));
    wrap_ = clip_->wrapMode();
    speed_ = 1;
    halt();
}

void AnimationState::begin() {
    enabled_ = true;
    weight_ = 0;
    cancelFade();
    // In a loop the end and the start are one point: played backwards, a loop of 2 seconds starts
    // at 2, which wraps to 0, and the next step goes on from just under 2.
    time_ = wrapClipTime(clipStartTime(speed_, length()), length(), wrap_);
}

void AnimationState::halt() {
    enabled_ = false;
    weight_ = 0;
    time_ = 0;
    cancelFade();
}

void AnimationState::fadeTo(float target, float seconds, bool stopWhenOut) {
    stopWhenFadedOut_ = stopWhenOut;
    fadeTarget_ = target;
    // A zero, negative or NaN duration sets the weight at once. If the state should stop when out,
    // the next advance() reports it.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        weight_ = target;
        fadeRate_ = 0;
        return;
    }
    // Measured from the present weight, so a fade begun halfway still takes the full time: from
    // 0.25 to 1 in 0.5 seconds is 1.5 per second.
    fadeRate_ = std::fabs(target - weight_) / seconds;
    if (!std::isfinite(fadeRate_)) fadeRate_ = 0;
}

AnimationState::Step AnimationState::advance(float dt) {
    if (fadeRate_ > 0) {
        float stepWeight = fadeRate_ * dt;
        // The last step lands exactly on the target instead of passing it.
        if (std::fabs(fadeTarget_ - weight_) <= stepWeight) {
            weight_ = fadeTarget_;
            fadeRate_ = 0;
        } else {
            weight_ += fadeTarget_ > weight_ ? stepWeight : -stepWeight;
        }
    }
    if (fadeRate_ == 0 && stopWhenFadedOut_ && weight_ <= 0) return Step::FadedOut;

    float next = time_ + speed_ * dt;
    // Only Once can end by time; in the other modes a state plays until it is stopped or faded
    // out.
    bool ended = wrap_ == WrapMode::Once && onceClipEnded(next, speed_, length());
    time_ = wrapClipTime(next, length(), wrap_);
    return ended ? Step::Ended : Step::Playing;
}

float AnimationState::sampleTime() const {
    return clipSampleTime(time_, length(), wrap_);
}

}  // namespace engine
