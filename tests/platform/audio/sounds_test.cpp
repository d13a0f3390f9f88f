/*
 * Holds the sound assets to the table in the README beside them: the table must name exactly the
 * sounds the test expects, and each named sound must load with the agreed format, length and
 * loudness. listedPaths reads that table, and its result drives the loading loop. The fixture sets
 * the asset root before a test body runs, because clips are loaded by paths relative to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "audio_fixture.hpp"
#include "platform/core/log.hpp"

using namespace engine;
using audio_tests::AudioTest;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(TENNIS_SOURCE_DIR) / "assets/sounds";

// The resource paths that the README beside the sounds lists.
std::set<std::string> listedPaths() {
    std::ifstream in(kSounds / "README.md");
    std::set<std::string> paths;
    // Takes the text between backquotes in the first cell of a table row; headings, separators and
    // prose do not match and are skipped.
    const std::regex row(R"(^\| `([^`]+)` \|)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, row)) paths.insert(m[1]);
    return paths;
}

}  // namespace

class Sounds : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Assets::setRoot(kSounds.parent_path());
    }
};

TEST_F(Sounds, EverySoundOfBothPlayersIsListed) {
    const std::set<std::string> needed{
        "Umpire/Advantage",  "Umpire/All",           "Umpire/Deuce",       "Umpire/DoubleFault",
        "Umpire/Fault",      "Umpire/Out",           "Umpire/Receiver",    "Umpire/Love",
        "Umpire/Fifteen",    "Umpire/Thirty",        "Umpire/Forty",       "Umpire/Server",
        "Effect/TennisLand", "Effect/HitTennis",     "Effect/HitOut",      "Effect/TennisCrapNet",
        "Effect/Clamp",      "Effect/Surprise",      "Effect/LoseGame_1",  "Effect/LoseGame_2",
        "Effect/WinGland",   "Effect/WinOneGame",    "Effect/ButtonPress", "Effect/BuyProps",
        "Menu/MainMenu",     "Menu/MainMenu_Button", "Menu/BackButton",    "Menu/Coin"};
    EXPECT_EQ(listedPaths(), needed);
}

TEST_F(Sounds, EachListedSoundLoadsSmallMonoAndOfAFittingLength) {
    const auto paths = listedPaths();
    // A README that cannot be opened gives an empty set, and the loop would then pass without
    // checking a single sound.
    ASSERT_FALSE(paths.empty());
    std::uintmax_t total = 0;
    for (const std::string& path : paths) {
        const AudioClipPtr clip = AudioClips::load(path);
        EXPECT_GT(clip->length(), 0.03) << path;
        EXPECT_EQ(clip->sampleRate(), 22050) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        if (path.starts_with("Umpire/")) {
            EXPECT_LE(clip->length(), 1.5) << path;
        }
        if (path == "Menu/MainMenu") {
            EXPECT_GE(clip->length(), 8.0);
            EXPECT_LE(clip->length(), 16.0);
        } else {
            EXPECT_LE(clip->length(), 3.0) << path;
        }
        // Peak-normalised: nothing silent, nothing clipped flat.
        const auto& s = clip->samples();
        // Magnitudes are compared as int, so -32768 counts as 32768 and fails the upper limit
        // below just as 32767 does.
        const auto peak = std::abs(int(*std::max_element(
            s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); })));
        EXPECT_GT(peak, 8000) << path;
        EXPECT_LT(peak, 32767) << path;
        total += std::filesystem::file_size(clip->file());
    }
    EXPECT_FALSE(Log::contains(LogLevel::Warning, ""));
    // 3 << 20 is 3145728 bytes, the limit for the listed files on disk taken together.
    EXPECT_LT(total, 3u << 20);
}

// The music loops: its last moment must meet its first without a jump.
TEST_F(Sounds, TheMenuMusicEndsWhereItBegins) {
    const auto& s = AudioClips::load("Menu/MainMenu")->samples();
    // The size is unsigned, so with fewer than 20 samples the start index of the loop below would
    // wrap to a huge number.
    ASSERT_GT(s.size(), 1000u);
    const int jump = std::abs(int(s.back()) - int(s.front()));
    EXPECT_LT(jump, 600);
    // A small jump alone could join two loud ends; the last 20 samples must also be near silence.
    for (std::size_t i = s.size() - 20; i < s.size(); ++i)
        EXPECT_LT(std::abs(int(s[i])), 600);
}
