/*
 * Reads, decodes and writes RIFF WAVE data held in memory. readInfo walks the chunks and returns
 * an Info saying where the samples lie and in what shape; decode takes the same bytes with that
 * Info and brings each sample to 16 bits; encode builds a whole file from 16-bit samples. Numbers
 * are put together and taken apart byte by byte, so the result does not depend on the host's byte
 * order.
 */
#include "platform/audio/wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace engine::wav {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. There is no bounds check, so
// the caller must know that four bytes remain at the offset.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

// Compares exactly four bytes, hence the trailing space in "fmt ".
bool tagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

ReadResult fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Reads a "fmt " chunk body; an empty string when it describes a format we can play.
std::string readFormat(std::span<const std::uint8_t> body, Format& format) {
    if (body.size() < 16) return "format chunk too short";
    std::uint16_t tag = u16(body, 0);
    if (tag == kFormatExtensible) {
        // The plain tag occupies bytes 24 and 25, so 26 bytes are the least that can be read.
        if (body.size() < 26) return "extensible format chunk too short";
        tag = u16(body, 24);  // the first two bytes of the sub-format GUID carry the plain tag
    }
    if (tag != kFormatPcm && tag != kFormatFloat)
        return "not PCM (format " + std::to_string(tag) + ")";
    const std::uint32_t rate = u32(body, 4);
    if (rate < 1 || rate > 384000) return "bad sample rate " + std::to_string(rate);
    format.channels = u16(body, 2);
    format.sampleRate = int(rate);
    format.bitsPerSample = u16(body, 14);
    format.isFloat = tag == kFormatFloat;
    if (format.channels < 1 || format.channels > 8)
        return "bad channel count " + std::to_string(format.channels);
    const int bits = format.bitsPerSample;
    const bool intOk = !format.isFloat && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatOk = format.isFloat && bits == 32;
    if (!intOk && !floatOk) return "unsupported sample size " + std::to_string(bits);
    return {};
}

std::int16_t sampleAt(const std::uint8_t* p, const Format& f) {
    switch (f.bitsPerSample) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            return std::int16_t((int(p[0]) - 128) << 8);
        case 16:
            return std::int16_t(p[0] | p[1] << 8);
        case 24:
            // Keeps the upper 16 of the 24 bits and drops the lowest byte: 56 34 12 in hex gives
            // 0x1234. Integer samples of 32 bits lose their two lowest bytes in the same way.
            return std::int16_t(p[1] | p[2] << 8);
        default: {
            if (!f.isFloat) return std::int16_t(p[2] | p[3] << 8);
            const std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                       std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
            float v;
            std::memcpy(&v, &bits, sizeof v);
            // Clamping would let NaN through to lround, which has no defined result for it, so
            // such samples become silence.
            if (!std::isfinite(v)) return 0;
            // The scale is symmetric: 1 gives 32767, -1 gives -32767, and 0.5 gives 16383.5,
            // rounded to 16384.
            return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

// Writes little-endian fields into a buffer sized in advance.
class Writer {
public:
    // Keeps a reference and writes without checking the size, so the buffer must outlive the
    // writer and already have room for every field.
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void u16(std::uint16_t v) {
        out_[at_++] = std::uint8_t(v);
        out_[at_++] = std::uint8_t(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(std::uint16_t(v));
        u16(std::uint16_t(v >> 16));
    }
    void tag(std::string_view tag) {
        for (char c : tag)
            out_[at_++] = std::uint8_t(c);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::size_t at_ = 0;
};

}  // namespace

double Info::seconds() const {
    // A default Info has rate 0 and lasts 0 seconds.
    return format.sampleRate > 0 ? double(frames) / format.sampleRate : 0.0;
}

ReadResult readInfo(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12) return fail("file too short for a header");
    if (!tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) return fail("not a RIFF WAVE file");

    std::optional<Format> format;
    std::size_t at = 12;
    // Each chunk starts with a 4-byte tag and a 4-byte size. The condition guarantees that both
    // are there and that the subtraction for the available bytes cannot wrap.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = u32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (tagIs(bytes, at, "fmt ")) {
            if (size > available) return fail("format chunk cut short");
            Format f;
            if (std::string error = readFormat(bytes.subspan(body, size), f); !error.empty())
                return fail(std::move(error));
            format = f;
        } else if (tagIs(bytes, at, "data")) {
            // The frame size comes from the format, so the data cannot be measured without it.
            if (!format) return fail("data chunk before the format chunk");
            Info info;
            info.format = *format;
            const std::size_t frameBytes =
                std::size_t(format->channels) * std::size_t(format->bitsPerSample / 8);
            // In 16-bit stereo a frame is 4 bytes: a chunk claiming 100 bytes with 10 present
            // gives 2 frames, 8 data bytes and the truncated flag.
            const std::size_t present = std::min<std::size_t>(size, available);
            info.truncated = size > available;
            info.frames = present / frameBytes;
            info.dataOffset = body;
            info.dataBytes = info.frames * frameBytes;
            return {info, {}};
        }
        // A skipped chunk that runs past the end leaves nothing after it to look for.
        if (size > available) break;
        // A chunk of 5 bytes advances by 6, one of 6 bytes also by 6.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail(format ? "no data chunk" : "no format chunk");
}

std::vector<std::int16_t> decode(std::span<const std::uint8_t> bytes, const Info& info) {
    const Format& f = info.format;
    const std::size_t step = std::size_t(f.bitsPerSample / 8);
    // A default format has a step of 0, which would keep the loop below from ever ending.
    if (step == 0 || info.dataOffset > bytes.size()) return {};
    // Limited again by the bytes passed in, which may be fewer than when the Info was made.
    const std::size_t usable = std::min(info.dataBytes, bytes.size() - info.dataOffset);
    std::vector<std::int16_t> out;
    out.reserve(usable / step);
    for (std::size_t i = 0; i + step <= usable; i += step)
        out.push_back(sampleAt(bytes.data() + info.dataOffset + i, f));
    return out;
}

std::vector<std::uint8_t> encode(std::span<const std::int16_t> samples, int sampleRate,
                                 int channels) {
    constexpr std::size_t kHeaderBytes = 44;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    Writer w(out);
    w.tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 4 samples make 8 data bytes, a value of
    // 44 here and a file of 52 bytes.
    w.u32(std::uint32_t(kHeaderBytes - 8) + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(kFormatPcm);
    w.u16(std::uint16_t(channels));
    w.u32(std::uint32_t(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    w.u32(std::uint32_t(sampleRate * channels * 2));
    w.u16(std::uint16_t(channels * 2));
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    for (std::int16_t s : samples)
        w.u16(std::uint16_t(s));
    return out;
}

}  // namespace engine::wav
