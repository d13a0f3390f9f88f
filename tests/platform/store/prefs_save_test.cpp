/*
 * Tests how a save behaves on disk, both when it works and when it is made to fail. Failures are
 * forced by a file size limit, by a folder in the place of the store file, and by a plain file
 * where a folder is needed. The tests then look at the return value, the log and the names left in
 * the folder, so a forgotten temporary file would show up.
 */
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "prefs_fixture.hpp"

namespace store_test {
namespace {

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;

// Caps the size of any file this process writes, so a write fails midway even for root, whom
// permission bits do not stop. Restored on leaving the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing us
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, because a process
        // without privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal handler is put back, so no write in between can
        // meet the signal's default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(PrefsTest, SavesLeaveOnlyTheStoreFileBehind) {
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::setInt("round", i);
        ASSERT_TRUE(PlayerPrefs::save());
    }
    EXPECT_EQ(folderNames(), std::set<std::string>{"prefs.txt"});
    reload();
    EXPECT_EQ(PlayerPrefs::getInt("round", -1), 4);
}

TEST_F(PrefsTest, SaveCreatesTheMissingFolder) {
    const fs::path nested = folder_ / "a" / "b" / "prefs.txt";
    PlayerPrefs::open(nested);
    PlayerPrefs::setString("k", "v");
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::open(nested);
    EXPECT_EQ(PlayerPrefs::getString("k", ""), "v");
}

TEST_F(PrefsTest, AWriteThatFailsMidwayKeepsTheOldFileWhole) {
    PlayerPrefs::setInt("coins", 350000);
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string before = readFile(file_);

    PlayerPrefs::setString("big", std::string(64 * 1024, 'x'));
    PlayerPrefs::setInt("coins", 1);
    Log::clear();
    bool saved = true;
    {
        // The new content holds a value of 65536 bytes, far more than the 16 bytes of headroom, so
        // the write has to stop partway. The block ends before the checks because the limit covers
        // the whole process, including any report file the test run writes.
        FileSizeLimit limit(before.size() + 16);
        ASSERT_TRUE(limit.ok());
        saved = PlayerPrefs::save();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Log::contains(LogLevel::Error, "could not save"));
    EXPECT_EQ(readFile(file_), before);
    EXPECT_EQ(folderNames(), std::set<std::string>{"prefs.txt"});

    reload();
    EXPECT_EQ(PlayerPrefs::getInt("coins", -1), 350000);
    EXPECT_FALSE(PlayerPrefs::hasKey("big"));
}

TEST_F(PrefsTest, ARenameThatFailsLeavesNoTemporaryFile) {
    // Nothing can be renamed over a folder.
    fs::create_directory(file_);
    // A folder with content cannot be cleared away by a plain remove, so the check below also
    // shows that the save left it alone.
    fs::create_directory(file_ / "inside");
    PlayerPrefs::setInt("k", 1);
    Log::clear();
    EXPECT_FALSE(PlayerPrefs::save());
    EXPECT_TRUE(Log::contains(LogLevel::Error, file_.string()));
    EXPECT_EQ(folderNames(), std::set<std::string>{"prefs.txt"});
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
}

TEST_F(PrefsTest, AFolderThatCannotBeCreatedFailsTheSave) {
    writeFile(folder_ / "blocker", "a file, not a folder");
    PlayerPrefs::open(folder_ / "blocker" / "prefs.txt");
    PlayerPrefs::setInt("k", 1);
    EXPECT_FALSE(PlayerPrefs::save());
    EXPECT_TRUE(Log::contains(LogLevel::Error, "could not save"));
}

TEST_F(PrefsTest, AMemoryStoreSavesNothing) {
    PlayerPrefs::open({});
    EXPECT_TRUE(PlayerPrefs::file().empty());
    PlayerPrefs::setInt("k", 3);
    EXPECT_TRUE(PlayerPrefs::save());
    EXPECT_EQ(PlayerPrefs::getInt("k", 0), 3);
    EXPECT_TRUE(folderNames().empty());
    PlayerPrefs::open({});
    EXPECT_FALSE(PlayerPrefs::hasKey("k"));
}

TEST_F(PrefsTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    PlayerPrefs::setInt("k", 1);
    // Switching to another file drops the unsaved "k".
    PlayerPrefs::open(folder_ / "never-written.txt");
    EXPECT_FALSE(PlayerPrefs::hasKey("k"));
    EXPECT_TRUE(Log::entries().empty());
    EXPECT_TRUE(folderNames().empty());
}

}  // namespace
}  // namespace store_test
