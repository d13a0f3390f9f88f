/*
 * Checks how texture paths turn into pictures. Generators are registered for exact paths or
 * prefixes, run when a picture is first asked for, and their results are cached by path. A path
 * without a usable picture gets the shared fallback and one logged warning. The library and the
 * log are global, so the fixture resets the library around each test and clears the log before it.
 * The last test needs neither and checks the image drawing helpers alone.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/texture_library.hpp"

using namespace engine;

namespace {

class TextureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureLibrary::reset();
        Log::clear();
    }
    void TearDown() override { TextureLibrary::reset(); }
};

// Counts warnings whose text contains the fragment; other levels are ignored, so a test can demand
// exactly one for a path.
int warnings(std::string_view fragment) {
    int n = 0;
    for (const LogEntry& e : Log::entries())
        if (e.level == LogLevel::Warning && e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

TEST_F(TextureLibraryTest, ExactPathBeatsPrefixAndLongestPrefixWins) {
    // Each generator paints its own red value, 1, 2 or 3, so the pixel read back tells which one
    // was chosen.
    TextureLibrary::addPrefix("Texture/", [](const std::string&) {
        return Image::solid({1, 0, 0, 255});
    });
    TextureLibrary::addPrefix("Texture/Face/", [](const std::string&) {
        return Image::solid({2, 0, 0, 255});
    });
    TextureLibrary::add("Texture/Face/boy1", [](const std::string&) {
        return Image::solid({3, 0, 0, 255});
    });
    EXPECT_EQ(Texture::load("Texture/ball").image()->at(0, 0).r, 1);
    // Both prefixes match this path; the longer one must win whatever the order of registration.
    EXPECT_EQ(Texture::load("Texture/Face/girl7").image()->at(0, 0).r, 2);
    EXPECT_EQ(Texture::load("Texture/Face/boy1").image()->at(0, 0).r, 3);
    EXPECT_TRUE(TextureLibrary::has("Texture/anything"));
    EXPECT_FALSE(TextureLibrary::has("Other/thing"));
}

TEST_F(TextureLibraryTest, GeneratorsSeeTheirPathAndRunOncePerPath) {
    int calls = 0;
    TextureLibrary::addPrefix("Texture/Digit", [&calls](const std::string& path) {
        ++calls;
        int digit = path.back() - '0';
        // The width carries the digit from the path: Digit3 gives 4 pixels and Digit5 gives 6,
        // which proves the generator received the full path.
        return Image::solid({static_cast<std::uint8_t>(digit), 0, 0, 255}, digit + 1, 1);
    });
    auto a = TextureLibrary::image("Texture/Digit3");
    auto b = TextureLibrary::image("Texture/Digit3");
    // Compares pointers: the second request must return the same cached object, not an equal
    // picture.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->width, 4);
    EXPECT_EQ(Texture::load("Texture/Digit5").width(), 6);
    // Three requests for two distinct paths, so two runs; Texture::load shares the library's
    // cache.
    EXPECT_EQ(calls, 2);

    // Drops the pictures but keeps the generators, so the same path is generated again.
    TextureLibrary::clearCache();
    TextureLibrary::image("Texture/Digit3");
    EXPECT_EQ(calls, 3);
}

TEST_F(TextureLibraryTest, UnknownPathGivesAVisibleFallbackAndOneWarning) {
    auto image = TextureLibrary::image("Texture/missing");
    ASSERT_TRUE(image);
    EXPECT_EQ(image, TextureLibrary::fallback());
    Color32 c = image->at(0, 0);
    EXPECT_EQ(c, (Color32{255, 0, 255, 255}));
    EXPECT_NE(image->at(8, 0), c);  // a checker, not a flat colour
    // Repeats through the library and through a Texture must not log again.
    TextureLibrary::image("Texture/missing");
    Texture::load("Texture/missing").image();
    EXPECT_EQ(warnings("Texture/missing"), 1);

    // An empty picture from a generator is treated as missing too.
    TextureLibrary::add("Texture/empty", [](const std::string&) { return Image(); });
    EXPECT_EQ(TextureLibrary::image("Texture/empty"), TextureLibrary::fallback());
    EXPECT_EQ(warnings("Texture/empty"), 1);
}

TEST_F(TextureLibraryTest, TexturesCompareByPathOrPicture) {
    EXPECT_FALSE(Texture());
    EXPECT_EQ(Texture().image(), nullptr);
    EXPECT_EQ(Texture::load("a"), Texture("a"));
    EXPECT_FALSE(Texture::load("a") == Texture("b"));
    // A texture built from a picture returns that very object. Its name is not looked up in the
    // library, hence no warning for it.
    auto picture = std::make_shared<const Image>(Image::solid({9, 9, 9, 255}, 2, 2));
    Texture made(picture, "made");
    EXPECT_TRUE(made);
    EXPECT_EQ(made.image(), picture);
    EXPECT_EQ(warnings("made"), 0);
}

TEST(ImageTest, PicturesHaveTheAskedShapes) {
    Image disc = Image::softDisc({0, 0, 0, 200}, 32);
    EXPECT_EQ(disc.at(16, 16).a, 200);
    EXPECT_EQ(disc.at(0, 0).a, 0);
    // Row 28 lies 12 pixels from the centre, where the disc has already begun to fade.
    EXPECT_GT(disc.at(16, 16).a, disc.at(16, 28).a);

    Image panel = Image::panel({10, 10, 10, 255}, {200, 200, 200, 255}, 40, 20, 2, 6);
    EXPECT_EQ(panel.at(20, 10).r, 10);  // inside
    EXPECT_EQ(panel.at(20, 0).r, 200);  // top border
    EXPECT_EQ(panel.at(0, 0).a, 0);     // rounded corner cut away

    Image stripes = Image::stripes({1, 0, 0, 255}, {2, 0, 0, 255}, 8, 2, 2);
    EXPECT_EQ(stripes.at(1, 1).r, 1);
    // Stripes are 2 pixels wide, so columns 0 and 1 have the first colour and column 2 starts the
    // second.
    EXPECT_EQ(stripes.at(2, 1).r, 2);

    Image base(4, 4, {0, 0, 255, 255});
    // A 2 × 2 picture placed at (3, 3) of a 4 × 4 one has just one pixel inside.
    base.blit(Image(2, 2, {255, 0, 0, 255}), 3, 3);  // clipped at the edge
    EXPECT_EQ(base.at(3, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(base.at(2, 2), (Color32{0, 0, 255, 255}));
}

}  // namespace
