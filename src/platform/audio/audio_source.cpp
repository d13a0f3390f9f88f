/*
 * Drives at most one voice at a time and keeps its id in voice_. The id may outlast the voice,
 * which Audio tolerates, so the state is asked of Audio and not cached here. A new loop flag or
 * time reaches a live voice by stopping it and starting another in restartAt, which changes the
 * id.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace engine {

AudioSource::~AudioSource() {
    Audio::stop(voice_);
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Also drops a start time set earlier, so setTime has to follow setClip.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view path) {
    setClip(AudioClips::load(path));
}

void AudioSource::setVolume(float volume) {
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio::setVolume(voice_, deviceVolume());
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (Audio::exists(voice_)) {
        // Read before the restart, because the replacement voice starts out running and has to be
        // paused again.
        const bool paused = Audio::isPaused(voice_);
        restartAt(Audio::position(voice_));
        if (paused) Audio::pause(voice_);
    }
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    Audio::setVolume(voice_, deviceVolume());
}

void AudioSource::play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::warning("Cannot play a disabled audio source on \"" + gameObject().name() + "\"");
        return;
    }
    if (Audio::isPaused(voice_)) {
        Audio::resume(voice_);
        return;
    }
    // A pending start time serves one play only: after setTime(3) on a stopped source, play starts
    // at 3 s and the following play at 0.
    const double at = Audio::exists(voice_) ? 0.0 : startAt_;
    startAt_ = 0;
    restartAt(at);
}

void AudioSource::stop() {
    Audio::stop(voice_);
    voice_ = 0;
    startAt_ = 0;
}

void AudioSource::pause() {
    Audio::pause(voice_);
}

void AudioSource::unPause() {
    Audio::resume(voice_);
}

bool AudioSource::isPlaying() const {
    return Audio::exists(voice_) && !Audio::isPaused(voice_);
}

double AudioSource::time() const {
    return Audio::exists(voice_) ? Audio::position(voice_) : startAt_;
}

void AudioSource::setTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    seconds = std::max(0.0, seconds);
    if (!Audio::exists(voice_)) {
        startAt_ = seconds;
        return;
    }
    const bool paused = Audio::isPaused(voice_);
    // A time at or past the end of a non-looping clip yields no voice, which leaves the source
    // stopped.
    restartAt(seconds);
    if (paused) Audio::pause(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::restartAt(double seconds) {
    Audio::stop(voice_);
    voice_ = Audio::start(clip_, loop_, deviceVolume(), seconds);
}

}  // namespace engine
