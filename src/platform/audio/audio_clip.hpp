#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound: its resource path, its length and its samples. A clip from a file reads only the
// header when loaded and decodes the samples on first request.
class AudioClip {
public:
    // A clip without sound (length 0): what a missing or unreadable file gives.
    explicit AudioClip(std::string name);
    // A clip made in code from 16-bit samples, channels interleaved.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels);

    const std::string& name() const { return name_; }
    // The WAV file behind the clip; empty for a clip made in code or a missing one.
    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }
    bool empty() const { return length_ <= 0; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }

    // 16-bit samples, channels interleaved; empty when the file cannot be read any more.
    const std::vector<std::int16_t>& samples() const;

    // Reads the file's header; a missing, truncated or bogus file gives a silent clip and a
    // warning.
    static std::shared_ptr<const AudioClip> fromFile(std::string name,
                                                     const std::filesystem::path& file);

private:
    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
    mutable bool decoded_ = false;
    mutable std::vector<std::int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip library: clips by resource path ("Sound/HitTennis" is
// assets/sounds/Sound/HitTennis.wav), each loaded once and shared.
class AudioClips {
public:
    static constexpr std::string_view kFolder = "sounds";
    static constexpr std::string_view kExtension = ".wav";

    // Never null; a path without a readable file gives a silent clip (warned once per path).
    static AudioClipPtr load(std::string_view path);
    // The file a resource path maps to.
    static std::filesystem::path fileFor(std::string_view path);
    // Forgets every loaded clip (tests, or after the assets folder changed).
    static void clear();
};

}  // namespace engine
