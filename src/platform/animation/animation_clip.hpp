#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/keyed_curve.hpp"

namespace engine {

// What a state does when its time reaches the end of the clip (or the start, played backwards):
// stop, start over, turn round, or hold the last frame and keep playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// What a curve animates on its part: the transform's local values, or through the part's
// AnimationTarget a screen element's colour alpha and enabled flag.
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Alpha, Enabled };

using VectorKeys = KeyedCurve<glm::vec3>;
using RotationKeys = KeyedCurve<glm::quat>;
// Euler angles in degrees, interpolated as angles so that a key of 720 spins twice.
struct EulerKeys : KeyedCurve<glm::vec3> {
    using KeyedCurve::KeyedCurve;
};
using ScalarKeys = KeyedCurve<float>;
using FlagKeys = KeyedCurve<bool>;

struct ClipCurve {
    // Child names from the animated object down to the part, '/' between them; "" is the
    // object itself.
    std::string path;
    AnimatedProperty property;
    std::variant<VectorKeys, RotationKeys, EulerKeys, ScalarKeys, FlagKeys> keys;
};

// Keyframed curves for the parts of an object, built once in code and shared by every
// Animation that plays them:
//   auto clip = std::make_shared<AnimationClip>("Bounce", 0.65f);
//   clip->position("Bip01/RightHand", {{0, {0, 1, 0}}, {0.25f, {0, 0.6f, 0}}});
class AnimationClip {
public:
    // Without a length the clip lasts until its last key.
    explicit AnimationClip(std::string name, std::optional<float> length = {},
                           WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    // In seconds at speed 1.
    float length() const;
    AnimationClip& setLength(float seconds);
    // The wrap mode a new state of this clip starts with.
    WrapMode wrapMode() const { return wrapMode_; }
    AnimationClip& setWrapMode(WrapMode wrapMode);

    // Each call sets one property of one part, replacing what the clip had for it; rotation
    // and Euler angles are the same property.
    AnimationClip& position(std::string path, std::vector<Keyframe<glm::vec3>> keys);
    AnimationClip& rotation(std::string path, std::vector<Keyframe<glm::quat>> keys);
    AnimationClip& eulerAngles(std::string path, std::vector<Keyframe<glm::vec3>> degrees);
    AnimationClip& scale(std::string path, std::vector<Keyframe<glm::vec3>> keys);
    AnimationClip& alpha(std::string path, std::vector<Keyframe<float>> keys);
    AnimationClip& enabled(std::string path, std::vector<Keyframe<bool>> keys);

    const std::vector<ClipCurve>& curves() const { return curves_; }

private:
    template <class Keys, class V>
    AnimationClip& setCurve(std::string path, AnimatedProperty property,
                            std::vector<Keyframe<V>> keys);

    std::string name_;
    std::optional<float> length_;
    float lastKeyTime_ = 0;
    WrapMode wrapMode_;
    std::vector<ClipCurve> curves_;
};

}  // namespace engine
