#pragma once

#include <memory>
#include <string>

#include "platform/animation/animation_clip.hpp"

namespace engine {

// One named clip on an Animation: how fast and in which wrap mode it plays, where it is, and how
// much it counts in the pose. The Animation that owns it plays, fades and stops it.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }

    // A negative speed plays the clip backwards; a state started so begins at the clip's end.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode wrap);
    // The clip's length at speed 1, in seconds.
    float length() const { return clip_->length(); }
    // Kept within the clip: looping states wrap round, the others stop at its ends.
    float time() const { return time_; }
    void setTime(float time);
    float normalizedTime() const;
    void setNormalizedTime(float normalized);
    float weight() const { return weight_; }
    void setWeight(float weight);
    // Whether it is playing. Switching a state on plays it from where it is, alongside the
    // others (at full weight when it had none); switching it off stops it, leaving the parts in
    // their pose, and a later play starts it over.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    friend class Animation;

    enum class Step { Playing, Ended, FadedOut };

    void replaceClip(std::shared_ptr<const AnimationClip> clip);
    // Playing from the start in its direction, with no weight yet.
    void begin();
    // Stopped and rewound, as a once clip is at its end.
    void halt();
    void fadeTo(float target, float seconds, bool stopWhenOut);
    void cancelFade() {
        fadeRate_ = 0;
        stopWhenFadedOut_ = false;
    }
    // Moves the weight and then the time on by dt seconds.
    Step advance(float dt);
    float sampleTime() const;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1;
    WrapMode wrap_;
    float time_ = 0;
    float weight_ = 0;
    bool enabled_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second; 0 when not fading
    bool stopWhenFadedOut_ = false;
};

}  // namespace engine
