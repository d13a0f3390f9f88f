#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.hpp"

namespace engine {

// One playing sound, as the engine names it to the device.
using VoiceId = std::uint64_t;

// What a sound backend does. The engine keeps the playback clock itself (Audio::step), so a
// device only makes the sound: it is told when a voice starts, stops, pauses, resumes or has
// run its course.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip `startAt` seconds in; a looping voice goes on from the clip's start.
    virtual void play(VoiceId voice, const AudioClipPtr& clip, bool loop, float volume,
                      double startAt) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    // 0 to 1.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // A non-looping voice has reached the clip's end: forget it without cutting its last
    // buffered moment short.
    virtual void finish(VoiceId voice) = 0;
    // Whether the device is still sounding the voice (not paused, not stopped or finished).
    virtual bool isPlaying(VoiceId voice) const = 0;

    // Replaces the current device, every voice of the old one stopped first, and hands the old
    // one back. Null installs a fresh null device.
    static std::unique_ptr<AudioDevice> install(std::unique_ptr<AudioDevice> device);
    // The installed device; a null device until another is installed.
    static AudioDevice& current();
};

}  // namespace engine
