#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animation_state.hpp"
#include "platform/animation/pose_blend.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace engine {

class AnimationTarget;
class GameObject;

// Plays named clips on an object and its parts.
//
// play and crossFade stop (or fade out) every other state and drop anything queued. A state
// that is already playing carries on from its time, so asking again for a running clip, or
// turning a clamped clip round by a negative speed, never jumps; a state that is not playing
// (never played, stopped, or a once clip that has ended) starts from its beginning, or from its
// end at a negative speed. A request for a name the component lacks logs a warning and changes
// nothing.
//
// stepAll moves every playing state and fade on by the frame's game time and writes the blended
// pose to the parts; a clip asked for during the frame's hooks already moves in that step. A once
// clip shows its last frame and stops there, and the parts keep that pose until another clip moves
// them; clamp-forever holds its last frame and keeps playing. Deactivating the object stops its
// clips (a default clip plays again when it comes back).
class Animation final : public Component {
public:
    // Adds a state for the clip under the name (the clip's own when empty), replacing a state of
    // that name. The state stays owned by this component; use the pointer within the frame.
    AnimationState* addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    // The library's clip of that name, under that name.
    AnimationState* addLibraryClip(std::string_view name);
    // Empty when there is no state of that name.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    std::size_t clipCount() const { return entries_.size(); }

    // Plays the state at full weight at once.
    bool play(std::string_view name);
    // Plays the default clip.
    bool play();
    // Fades the state in and every other playing state out over fadeTime seconds; the faded
    // ones stop when their weight reaches 0.
    bool crossFade(std::string_view name, float fadeTime = 0.3f);
    // Plays the state once nothing else is playing: at once when nothing is, else when the
    // playing clips have ended (never behind a loop or clamp-forever clip).
    bool playQueued(std::string_view name);
    // Stopping rewinds the state but leaves the parts where they are.
    void stop(std::string_view name);
    void stop();
    bool isPlaying(std::string_view name) const;
    // Also true while something queued is waiting to start.
    bool isPlaying() const;
    // Back to the start in the direction each state plays.
    void rewind(std::string_view name);
    void rewind();
    // Writes the pose of the current times and weights now, without moving time on.
    void sample();

    // The clip that play() plays, and that plays by itself when the component starts or its
    // object comes back into the scene while playAutomatically is set.
    const std::string& defaultClip() const { return defaultClip_; }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // One frame of animation for every active, enabled Animation: the frame driver calls it
    // once a frame with the frame's game time (0 while the time scale is 0).
    static void stepAll(float deltaTime);

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Entry {
        std::unique_ptr<AnimationState> state;
        std::vector<std::uint32_t> channels;  // the channel of each of the clip's curves
    };
    // One property of one part, shared by every clip that keys it, so that clips blend.
    struct Channel {
        std::string path;
        AnimatedProperty property;
        Ref<GameObject> part;
        Ref<Component> target;  // the part's AnimationTarget, for alpha and enabled
        bool reported = false;  // a missing part or target is logged once
    };

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    Entry* findOrWarn(std::string_view name, std::string_view request);
    void bindChannels(Entry& entry);
    void fadeIn(AnimationState& state, float fadeTime);
    bool anyStatePlaying() const;
    void startQueued();
    void playDefaultAutomatically();
    void step(float deltaTime);
    void applyPose();
    void apply(std::size_t channel, const PoseBlend& blend);
    GameObject* resolvePart(Channel& channel);
    AnimationTarget* resolveTarget(Channel& channel, GameObject& part);
    void report(Channel& channel, std::string_view what);

    std::vector<Entry> entries_;
    std::vector<Channel> channels_;
    std::map<std::pair<std::string, AnimatedProperty>, std::uint32_t> channelIndex_;
    std::vector<PoseBlend> blends_;  // kept between frames to spare allocations
    std::vector<std::size_t> ended_;
    std::deque<std::string> queue_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    bool listed_ = false;  // in the list that stepAll walks
};

}  // namespace engine
