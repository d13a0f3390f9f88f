/*
 * Checks the PNG writer and reader against each other in memory and on disk, after testing the two
 * checksums on known values. A synthetic picture goes through encoding and decoding and must come
 * back byte for byte. Damaged or empty input must give an empty result instead of a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/png.hpp"

using namespace engine;

namespace {

// Each channel follows its own formula, so swapped channels, rows or columns show up. The casts
// wrap at 256: x = 40 gives red 280 - 256 = 24.
Image pattern(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y,
                    {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                     static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
    return img;
}

TEST(PngTest, ChecksumsMatchTheirStandards) {
    const std::string text = "123456789";
    auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(crc32(bytes, text.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()),
              0x11E60398u);
}

TEST(PngTest, PicturesRoundTripExactlyAcrossSeveralStoredBlocks) {
    // 200 × 100 RGBA rows take more than one 65535-byte stored block.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{200, 100}}) {
        Image img = pattern(w, h);
        auto bytes = encodePng(img);
        auto back = decodePng(bytes);
        ASSERT_TRUE(back) << w << "x" << h;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, img.pixels);
    }
}

TEST(PngTest, DamagedFilesAreRefused) {
    auto bytes = encodePng(pattern(8, 8));
    auto flipped = bytes;
    flipped[bytes.size() / 2] ^= 0x40;  // inside the picture data: the chunk's CRC breaks
    EXPECT_FALSE(decodePng(flipped));
    auto cut = bytes;
    // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it.
    cut.resize(bytes.size() - 20);
    EXPECT_FALSE(decodePng(cut));
    EXPECT_FALSE(decodePng({}));
}

TEST(PngTest, WritesAFileThatReadsBack) {
    auto path =
        std::filesystem::temp_directory_path() /
        ("png_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    Image img = pattern(16, 9);
    ASSERT_TRUE(writePng(path, img));
    auto back = readPng(path);
    // Removed before the assertion, which would otherwise leave the file behind when reading
    // fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    EXPECT_FALSE(writePng(path, Image()));
}

}  // namespace
