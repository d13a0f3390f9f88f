/*
 * Holds one state per clip name and turns play requests into enabled states, fades and a queue of
 * names. Requests only change that bookkeeping; time moves in stepAll, which walks a shared list
 * of enabled components and steps each one. A step starts a queued clip if nothing is playing,
 * advances the enabled states, writes the blended pose, and then halts the clips that ran out.
 * Clips are bound to shared channels as they are added, so that two clips moving the same property
 * meet in one place.
 */
#include "platform/animation/animation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_clips.hpp"
#include "platform/animation/clip_time.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace engine {

namespace {

// Every Animation that has been enabled since stepAll last dropped the inactive ones.
std::vector<Ref<Animation>>& liveAnimations() {
    static std::vector<Ref<Animation>> live;
    return live;
}

}  // namespace

AnimationState* Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::warning("Animation on \"" + gameObject().name() + "\": no clip to add as \"" + name +
                     "\"");
        return nullptr;
    }
    if (name.empty()) name = clip->name();
    if (Entry* existing = find(name)) {
        // The state object stays and only its clip changes, so pointers to it remain good. The new
        // clip may have other curves, hence the rebinding.
        existing->state->replaceClip(std::move(clip));
        bindChannels(*existing);
        return existing->state.get();
    }
    Entry& entry = entries_.emplace_back();
    entry.state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    bindChannels(entry);
    return entry.state.get();
}

AnimationState* Animation::addLibraryClip(std::string_view name) {
    return addClip(AnimationClips::get(name), std::string(name));
}

AnimationState* Animation::state(std::string_view name) {
    Entry* entry = find(name);
    return entry ? entry->state.get() : nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->state.get() : nullptr;
}

bool Animation::play(std::string_view name) {
    Entry* entry = findOrWarn(name, "play");
    if (!entry) return false;
    fadeIn(*entry->state, 0);
    return true;
}

bool Animation::play() {
    return play(defaultClip_);
}

bool Animation::crossFade(std::string_view name, float fadeTime) {
    Entry* entry = findOrWarn(name, "cross-fade to");
    if (!entry) return false;
    fadeIn(*entry->state, fadeTime);
    return true;
}

bool Animation::playQueued(std::string_view name) {
    Entry* entry = findOrWarn(name, "queue");
    if (!entry) return false;
    // This also counts waiting names as playing, so a later request cannot overtake an earlier one
    // in the queue.
    if (!isPlaying()) {
        fadeIn(*entry->state, 0);
        return true;
    }
    queue_.emplace_back(name);
    return true;
}

void Animation::stop(std::string_view name) {
    Entry* entry = findOrWarn(name, "stop");
    if (!entry) return;
    entry->state->halt();
    // Removes every waiting occurrence of the name, not just the first.
    std::erase(queue_, name);
}

void Animation::stop() {
    for (auto& entry : entries_)
        entry.state->halt();
    queue_.clear();
}

bool Animation::isPlaying(std::string_view name) const {
    const Entry* entry = find(name);
    return entry && entry->state->enabled();
}

bool Animation::isPlaying() const {
    return anyStatePlaying() || !queue_.empty();
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->setTime(clipStartTime(s->speed(), s->length()));
        return;
    }
    // Called only for its warning, as the lookup above has already failed.
    findOrWarn(name, "rewind");
}

void Animation::rewind() {
    for (auto& entry : entries_)
        entry.state->setTime(clipStartTime(entry.state->speed(), entry.state->length()));
}

void Animation::sample() {
    applyPose();
}

void Animation::stepAll(float deltaTime) {
    // A NaN, infinite or negative time becomes 0, so states hold their time but the pose is still
    // written.
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    auto& live = liveAnimations();
    // Enabling an animation while the others step adds to the list; those wait for the next
    // frame.
    for (std::size_t i = 0, n = live.size(); i < n; ++i) {
        // The list is indexed afresh on each pass because an addition during a step can reallocate
        // it and would invalidate a held reference or iterator.
        Animation* animation = live[i].get();
        if (animation && animation->isActiveAndEnabled()) animation->step(deltaTime);
    }
    std::erase_if(live, [](const Ref<Animation>& ref) {
        Animation* animation = ref.get();
        if (animation && animation->isActiveAndEnabled()) return false;
        // Clearing the flag lets a later onEnable list the component again.
        if (animation) animation->listed_ = false;
        return true;
    });
}

