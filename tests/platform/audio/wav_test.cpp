/*
 * Checks the WAV reader and sample converter against files built in memory. Most tests start from
 * WavBuilder, whose defaults make a valid mono 16-bit file, change a field or two and pass the
 * bytes to wav::readInfo. That call gives either an info or an error text, and wav::decode then
 * needs both the same bytes and that info. The files cover a round trip through wav::encode, extra
 * chunks, short data, headers that must be refused, and each supported sample format.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/wav.hpp"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of v, lowest first, as RIFF stores numbers: put(b, 0x1234, 2) appends
// 0x34, 0x12. The size must not exceed 4, since v has no more bits to shift.
void put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// Copies exactly four characters and no terminator, so the tag must be at least four long, as "fmt
// " is with its space.
void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(tag[i]));
}

// Appends byte by byte: g++ 12 misreads range inserts into a growing vector as overflows.
void append(Bytes& b, const Bytes& more) {
    for (std::uint8_t c : more)
        b.push_back(c);
}

// A WAV file assembled field by field, so that each test can break one thing.
struct WavBuilder {
    // 1 is integer PCM and 3 is floating point; with extensible set, this value moves into the
    // sub-format field.
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    Bytes data = Bytes(800, 0);                // 400 frames: 0.05 s
    std::uint32_t dataSizeField = 0xFFFFFFFF;  // the real size unless set
    bool extensible = false;
    Bytes extraChunkBefore;  // raw bytes of a chunk between "fmt " and "data"

    Bytes build() const {
        Bytes fmt;
        put(fmt, extensible ? 0xFFFE : formatTag, 2);
        put(fmt, channels, 2);
        put(fmt, rate, 4);
        // Bytes per second, 8000 * 1 * 16 / 8 = 16000 by default. The arithmetic is unsigned, so
        // the absurd rate in the reject test wraps harmlessly instead of overflowing.
        put(fmt, rate * channels * bits / 8, 4);
        put(fmt, std::uint16_t(channels * bits / 8), 2);
        put(fmt, bits, 2);
        if (extensible) {
            // The extension holds 22 bytes: 2 for the valid bits, 4 for the channel mask and 16
            // for the sub-format. With the 16 common bytes and this size field, the chunk grows to
            // 40 bytes.
            put(fmt, 22, 2);
            put(fmt, bits, 2);
            put(fmt, 0, 4);
            // The first two bytes of the sub-format carry the real format tag. The other 14 are
            // left zero, so a reader that insisted on the standard tail would refuse these files.
            put(fmt, formatTag, 2);
            for (int i = 0; i < 14; ++i)
                fmt.push_back(0);
        }
        Bytes b;
        putTag(b, "RIFF");
        put(b, 0, 4);  // readers need not trust the RIFF size
        putTag(b, "WAVE");
        putTag(b, "fmt ");
        put(b, std::uint32_t(fmt.size()), 4);
        append(b, fmt);
        append(b, extraChunkBefore);
        putTag(b, "data");
        // The all-ones value is the marker for "use the real size", so a test cannot ask for that
        // very size to be written.
        put(b, dataSizeField == 0xFFFFFFFF ? std::uint32_t(data.size()) : dataSizeField, 4);
        append(b, data);
        return b;
    }
};

}  // namespace

// Six interleaved samples in two channels make 3 frames. The values include both 16-bit extremes,
// so a clamp or sign slip in either direction would show.
TEST(WavInfo, ReadsWhatEncodeWrites) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const Bytes bytes = wav::encode(samples, 22050, 2);
    const auto read = wav::readInfo(bytes);
    // Stops the test here on failure, because the lines below dereference the info.
    ASSERT_TRUE(read.info) << read.error;
    EXPECT_EQ(read.info->format.sampleRate, 22050);
    EXPECT_EQ(read.info->format.channels, 2);
    EXPECT_EQ(read.info->format.bitsPerSample, 16);
    EXPECT_EQ(read.info->frames, 3u);
    EXPECT_FALSE(read.info->truncated);
    EXPECT_DOUBLE_EQ(read.info->seconds(), 3.0 / 22050);
    EXPECT_EQ(wav::decode(bytes, *read.info), samples);
}

TEST(WavInfo, SkipsOtherChunksIncludingOddSizedOnes) {
    WavBuilder w;
    putTag(w.extraChunkBefore, "LIST");
    // The size field says 3 although 4 bytes follow: RIFF pads odd chunks without counting the
    // pad. A reader that moved on by 3 would look for the next tag one byte early and miss "data".
    put(w.extraChunkBefore, 3, 4);
    append(w.extraChunkBefore, {'a', 'b', 'c', 0});  // padded to even
    const auto read = wav::readInfo(w.build());
    ASSERT_TRUE(read.info) << read.error;
    EXPECT_EQ(read.info->frames, 400u);
    EXPECT_DOUBLE_EQ(read.info->seconds(), 0.05);
}

TEST(WavInfo, KeepsTheFramesOfADataChunkCutShort) {
    WavBuilder w;
    w.dataSizeField = 8000;  // claims 4000 frames, holds 400
    w.data.push_back(7);     // and half a frame
    const Bytes bytes = w.build();
    const auto read = wav::readInfo(bytes);
    ASSERT_TRUE(read.info) << read.error;
    // The file is accepted but marked. 801 bytes are present, so 801 / 2 gives 400 whole frames,
    // and the odd byte must not reach the decoder's output.
    EXPECT_TRUE(read.info->truncated);
    EXPECT_EQ(read.info->frames, 400u);
    EXPECT_EQ(wav::decode(bytes, *read.info).size(), 400u);
}

TEST(WavInfo, RejectsBogusFilesWithAReason) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Builds a file that differs from the valid default only in what the given change touches, so
    // a rejection can be traced to that change.
    auto with = [](auto change) {
        WavBuilder w;
        change(w);
        return w.build();
    };
    // 844 bytes: the RIFF header ends at 12, the format chunk's body runs from 20 to 36, and the
    // data follows an 8-byte header at 44. The cuts below use these offsets; stopping at 24 leaves
    // 4 of the 16 format bytes.
    const Bytes good = WavBuilder{}.build();
    std::vector<Case> cases{
        {"empty", {}},
        {"header only", Bytes(good.begin(), good.begin() + 12)},
        {"cut inside the format chunk", Bytes(good.begin(), good.begin() + 24)},
        {"not RIFF",
         [&] {
             Bytes b = good;
             std::memcpy(b.data(), "RIFX", 4);
             return b;
         }()},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"compressed", with([](WavBuilder& w) { w.formatTag = 2; })},
        {"no channels", with([](WavBuilder& w) { w.channels = 0; })},
        {"no sample rate", with([](WavBuilder& w) { w.rate = 0; })},
        {"absurd sample rate", with([](WavBuilder& w) { w.rate = 0x80000000u; })},
        {"12-bit samples", with([](WavBuilder& w) { w.bits = 12; })},
        {"no bits", with([](WavBuilder& w) { w.bits = 0; })},
        {"64-bit floats", with([](WavBuilder& w) {
             w.formatTag = 3;
             w.bits = 64;
         })},
    };
    // No data chunk: only the header and the format chunk.
    cases.push_back({"no data chunk", Bytes(good.begin(), good.begin() + 36)});
    // A chunk claiming far more than the file holds before the data.
    cases.push_back({"oversized chunk", with([](WavBuilder& w) {
                         putTag(w.extraChunkBefore, "junk");
                         // The chunk's body starts at offset 44. Added in 32 bits, 44 + 0xFFFFFFF0
                         // wraps to 28, back inside the file, so the reader's bounds check must
                         // not be fooled by that sum.
                         put(w.extraChunkBefore, 0xFFFFFFF0u, 4);
                     })});
    for (const Case& c : cases) {
        const auto read = wav::readInfo(c.bytes);
        EXPECT_FALSE(read.info) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
    }
}

TEST(WavDecode, ConvertsEachSampleFormatTo16Bits) {
    struct Case {
        const char* what;
        std::uint16_t tag, bits;
        Bytes data;
        std::vector<std::int16_t> expected;
    };
    const float half = 0.5f, over = 3.0f, nan = std::numeric_limits<float>::quiet_NaN();
    // Copies each float's bits into an integer, so that put can write them lowest byte first
    // whatever the host's byte order.
    auto floats = [](std::initializer_list<float> values) {
        Bytes b;
        for (float v : values) {
            std::uint32_t u;
            std::memcpy(&u, &v, 4);
            put(b, u, 4);
        }
        return b;
    };
    // Expected values follow from scaling to 16 bits. 8-bit samples are centred on 128, so 255
    // gives (255 - 128) * 256 = 32512. The 24-bit and 32-bit ones keep their top two bytes:
    // 0x12340000 becomes 0x1234. A float of 0.5 gives 16384, and 3.0 stops at 32767.
    const std::vector<Case> cases{
        {"8-bit unsigned", 1, 8, {0, 128, 255}, {-32768, 0, 32512}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F}, {-32768, 32767}},
        {"32-bit", 1, 32, {0, 0, 0x34, 0x12}, {0x1234}},
        {"float, clamped, NaN silent", 3, 32, floats({half, over, nan}), {16384, 32767, 0}},
    };
    for (const Case& c : cases) {
        WavBuilder w;
        w.formatTag = c.tag;
        w.bits = c.bits;
        w.data = c.data;
        // The same samples must decode alike whether the format tag stands in the plain field or
        // in the sub-format.
        for (bool extensible : {false, true}) {
            w.extensible = extensible;
            const Bytes bytes = w.build();
            const auto read = wav::readInfo(bytes);
            ASSERT_TRUE(read.info) << c.what << ": " << read.error;
            EXPECT_EQ(wav::decode(bytes, *read.info), c.expected) << c.what;
        }
    }
}
