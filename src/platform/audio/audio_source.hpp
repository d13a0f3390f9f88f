#pragma once

#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/component.hpp"

namespace engine {

// Plays one clip on its object. The sound stops when the component is disabled, its object is
// deactivated, or it is destroyed; playback runs in real time, unaffected by the time scale.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the old one.
    void setClip(AudioClipPtr clip);
    // Loads the clip from the clip library by resource path.
    void setClip(std::string_view path);

    float volume() const { return volume_; }
    // Clamped to 0..1; a value that is not a number is ignored.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Applies at once: a playing sound goes on from where it is under the new flag.
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    // Play whenever the component is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning, also when it is already playing; a paused sound goes
    // on from where it was paused. A disabled source does not play.
    void play();
    void stop();
    void pause();
    void unPause();
    // Sounding now: false while paused and once a non-looping clip has played to its end.
    bool isPlaying() const;
    // Seconds into the clip (kept while paused); 0 once stopped.
    double time() const;
    // Moves a playing or paused sound; on a stopped source, where the next play starts.
    void setTime(double seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float deviceVolume() const { return mute_ ? 0 : volume_; }
    void restartAt(double seconds);

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
    double startAt_ = 0;
};

}  // namespace engine
