#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace engine {

// The headless device: no sound, but it keeps the state of every voice and a log of the calls
// ("play <clip> loop=<0|1>", "stop <clip>", "pause <clip>", "resume <clip>",
// "volume <clip> <0..1>", "finish <clip>") so that tests can see what would have sounded.
class NullAudioDevice final : public AudioDevice {
public:
    void play(VoiceId voice, const AudioClipPtr& clip, bool loop, float volume,
              double startAt) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void finish(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;

    struct VoiceState {
        std::string clip;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        double startAt = 0;
    };
    // Voices started and not yet stopped or finished.
    const std::map<VoiceId, VoiceState>& voices() const { return voices_; }
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    // The installed device when it is a null device, else null.
    static NullAudioDevice* installed();

private:
    void record(const char* action, VoiceId voice, std::string extra = {});

    std::map<VoiceId, VoiceState> voices_;
    std::vector<std::string> log_;
};

}  // namespace engine
