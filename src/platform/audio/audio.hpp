#pragma once

#include <cstddef>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"

namespace engine {

// The engine's voices: every sound started by an audio source, with its playback clock. The
// clock runs in real time, so sounds go on while the game's time scale is 0.
class Audio {
public:
    // Once per frame, by the frame driver, with the frame's unscaled delta: advances every
    // voice that is not paused and finishes the non-looping ones that reached their clip's end.
    static void step(float unscaledDelta);

    // Starts a voice `startAt` seconds into the clip; 0 (no voice) for a silent clip or a
    // start past the end of a non-looping one.
    static VoiceId start(AudioClipPtr clip, bool loop, float volume, double startAt = 0);
    // Each of these ignores a voice that has ended.
    static void stop(VoiceId voice);
    static void pause(VoiceId voice);
    static void resume(VoiceId voice);
    static void setVolume(VoiceId voice, float volume);

    // Started and not yet stopped or finished (paused voices exist).
    static bool exists(VoiceId voice);
    static bool isPaused(VoiceId voice);
    // Seconds into the clip; 0 for a voice that has ended.
    static double position(VoiceId voice);

    static void stopAll();
    static std::size_t voiceCount();
};

}  // namespace engine
