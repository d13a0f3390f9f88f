/*
 * Mirrors each device call into a map of voice states and a text log, without making sound. Calls
 * for a voice the map does not hold are still logged, with "?" in place of the clip name, and
 * change no state.
 */
#include "platform/audio/null_audio_device.hpp"

#include <cstdio>

namespace engine {

void NullAudioDevice::play(VoiceId voice, const AudioClipPtr& clip, bool loop, float volume,
                           double startAt) {
    const std::string name = clip ? clip->name() : "?";
    voices_[voice] = VoiceState{name, loop, false, volume, startAt};
    log_.push_back("play " + name + " loop=" + (loop ? "1" : "0"));
}

void NullAudioDevice::stop(VoiceId voice) {
    // Logged before the erase, because record looks the clip name up in the map.
    record("stop", voice);
    voices_.erase(voice);
}

void NullAudioDevice::pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
    record("pause", voice);
}

void NullAudioDevice::resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
    record("resume", voice);
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    char text[16];
    // Two decimals keep the log lines predictable: 0.5 on a clip named "hit" gives "volume hit
    // 0.50".
    std::snprintf(text, sizeof text, "%.2f", double(volume));
    record("volume", voice, text);
}

void NullAudioDevice::finish(VoiceId voice) {
    // As in stop, the entry must still be there when the line is written.
    record("finish", voice);
    voices_.erase(voice);
}

bool NullAudioDevice::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

NullAudioDevice* NullAudioDevice::installed() {
    // The cast yields null when the current device is of another type.
    return dynamic_cast<NullAudioDevice*>(&AudioDevice::current());
}

void NullAudioDevice::record(const char* action, VoiceId voice, std::string extra) {
    auto it = voices_.find(voice);
    std::string line = std::string(action) + " " + (it != voices_.end() ? it->second.clip : "?");
    if (!extra.empty()) line += " " + extra;
    log_.push_back(std::move(line));
}

}  // namespace engine
