#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "data_fixture.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "screens/menu/ui_tour_info.hpp"

extern char** environ;

namespace data_test {
namespace {

constexpr const char* kChildStoreVariable = "TENNIS_DATA_TEST_CHILD_STORE";
constexpr int kTour = 12;

// Runs one test of this program in a fresh process, with the store file named in its
// environment; returns the child's exit status.
int runChild(const std::string& test, const fs::path& file) {
    const std::string filter = "--gtest_filter=" + test;
    const std::string variable = std::string(kChildStoreVariable) + "=" + file.string();
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe"),
                               const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using StoredFileTest = DataTest;

TEST_F(StoredFileTest, AnotherProcessReadsBackWhatWasSaved) {
    GameData::saveSound(-1);
    GameData::saveIsBoyPlaying(-1);
    GameData::saveHasChoosePlayer(1);
    GameData::saveChooseWhichPlayer(20);
    GameData::saveGirlRacketEquip(2, 1);
    GameData::saveWorldTourMode(kTour);
    GameData::saveWorldTourHasPass(4);
    GameData::savePlayingGameNumberGame();
    GameInning::player_scores = 3;
    GameInning::AIPlayerWinSmallInningNum = 5;
    GameInning::serveFastest_AI = 166.5f;
    GameRule::serve_player = GameRule::servePlayer::PLAYER;
    UI_TourInfo::playerVsAI[0] = {20, 17};
    GameData::saveWorldTourMatchPosition(kTour, 1);
    GameData::savePlayerSumCoin(123456);  // flushes everything above

    ASSERT_EQ(runChild("StoredFileTest.ChildReadsTheParentsSave", file_), 0);

    // The child advanced the after-match counter and emptied the slot, then flushed.
    reload();
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 2);
    EXPECT_EQ(GameData::readWorldTourSaveState(kTour), -1);
}

// Runs only as the child of the test above.
TEST_F(StoredFileTest, ChildReadsTheParentsSave) {
    const char* file = std::getenv(kChildStoreVariable);
    if (!file) GTEST_SKIP() << "runs as the child of AnotherProcessReadsBackWhatWasSaved";
    engine::PlayerPrefs::open(file);

    GameData::Init();
    EXPECT_FALSE(GameData::readSound());
    EXPECT_FALSE(GameData::readIsBoyPlaying());
    EXPECT_TRUE(GameData::readHasChoosePlayer());
    EXPECT_EQ(GameData::chooseWhichPlayer, 20);
    EXPECT_EQ(GameData::playerGirlCurrentDress, Store::AI_girl_limb[20]);
    EXPECT_EQ(GameData::playerSumCoin, 123456);
    EXPECT_EQ(GameData::choosedWorldTourNumber, kTour);
    EXPECT_EQ(GameData::readWorldTourHasPass()[4], 1);
    EXPECT_EQ(GameData::worldTourLock[2], -1);
    // Character 20's outfit racket is 6; the bought racket 2 stays bought.
    EXPECT_EQ(GameData::readGirlRacketEquip(), (GameData::Racket{-1, -1, 1, -1, -1, -1, 0}));

    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(kTour));
    EXPECT_EQ(GameInning::player_scores, 3);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 5);
    EXPECT_FLOAT_EQ(GameInning::serveFastest_AI, 166.5f);
    EXPECT_EQ(GameRule::serve_player, GameRule::servePlayer::PLAYER);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(kTour), 17);

    // The counter stored as 1 advances to 2, whatever this process started with.
    GameData::savePlayingGameNumberGame();
    GameData::Save();
}

}  // namespace
}  // namespace data_test
