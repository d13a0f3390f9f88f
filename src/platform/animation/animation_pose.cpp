// Animation's half that samples the playing states and writes the blended pose to the parts.
#include "platform/animation/animation.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/animation/animation_target.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"

namespace engine {

namespace {

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Joins several lambdas into one visitor, so that std::visit picks the lambda whose parameter
// matches the curve type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Samples one curve and adds it to the blend of its channel. Quaternion and Euler curves both
// arrive as rotations, so clips that key the same part in different ways can still be mixed.
void addSample(PoseBlend& blend, const ClipCurve& curve, float time, float weight) {
    std::visit(Overloaded{
                   [&](const VectorKeys& k) { blend.addVector(k.evaluate(time), weight); },
                   [&](const RotationKeys& k) { blend.addRotation(k.evaluate(time), weight); },
                   [&](const EulerKeys& k) {
                       blend.addRotation(Transform::fromEuler(k.evaluate(time)), weight);
                   },
                   [&](const ScalarKeys& k) { blend.addScalar(k.evaluate(time), weight); },
                   [&](const FlagKeys& k) { blend.addFlag(k.evaluate(time), weight); },
               },
               curve.keys);
}

}  // namespace

// Works in two passes: first every playing state adds its samples to the channels' blends, then
// each channel is written once. Writing during the first pass would let one state's result count
// as the current value for the next. With weights 0.3 and 0.5 on a channel, the current value
// fills the remaining 0.2.
void Animation::applyPose() {
    blends_.assign(channels_.size(), PoseBlend{});
    bool any = false;
    for (const auto& entry : entries_) {
        const AnimationState& s = *entry.state;
        // Written as a negation so that a NaN weight is skipped too.
        if (!s.enabled() || !(s.weight() > 0)) continue;
        float time = s.sampleTime();
        const auto& curves = s.clip().curves();
        // The entry's channel list runs parallel to the clip's curves: channels[i] is the index of
        // the blend that curve i feeds. The second bound stops the loop if the clip has more
        // curves than the entry has channels.
        for (std::size_t i = 0; i < curves.size() && i < entry.channels.size(); ++i)
            addSample(blends_[entry.channels[i]], curves[i], time, s.weight());
        any = true;
    }
    if (!any) return;
    // A channel that got no sample in this frame is not written, so its part keeps the value it
    // has.
    for (std::size_t c = 0, n = blends_.size(); c < n && c < channels_.size(); ++c)
        if (!blends_[c].empty()) apply(c, blends_[c]);
}

// Reads the part's current value, lets the blend mix it in and writes the result back, unless the
// result is not finite. A sampled x of 10 at weight 0.25 over a current x of 2 gives 2.5 + 1.5 =
// 4.
void Animation::apply(std::size_t index, const PoseBlend& blend) {
    Channel& channel = channels_[index];
    GameObject* part = resolvePart(channel);
    if (!part) return;
    Transform& transform = part->transform();
    switch (channel.property) {
        case AnimatedProperty::LocalPosition: {
            glm::vec3 value = blend.vector(transform.localPosition());
            if (finite(value)) transform.setLocalPosition(value);
            break;
        }
        case AnimatedProperty::LocalRotation: {
            glm::quat value = blend.rotation(transform.localRotation());
            if (finite(value)) transform.setLocalRotation(value);
            break;
        }
        case AnimatedProperty::LocalScale: {
            glm::vec3 value = blend.vector(transform.localScale());
            if (finite(value)) transform.setLocalScale(value);
            break;
        }
        case AnimatedProperty::Alpha:
            if (AnimationTarget* target = resolveTarget(channel, *part)) {
                float value = blend.scalar(target->animatedAlpha());
                // Keys may hold any finite alpha, while the target takes 0 to 1.
                if (std::isfinite(value)) target->setAnimatedAlpha(std::clamp(value, 0.0f, 1.0f));
            }
            break;
        case AnimatedProperty::Enabled:
            if (AnimationTarget* target = resolveTarget(channel, *part)) {
                // The current flag takes no part here, so even a lone state at weight 0.1 decides
                // it fully. The setter is called only on a change, not in each frame.
                bool on = blend.flag();
                if (target->animatedEnabled() != on) target->setAnimatedEnabled(on);
            }
            break;
    }
}

// Uses the remembered part while its reference still gives one. Otherwise the remembered target is
// dropped as well, since it belonged to the earlier part, and the path is searched again on each
// call until a part is found.
GameObject* Animation::resolvePart(Channel& channel) {
    if (GameObject* part = channel.part.get()) return part;
    channel.target.reset();
    GameObject* found = channel.path.empty() ? &gameObject() : gameObject().findChild(channel.path);
    if (!found) {
        report(channel, "no part \"" + channel.path + "\"");
        return nullptr;
    }
    channel.part = Ref<GameObject>(found);
    return found;
}

AnimationTarget* Animation::resolveTarget(Channel& channel, GameObject& part) {
    // AnimationTarget does not derive from Component, so the reference is kept as a Component and
    // cast across to the interface here.
    if (Component* known = channel.target.get())
        if (auto* target = dynamic_cast<AnimationTarget*>(known)) return target;
    auto* target = part.getComponent<AnimationTarget>();
    if (!target) {
        report(channel, "no screen element on \"" + part.name() + "\" for alpha or enabled keys");
        return nullptr;
    }
    channel.target = Ref<Component>(dynamic_cast<Component*>(target));
    return target;
}

// Both kinds of problem share one flag per channel, so a channel warns once at most and a lasting
// problem does not fill the log in every frame.
void Animation::report(Channel& channel, std::string_view what) {
    if (channel.reported) return;
    channel.reported = true;
    Log::warning("Animation on \"" + gameObject().name() + "\": " + std::string(what));
}

}  // namespace engine
