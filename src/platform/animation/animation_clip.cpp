/*
 * Turns lists of keyframes into the curves of a clip. Each typed call, such as position or alpha,
 * picks a curve type and a property and passes its keys to setCurve, which filters them, replaces
 * the curve held for the same path and property, and works out the last key time again. length()
 * answers with that time unless a length was set. The setters return the clip itself, so calls can
 * be chained.
 */
#include "platform/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.hpp"

namespace engine {

namespace {

// Zero, negative, infinite and NaN lengths all become 0.
float validLength(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, std::optional<float> length, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {
    // A bad length is still stored as a length: -1 gives a clip of 0 seconds, not one that lasts
    // until its last key.
    if (length) length_ = validLength(*length);
}

float AnimationClip::length() const {
    return length_ ? *length_ : lastKeyTime_;
}

AnimationClip& AnimationClip::setLength(float seconds) {
    length_ = validLength(seconds);
    return *this;
}

AnimationClip& AnimationClip::setWrapMode(WrapMode wrapMode) {
    wrapMode_ = wrapMode;
    return *this;
}

template <class Keys, class V>
AnimationClip& AnimationClip::setCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe<V>> keys) {
    // Counted before the move, because the curve's constructor drops keys that are not finite.
    // Four keys with one NaN among them leave three, and the difference brings the warning.
    std::size_t given = keys.size();
    Keys curve(std::move(keys));
    if (curve.keys().size() != given)
        Log::warning("Animation clip \"" + name_ + "\": keys that are not numbers left out for \"" +
                     path + "\"");
    auto same = [&](const ClipCurve& c) { return c.path == path && c.property == property; };
    std::erase_if(curves_, same);
    if (curve.empty()) return *this;

    curves_.push_back(ClipCurve{std::move(path), property, std::move(curve)});
    // Keys before 0 never play, so they cannot make the clip longer.
    lastKeyTime_ = 0;
    // Every curve is looked at again because the replaced one may have held the latest key. With
    // curves ending at 0.5 and 2, replacing the second by one that ends at 1 brings the time down
    // to 1.
    for (const auto& c : curves_)
        std::visit([&](const auto& k) { lastKeyTime_ = std::max(lastKeyTime_, k.endTime()); },
                   c.keys);
    return *this;
}

AnimationClip& AnimationClip::position(std::string path, std::vector<Keyframe<glm::vec3>> keys) {
    return setCurve<VectorKeys>(std::move(path), AnimatedProperty::LocalPosition, std::move(keys));
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<Keyframe<glm::quat>> keys) {
    return setCurve<RotationKeys>(std::move(path), AnimatedProperty::LocalRotation,
                                  std::move(keys));
}

AnimationClip& AnimationClip::eulerAngles(std::string path,
                                          std::vector<Keyframe<glm::vec3>> degrees) {
    // The angles stay angles in a curve type of their own; sampling turns them into a quaternion
    // only after interpolating.
    return setCurve<EulerKeys>(std::move(path), AnimatedProperty::LocalRotation,
                               std::move(degrees));
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<Keyframe<glm::vec3>> keys) {
    return setCurve<VectorKeys>(std::move(path), AnimatedProperty::LocalScale, std::move(keys));
}

AnimationClip& AnimationClip::alpha(std::string path, std::vector<Keyframe<float>> keys) {
    return setCurve<ScalarKeys>(std::move(path), AnimatedProperty::Alpha, std::move(keys));
}

AnimationClip& AnimationClip::enabled(std::string path, std::vector<Keyframe<bool>> keys) {
    return setCurve<FlagKeys>(std::move(path), AnimatedProperty::Enabled, std::move(keys));
}

}  // namespace engine
