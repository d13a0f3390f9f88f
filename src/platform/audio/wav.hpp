#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::wav {

// The shape of a PCM WAV file's sound data.
struct Format {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
};

struct Info {
    Format format;
    std::size_t dataOffset = 0;  // where the samples start in the file
    std::size_t dataBytes = 0;   // bytes of whole frames actually present
    std::size_t frames = 0;
    bool truncated = false;  // the data chunk claims more bytes than the file holds
    double seconds() const;
};

struct ReadResult {
    std::optional<Info> info;  // empty when the bytes are not a usable WAV file
    std::string error;         // why, for the log
};

// Reads the header chunks. Accepts integer PCM of 8, 16, 24 or 32 bits and 32-bit floats, plain
// or extensible; a data chunk cut short keeps the frames that are there.
ReadResult readInfo(std::span<const std::uint8_t> bytes);

// The samples as signed 16-bit values, channels interleaved.
std::vector<std::int16_t> decode(std::span<const std::uint8_t> bytes, const Info& info);

// A 16-bit PCM file holding the samples (channels interleaved).
std::vector<std::uint8_t> encode(std::span<const std::int16_t> samples, int sampleRate,
                                 int channels);

}  // namespace engine::wav
