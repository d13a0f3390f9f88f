/*
 * Plays voices on mixer channels. play loads or finds the clip's chunk, takes a free channel and
 * records the pairing in both channels_ and voices_; the other calls look the channel up by voice
 * and do nothing for an unknown one. stop silences a channel at once, while finish only lets go of
 * the voice and leaves the sound to run out. Chunks stay cached until the device is destroyed.
 */
#include "platform/backend/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/wav.hpp"
#include "platform/core/log.hpp"

namespace engine {

namespace {

constexpr int kFrequency = 22050;
constexpr int kChunkSize = 512;  // about 23 ms of latency at 22050 Hz
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 on the mixer's scale of 128.
int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int bytesPerSample(Uint16 format) {
    return SDL_AUDIO_BITSIZE(format) / 8;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No audio, sounds stay silent: ") + SDL_GetError());
        return;
    }
    // Tracked apart from open_, so that the destructor undoes just the steps that succeeded.
    sdlAudio_ = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        Log::warning(std::string("No audio device, sounds stay silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    int frequency = 0;
    int outChannels = 0;
    Uint16 format = 0;
    // Offsets are computed from the format the mixer reports, not the one asked for. 16-bit stereo
    // gives 2 * 2 = 4 bytes a frame.
    if (Mix_QuerySpec(&frequency, &format, &outChannels) != 0) {
        frequency_ = frequency;
        frameBytes_ = std::max(1, bytesPerSample(format) * outChannels);
    }
    channels_.resize(std::size_t(Mix_AllocateChannels(kFirstChannels)));
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // Everything is halted first, then the offset chunks go before the clip chunks whose
        // samples they point into.
        Mix_HaltChannel(-1);
        for (Channel& c : channels_)
            Mix_FreeChunk(c.offsetChunk);
        for (auto& entry : chunks_)
            Mix_FreeChunk(entry.second.chunk);
        Mix_CloseAudio();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::play(VoiceId voice, const AudioClipPtr& clip, bool loop, float volume,
                          double startAt) {
    if (!open_ || !clip) return;
    // A voice holds one channel at most, so playing it again replaces its earlier sound.
    stop(voice);
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    // A loop comes back to the clip's start, which a chunk that starts later cannot do.
    Mix_Chunk* offset = loop ? nullptr : offsetInto(chunk, startAt);
    const int channel = freeChannel();
    if (channel < 0) {
        Mix_FreeChunk(offset);
        return;
    }
    Mix_Volume(channel, mixVolume(volume));
    // A loop count of -1 repeats until halted, 0 plays once.
    if (Mix_PlayChannel(channel, offset ? offset : chunk, loop ? -1 : 0) < 0) {
        Log::warning("Sound \"" + clip->name() + "\" did not start: " + Mix_GetError());
        Mix_FreeChunk(offset);
        return;
    }
    // Recorded only after a successful start; a failed one leaves the channel free.
    channels_[std::size_t(channel)] = Channel{voice, offset};
    voices_[voice] = channel;
}

void SdlAudioDevice::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    voices_.erase(voice);
    Mix_HaltChannel(channel);
    release(channel);
}

void SdlAudioDevice::pause(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::resume(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioDevice::finish(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    voices_.erase(voice);
    // The channel may still be sounding its last buffered moment; it is reused once it is quiet.
    channels_[std::size_t(channel)].voice = 0;
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    Mix_Chunk* chunk = nullptr;
    if (!clip->file().empty()) {
        if (SDL_RWops* file = SDL_RWFromFile(clip->file().c_str(), "rb"))
            chunk = Mix_LoadWAV_RW(file, 1);
    } else if (!clip->samples().empty()) {
        const auto bytes = wav::encode(clip->samples(), clip->sampleRate(), clip->channels());
        // The encoded bytes need to last only through the load below, which makes the mixer's own
        // converted copy.
        if (SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size())))
            chunk = Mix_LoadWAV_RW(memory, 1);
    }
    if (!chunk)
        Log::warning("Sound \"" + clip->name() +
                     "\" cannot be loaded by the mixer: " + Mix_GetError());
    // A failed load is cached as null too, so the clip is neither tried nor warned about again.
    chunks_.emplace(clip.get(), Loaded{clip, chunk});
    return chunk;
}

Mix_Chunk* SdlAudioDevice::offsetInto(Mix_Chunk* chunk, double seconds) const {
    // Written as a negated test so that NaN is turned away as well.
    if (!(seconds > 0) || frequency_ <= 0) return nullptr;
    // Whole frames only, or the skip could split a sample or swap the stereo sides: 0.5 s at 22050
    // Hz is 11025 frames, or 44100 bytes at 4 bytes each.
    const double frames = std::floor(seconds * frequency_);
    const double bytes = frames * frameBytes_;
    if (bytes <= 0 || bytes >= double(chunk->alen)) return nullptr;
    const Uint32 skip = Uint32(bytes);
    return Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
}

int SdlAudioDevice::freeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        // After finish the voice is 0 while sound may remain, so both tests are needed.
        if (c.voice != 0 || Mix_Playing(int(i))) continue;
        release(int(i));
        return int(i);
    }
    if (channels_.size() >= std::size_t(kMaxChannels)) {
        Log::warning("All sound channels are busy; a sound is dropped");
        return -1;
    }
    const std::size_t first = channels_.size();
    // Doubling from 16 gives 32, 64, 128 and then the limit of 256. The first new channel has the
    // old count as its index; if the mixer grants no more, the result is -1.
    const int wanted = std::min(kMaxChannels, int(first) * 2);
    channels_.resize(std::size_t(Mix_AllocateChannels(wanted)));
    return channels_.size() > first ? int(first) : -1;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second;
}

// Call it only for a quiet channel: stop halts first, and freeChannel checks that nothing is
// playing.
void SdlAudioDevice::release(int channel) {
    Channel& c = channels_[std::size_t(channel)];
    Mix_FreeChunk(c.offsetChunk);
    c = Channel{};
}

}  // namespace engine