void Animation::start() {
    playDefaultAutomatically();
}

void Animation::onEnable() {
    // A component disabled and enabled again between two steps is still in the list; the flag
    // keeps it from being entered twice and stepped twice a frame.
    if (!listed_) {
        liveAnimations().emplace_back(this);
        listed_ = true;
    }
    // On the first enable start has not run yet, and it will play the default clip itself.
    if (hasStarted()) playDefaultAutomatically();
}

void Animation::onDisable() {
    stop();
}

Animation::Entry* Animation::find(std::string_view name) {
    for (auto& entry : entries_)
        if (entry.state->name() == name) return &entry;
    return nullptr;
}

const Animation::Entry* Animation::find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.state->name() == name) return &entry;
    return nullptr;
}

Animation::Entry* Animation::findOrWarn(std::string_view name, std::string_view request) {
    Entry* entry = find(name);
    if (!entry)
        Log::warning("Animation on \"" + gameObject().name() + "\": no clip \"" +
                     std::string(name) + "\" to " + std::string(request));
    return entry;
}

void Animation::bindChannels(Entry& entry) {
    entry.channels.clear();
    for (const ClipCurve& curve : entry.state->clip().curves()) {
        // A new key gets the index its channel is about to take: with 3 channels present it maps
        // to 3 and the push below fills slot 3. A known key keeps its old index and adds nothing.
        // Channels of a replaced clip stay in the list, so indexes held by other entries remain
        // valid.
        auto [it, added] = channelIndex_.try_emplace({curve.path, curve.property},
                                                     static_cast<std::uint32_t>(channels_.size()));
        if (added) channels_.push_back(Channel{curve.path, curve.property, {}, {}, false});
        entry.channels.push_back(it->second);
    }
}

void Animation::fadeIn(AnimationState& target, float fadeTime) {
    queue_.clear();
    // Only a state that is not playing is begun, which lets a running clip carry on from its time.
    if (!target.enabled()) target.begin();
    // The negated comparison also catches NaN, so zero, negative, NaN and infinite times all
    // switch at once.
    bool instant = !(fadeTime > 0) || !std::isfinite(fadeTime);
    for (auto& entry : entries_) {
        AnimationState& other = *entry.state;
        if (&other == &target || !other.enabled()) continue;
        if (instant)
            other.halt();
        else
            other.fadeTo(0, fadeTime, true);
    }
    target.fadeTo(1, instant ? 0 : fadeTime, false);
}

bool Animation::anyStatePlaying() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.state->enabled(); });
}

// Starts at most one clip. Names are looked up again here, and one without a state is dropped so
// that the next gets its turn.
void Animation::startQueued() {
    while (!queue_.empty()) {
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        if (Entry* entry = find(name)) {
            entry->state->begin();
            entry->state->fadeTo(1, 0, false);
            return;
        }
    }
}

void Animation::playDefaultAutomatically() {
    if (playAutomatically_ && !defaultClip_.empty()) play(defaultClip_);
}

void Animation::step(float deltaTime) {
    if (!anyStatePlaying()) {
        // With nothing to play no pose is written, so the parts stay free for other code to move.
        if (queue_.empty()) return;
        startQueued();
    }
    ended_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        AnimationState& s = *entries_[i].state;
        if (!s.enabled()) continue;
        switch (s.advance(deltaTime)) {
            case AnimationState::Step::FadedOut:
                // Halted before the pose is written, unlike an ended clip, which waits until after
                // it.
                s.halt();
                break;
            case AnimationState::Step::Ended:
                ended_.push_back(i);
                break;
            case AnimationState::Step::Playing:
                break;
        }
    }
    // A once clip that ran out this frame is shown at its last frame before it stops.
    applyPose();
    // Halting here means a queued clip starts on the next step: if A ends in frame 10 with B
    // waiting, frame 10 shows A's last pose and frame 11 begins B and advances it by that frame's
    // time.
    for (std::size_t i : ended_)
        if (i < entries_.size()) entries_[i].state->halt();
}

}  // namespace engine
