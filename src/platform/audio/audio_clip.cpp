/*
 * Loads WAV clips in two stages and shares them by resource path. Loading parses the header and
 * keeps only the format, frame count and length; the first call to samples() reads the file again
 * and decodes it. Failures become silent clips that are stored like good ones, so a bad path is
 * not tried again until the library is cleared.
 */
#include "platform/audio/audio_clip.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "platform/audio/assets.hpp"
#include "platform/audio/wav.hpp"
#include "platform/core/log.hpp"

namespace engine {

namespace {

// Far above any clip of the game; a larger file is not a sound of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file,
                                                  std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read";
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        error = "file too large";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A read that comes up short fails as a whole, so a file that shrank after its size was taken
    // gives an error, not partial bytes. An empty file passes here and is turned down by the
    // header check.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        error = "cannot read";
        return std::nullopt;
    }
    return bytes;
}

// Resource paths stay inside the sounds folder.
bool isResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    const std::filesystem::path p(path);
    // Compares whole path components: "a/../b" is refused, "a..b" is accepted.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& library() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}

}  // namespace

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
    // With no file behind the clip, samples() must return the empty list without trying to read.
    decoded_ = true;
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate,
                     int channels)
    : name_(std::move(name)), decoded_(true), samples_(std::move(samples)) {
    if (sampleRate <= 0 || channels <= 0) {
        samples_.clear();
        return;
    }
    sampleRate_ = sampleRate;
    channels_ = channels;
    // A trailing partial frame is dropped: 5 samples in 2 channels make 2 frames and keep 4
    // samples.
    frames_ = samples_.size() / std::size_t(channels);
    samples_.resize(frames_ * std::size_t(channels));
    length_ = double(frames_) / sampleRate;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (decoded_) return samples_;
    // Set before the read, so a failure is warned about once and not retried. The length and frame
    // count keep their values from loading even then.
    decoded_ = true;
    std::string error;
    const auto bytes = readFile(file_, error);
    // The header is parsed again so that the offsets used for decoding belong to the bytes just
    // read, even if the file changed since loading.
    const auto read = bytes ? wav::readInfo(*bytes) : wav::ReadResult{};
    if (!read.info) {
        Log::warning("Sound file " + file_.string() + " became unreadable");
        return samples_;
    }
    samples_ = wav::decode(*bytes, *read.info);
    return samples_;
}

AudioClipPtr AudioClip::fromFile(std::string name, const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    std::string error;
    const auto bytes = readFile(file, error);
    if (!bytes) {
        Log::warning("Sound \"" + clip->name_ + "\" " + error + ": " + file.string());
        return clip;
    }
    const wav::ReadResult read = wav::readInfo(*bytes);
    if (!read.info) {
        Log::warning("Sound \"" + clip->name_ + "\" is not a usable WAV file (" + read.error +
                     "): " + file.string());
        return clip;
    }
    const wav::Info& info = *read.info;
    if (info.truncated)
        Log::warning("Sound \"" + clip->name_ + "\" is cut short: " + file.string());
    clip->file_ = file;
    clip->sampleRate_ = info.format.sampleRate;
    clip->channels_ = info.format.channels;
    clip->frames_ = info.frames;
    clip->length_ = info.seconds();
    // The constructor marked the clip as decoded; this clears the mark so that samples() will read
    // the file. With no frames there is nothing to decode and the mark stays.
    clip->decoded_ = info.frames == 0;
    return clip;
}

AudioClipPtr AudioClips::load(std::string_view path) {
    auto& clips = library();
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    AudioClipPtr clip;
    if (isResourcePath(path)) {
        clip = AudioClip::fromFile(std::string(path), fileFor(path));
    } else {
        Log::warning("Bad sound resource path \"" + std::string(path) + "\"");
        clip = std::make_shared<AudioClip>(std::string(path));
    }
    clips.emplace(std::string(path), clip);
    return clip;
}

// The extension is appended unconditionally, so a path must come without one: "a.wav" would map to
// "sounds/a.wav.wav".
std::filesystem::path AudioClips::fileFor(std::string_view path) {
    std::string relative(kFolder);
    relative += '/';
    relative += path;
    relative += kExtension;
    return Assets::file(relative);
}

void AudioClips::clear() {
    // Clips still held elsewhere live on through their shared pointers; the next load of the same
    // path makes a separate object.
    library().clear();
}

}  // namespace engine
