#pragma once

#include <map>
#include <vector>

#include "platform/audio/audio_device.hpp"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: one mixer channel per playing voice, the channels growing as
// needed, each clip's sound loaded once. Without a usable audio device it warns once and goes
// on silently, the engine's clock still running every voice. Install it before the first sound
// and replace it (AudioDevice::install) before SDL shuts down.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void play(VoiceId voice, const AudioClipPtr& clip, bool loop, float volume,
              double startAt) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void finish(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;

    // Whether the mixer opened an output device.
    bool isOpen() const { return open_; }
    int channelCount() const { return int(channels_.size()); }

private:
    struct Channel {
        VoiceId voice = 0;
        // A chunk starting part-way into a clip, sharing the clip's samples; freed once the
        // channel no longer plays it.
        Mix_Chunk* offsetChunk = nullptr;
    };
    struct Loaded {
        AudioClipPtr clip;  // keeps the clip's address from being reused while cached
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* chunkFor(const AudioClipPtr& clip);
    Mix_Chunk* offsetInto(Mix_Chunk* chunk, double seconds) const;
    int freeChannel();
    int channelOf(VoiceId voice) const;
    void release(int channel);

    bool sdlAudio_ = false;
    bool open_ = false;
    int frameBytes_ = 4;
    int frequency_ = 0;
    std::vector<Channel> channels_;
    std::map<VoiceId, int> voices_;
    std::map<const AudioClip*, Loaded> chunks_;
};

}  // namespace engine
