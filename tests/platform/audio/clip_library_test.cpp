/*
 * Checks how clips are found, loaded and shared, using small WAV files that the tests write into
 * their own assets folder. A path is looked up under "sounds" and gives a clip whose samples are
 * decoded later, when asked for. Failures give a silent clip and a warning rather than a null
 * pointer. The last tests cover how the assets folder itself is chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixture.hpp"
#include "platform/core/log.hpp"

using namespace engine;
using audio_tests::AudioTest;

namespace {

// Builds a mono WAV whose samples climb by 100 from 0 to 19900 and start over. A sample's value
// therefore tells its place: index 3 holds 300.
std::vector<std::uint8_t> tone(double seconds, int rate = 22050) {
    std::vector<std::int16_t> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(i % 200 * 100);
    return wav::encode(samples, rate, 1);
}

int warningsAbout(std::string_view fragment) {
    int n = 0;
    for (const LogEntry& e : Log::entries())
        if (e.level == LogLevel::Warning && e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace

class ClipLibrary : public AudioTest {};

TEST_F(ClipLibrary, LoadsAResourcePathFromTheSoundsFolderOnceAndSharesIt) {
    const auto root = assetsRoot();
    writeFile(root / "sounds/Effect/Ping.wav", tone(0.5));
    const AudioClipPtr clip = AudioClips::load("Effect/Ping");
    EXPECT_EQ(clip->name(), "Effect/Ping");
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->file(), root / "sounds/Effect/Ping.wav");
    // The same pointer comes back, so a second load shares the clip instead of making another.
    EXPECT_EQ(AudioClips::load("Effect/Ping"), clip);
    EXPECT_EQ(clip->samples().size(), 11025u);
    EXPECT_EQ(clip->samples()[3], 300);
}

TEST_F(ClipLibrary, UnusableFilesGiveASilentClipAndOneWarningEach) {
    const auto root = assetsRoot();
    writeFile(root / "sounds/Bogus.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
    writeFile(root / "sounds/Empty.wav", {});
    // The paths cover a missing file, two bad files, a step out of the folder, an absolute path
    // and an empty one.
    for (const char* path : {"Missing", "Bogus", "Empty", "../sounds/Bogus", "/etc/passwd", ""}) {
        Log::clear();
        const AudioClipPtr clip = AudioClips::load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_TRUE(clip->empty()) << path;
        EXPECT_EQ(clip->length(), 0) << path;
        EXPECT_TRUE(clip->samples().empty()) << path;
        EXPECT_EQ(Log::entries().size(), 1u) << path;
        // The failed result is remembered too, so asking again adds no second warning.
        AudioClips::load(path);
        EXPECT_EQ(Log::entries().size(), 1u) << path << " warned again";
    }
}

TEST_F(ClipLibrary, ATruncatedFileWarnsAndKeepsWhatIsThere) {
    const auto root = assetsRoot();
    std::vector<std::uint8_t> bytes = tone(1.0);
    // The WAV header takes 44 bytes, and 22050 bytes of two-byte samples make 11025 samples, or
    // 0.5 s at 22050 a second.
    bytes.resize(44 + 22050);  // half the samples
    writeFile(root / "sounds/Cut.wav", bytes);
    const AudioClipPtr clip = AudioClips::load("Cut");
    EXPECT_EQ(warningsAbout("cut short"), 1);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->samples().size(), 11025u);
}

TEST_F(ClipLibrary, AFileThatVanishesBeforeDecodingGivesNoSamples) {
    const auto root = assetsRoot();
    writeFile(root / "sounds/Gone.wav", tone(0.2));
    const AudioClipPtr clip = AudioClips::load("Gone");
    // The clip already knows its length from loading, but its samples are still unread, so
    // removing the file now makes decoding fail.
    std::filesystem::remove(root / "sounds/Gone.wav");
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_EQ(warningsAbout("unreadable"), 1);
}

TEST_F(ClipLibrary, TheAssetsFolderComesFromTheEnvironmentFirst) {
    const auto dir = tempDir() / "elsewhere";
    std::filesystem::create_directories(dir);
    ::setenv("TENNIS_ASSETS", dir.c_str(), 1);
    // An empty root removes the pin, so the next root() call searches again and sees the variable
    // set above.
    Assets::setRoot({});
    EXPECT_EQ(Assets::root(), dir);
    ::unsetenv("TENNIS_ASSETS");
    Assets::setRoot({});
}

// The test program lives in the build tree, like the game; searching upwards from it must reach
// the folder that holds the sounds, not some other "assets" folder on the way.
TEST_F(ClipLibrary, TheAssetsFolderBesideTheProgramHoldsTheSounds) {
    ::unsetenv("TENNIS_ASSETS");
    Assets::setRoot({});
    // Stops here if no folder was found, since an empty root would make the path below relative to
    // the working directory.
    ASSERT_FALSE(Assets::root().empty());
    EXPECT_TRUE(std::filesystem::exists(Assets::root() / "sounds/README.md")) << Assets::root();
}
