/*
 * Keeps one table of live voices, each with its own playback clock, and passes every change on to
 * the installed device. A voice enters the table in start, moves forward in step, and leaves when
 * it is stopped or its clock reaches the clip's end; the clock here, not the device, decides that
 * end. Ids count up from 1, so 0 can mean "no voice", and a call with an ended id finds nothing
 * and is ignored.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/audio/null_audio_device.hpp"

namespace engine {

namespace {

struct Voice {
    AudioClipPtr clip;
    double position = 0;
    bool loop = false;
    bool paused = false;
};

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    std::map<VoiceId, Voice> voices;
    VoiceId next = 1;
};

// Never destroyed: sources destroyed at exit still stop their voices here.
State& state() {
    static State* s = new State;
    return *s;
}

Voice* find(VoiceId voice) {
    auto& voices = state().voices;
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

// Infinity gives 0, like NaN, not full volume.
float clampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    // The old device must still be installed here so that it receives the stops for its own
    // voices.
    Audio::stopAll();
    return std::exchange(state().device,
                         device ? std::move(device) : std::make_unique<NullAudioDevice>());
}

AudioDevice& AudioDevice::current() {
    return *state().device;
}

void Audio::step(float unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta <= 0) return;
    std::vector<VoiceId> finished;
    for (auto& [id, voice] : state().voices) {
        if (voice.paused) continue;
        const double length = voice.clip->length();
        voice.position += unscaledDelta;
        if (voice.loop) {
            // The remainder copes with a frame longer than the clip: at 1.9 s of a 2 s clip, a
            // delta of 4.3 gives 6.2 and wraps to 0.2. The length is above 0 because start turns
            // empty clips away.
            voice.position = std::fmod(voice.position, length);
        } else if (voice.position >= length) {
            finished.push_back(id);
        }
    }
    // Erased after the walk, as erasing the current entry inside the range-for would invalidate
    // its iterator.
    for (VoiceId id : finished) {
        state().voices.erase(id);
        state().device->finish(id);
    }
}

VoiceId Audio::start(AudioClipPtr clip, bool loop, float volume, double startAt) {
    if (!clip || clip->empty()) return 0;
    const double length = clip->length();
    if (!std::isfinite(startAt) || startAt < 0) startAt = 0;
    // A start of 5 s in a 2 s clip becomes 1 s when looping; without looping no voice is made.
    if (loop) {
        startAt = std::fmod(startAt, length);
    } else if (startAt >= length) {
        return 0;
    }
    const VoiceId id = state().next++;
    state().voices.emplace(id, Voice{clip, startAt, loop, false});
    state().device->play(id, clip, loop, clampVolume(volume), startAt);
    return id;
}

void Audio::stop(VoiceId voice) {
    if (!find(voice)) return;
    state().voices.erase(voice);
    state().device->stop(voice);
}

void Audio::pause(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || v->paused) return;
    v->paused = true;
    state().device->pause(voice);
}

void Audio::resume(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    state().device->resume(voice);
}

void Audio::setVolume(VoiceId voice, float volume) {
    if (find(voice)) state().device->setVolume(voice, clampVolume(volume));
}

bool Audio::exists(VoiceId voice) {
    return find(voice) != nullptr;
}

bool Audio::isPaused(VoiceId voice) {
    const Voice* v = find(voice);
    return v && v->paused;
}

double Audio::position(VoiceId voice) {
    const Voice* v = find(voice);
    return v ? v->position : 0;
}

void Audio::stopAll() {
    // The table is emptied before the device hears of it, so no voice exists any more during these
    // calls.
    auto voices = std::move(state().voices);
    state().voices.clear();
    for (const auto& entry : voices)
        state().device->stop(entry.first);
}

std::size_t Audio::voiceCount() {
    return state().voices.size();
}

}  // namespace engine
