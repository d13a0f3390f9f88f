/*
 * Checks what the preference store does with a file it cannot read: it starts empty, moves the
 * damaged file aside under a new name, logs a warning and can save again. Tests write bytes to the
 * store's path, reload, and then inspect the store, the log and the folder. The damage comes from
 * a table of malformed texts, from a good file cut at every length, and from a folder standing in
 * the file's place. A file counts as whole only if its header, entries and closing count agree.
 */
#include <string>
#include <vector>

#include "prefs_fixture.hpp"

namespace store_test {
namespace {

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;

// Put before the damages meant to get past the header check, so that the fault after it is what
// gets refused.
const std::string kHeader = "tennis-prefs 1\n";

// Checks that the store came up empty, the damaged bytes were set aside intact, a warning
// was logged, and the game can save again.
void expectSetAside(const fs::path& folder, const fs::path& file, const std::string& bytes) {
    // The damage table uses these two key names. Some cases hold a valid entry before the fault,
    // and that entry must not be loaded either.
    EXPECT_FALSE(PlayerPrefs::hasKey("key"));
    EXPECT_FALSE(PlayerPrefs::hasKey("k"));
    EXPECT_EQ(PlayerPrefs::getInt("coins", 7), 7);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, file.string()));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.txt.corrupt-"))
            aside.push_back(entry.path());
    // Exactly one copy is expected, and the check must stop here if there is none, as the next
    // line opens the first.
    ASSERT_EQ(aside.size(), 1u);
    // Binary mode keeps line endings as they are, so the comparison covers the exact bytes.
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    PlayerPrefs::setInt("coins", 5);
    EXPECT_TRUE(PlayerPrefs::save());
    // Opening the file again shows that the value came from disk and not from memory.
    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::getInt("coins", 0), 5);
}

struct Damage {
    const char* name;
    std::string bytes;
    // GoogleTest finds this function by argument type and prints the short name instead of the
    // struct's contents.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class CorruptFileTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CorruptFileTest, IsSetAsideAndTheStoreStartsOnDefaults) {
    writeFile(file_, GetParam().bytes);
    // Cleared after writing and before loading, so a warning found later belongs to this load.
    Log::clear();
    reload();
    expectSetAside(folder_, file_, GetParam().bytes);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. The Garbage case passes its length of 10 because its bytes include zeros, at which
// a plain C string would end. CountMismatch has one entry but announces two.
INSTANTIATE_TEST_SUITE_P(
    Damages, CorruptFileTest,
    ::testing::Values(Damage{"Empty", ""}, Damage{"NoHeader", "i key 1\nend 1\n"},
                      Damage{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
                      Damage{"UnknownVersion", "tennis-prefs 2\nend 0\n"},
                      Damage{"NoEndLine", kHeader + "i key 1\n"},
                      Damage{"CountMismatch", kHeader + "i key 1\nend 2\n"},
                      Damage{"DataAfterEnd", kHeader + "i key 1\nend 1\ni k 2\n"},
                      Damage{"NotAnInt", kHeader + "i key one\nend 1\n"},
                      Damage{"IntOverflow", kHeader + "i key 99999999999\nend 1\n"},
                      Damage{"TrailingJunkOnNumber", kHeader + "i key 12abc\nend 1\n"},
                      Damage{"NaNFloat", kHeader + "f key nan\nend 1\n"},
                      Damage{"InfiniteFloat", kHeader + "f key -inf\nend 1\n"},
                      Damage{"BadEscape", kHeader + "s key bad%zz\nend 1\n"},
                      Damage{"CutEscape", kHeader + "s key bad%4\nend 1\n"},
                      Damage{"UnknownType", kHeader + "x key v\nend 1\n"},
                      Damage{"ExtraField", kHeader + "s key a b\nend 1\n"},
                      Damage{"MissingField", kHeader + "s key\nend 1\n"},
                      Damage{"DuplicateKey", kHeader + "i key 1\ni key 2\nend 2\n"},
                      Damage{"BlankLine", kHeader + "\ni key 1\nend 1\n"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AFileCutShortAnywhereIsDetected) {
    PlayerPrefs::setInt("coins", 350000);
    PlayerPrefs::setFloat("volume", 0.75f);
    // The line break inside the value must be escaped on saving, or it would split the entry into
    // two lines.
    PlayerPrefs::setString("name", "Ace\nServer");
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string whole = readFile(file_);

    // Runs from the empty file to one lacking just its last byte; even that longest cut must be
    // refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length) + " of " + std::to_string(whole.size()));
        // Removes the file and the copies set aside in earlier rounds, so each cut starts in an
        // empty folder.
        for (const auto& name : folderNames())
            fs::remove(folder_ / name);
        writeFile(file_, whole.substr(0, length));
        Log::clear();
        reload();
        EXPECT_FALSE(PlayerPrefs::hasKey("coins"));
        EXPECT_FALSE(PlayerPrefs::hasKey("name"));
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "unreadable"));
        EXPECT_FALSE(fs::exists(file_));
    }

    // The uncut bytes load, which shows that the refusals came from the cutting and not from the
    // way the file was written.
    writeFile(file_, whole);
    reload();
    EXPECT_EQ(PlayerPrefs::getString("name", ""), "Ace\nServer");
}

TEST_F(PrefsTest, SettingAsideNeverReplacesAnEarlierCopy) {
    const std::vector<std::string> damages = {"first", "second", "third"};
    for (const auto& bytes : damages) {
        writeFile(file_, bytes);
        reload();
    }
    // Collecting contents in a set compares them in any order; a copy overwritten by a later one
    // would be missing here.
    std::set<std::string> contents;
    for (const auto& name : folderNames()) {
        EXPECT_TRUE(name.starts_with("prefs.txt.corrupt-")) << name;
        contents.insert(readFile(folder_ / name));
    }
    EXPECT_EQ(contents, std::set<std::string>(damages.begin(), damages.end()));
}

TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsSetAside) {
    // A directory can be neither read as a file nor replaced by one, so it has to be moved away
    // before saving can work.
    fs::create_directory(file_);
    Log::clear();
    reload();
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "unreadable"));
    PlayerPrefs::setInt("k", 1);
    EXPECT_TRUE(PlayerPrefs::save());
    EXPECT_TRUE(fs::is_regular_file(file_));
    // The two entries are the newly saved file and the folder that was set aside.
    EXPECT_EQ(folderNames().size(), 2u);
}

}  // namespace
}  // namespace store_test
