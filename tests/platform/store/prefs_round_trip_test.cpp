/*
 * Writes values to the preference store, saves, reopens the file and compares what comes back.
 * Reopening drops the state in memory, so the reads after it show what the file holds. The tests
 * cover text with awkward characters, the limits of int and float, type separation, deletion,
 * refused floats and a file layout that does not follow the order of writes.
 */
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "prefs_fixture.hpp"

namespace store_test {
namespace {

using engine::PlayerPrefs;

// The texts must differ from one another, because each one also serves as a key and a duplicate
// would overwrite an earlier entry. The explicit length 8 keeps the zero byte and what follows it;
// a plain literal would end at "nul". The list is built once, so the returned reference stays
// valid.
const std::vector<std::string>& awkwardTexts() {
    static const std::vector<std::string> texts = {
        "",
        " ",
        "two words",
        " leading and trailing ",
        "line\nbreak",
        "\r\n",
        "\ttab",
        "quote\"s and 'apostrophes'",
        "key=value",
        "100%",
        "%41%",
        "%zz",
        "unicode: ünïcødé, テニス, 🎾",
        std::string("nul\0byte", 8),
        "\x7f\x01\x1f",
        "i k 1",
        "end 0",
        "tennis-prefs 1",
        std::string(10000, 'x') + "\n" + std::string(100, ' '),
    };
    return texts;
}

TEST_F(PrefsTest, AwkwardKeysAndStringValuesSurviveAFreshLoad) {
    const auto& texts = awkwardTexts();
    // Each text serves as a key holding a different text, so keys and values are both tested.
    for (std::size_t i = 0; i < texts.size(); ++i)
        PlayerPrefs::setString(texts[i], texts[(i + 1) % texts.size()]);
    ASSERT_TRUE(PlayerPrefs::save());

    reload();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        ASSERT_TRUE(PlayerPrefs::hasKey(texts[i]));
        // The modulo pairs the last text with the first one. "absent" is not in the list, so a
        // fallback cannot pass for a stored value.
        EXPECT_EQ(PlayerPrefs::getString(texts[i], "absent"), texts[(i + 1) % texts.size()]);
    }
    EXPECT_FALSE(PlayerPrefs::hasKey("not stored"));
}

// Gives 'i' and 3 the key "i3". The prefix keeps ints and floats under separate keys; without it
// the second loop would overwrite the first.
std::string numbered(char prefix, std::size_t index) {
    std::string key(1, prefix);
    key += std::to_string(index);
    return key;
}

TEST_F(PrefsTest, NumbersSurviveAFreshLoadExactly) {
    using F = std::numeric_limits<float>;
    const std::vector<int> ints = {
        0, 1, -1, 42, 123456789, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<float> floats = {
        0.0f,     -0.0f,       0.1f,        1.0f / 3.0f, -2.5e-7f,    F::min(), F::denorm_min(),
        F::max(), F::lowest(), 16777215.0f, 3.14159274f, F::epsilon()};
    for (std::size_t i = 0; i < ints.size(); ++i)
        PlayerPrefs::setInt(numbered('i', i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        PlayerPrefs::setFloat(numbered('f', i), floats[i]);
    ASSERT_TRUE(PlayerPrefs::save());

    reload();
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::getInt(numbered('i', i), 7), ints[i]) << "int #" << i;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        float read = PlayerPrefs::getFloat(numbered('f', i), 7.0f);
        // Comparing bits tells -0.0f from 0.0f, which == treats as equal. It also catches an error
        // in the last digit of a value such as 1.0f / 3.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
            << "float #" << i << ": wrote " << floats[i] << ", read " << read;
    }
}

TEST_F(PrefsTest, OpenDropsUnsavedWritesAndLoadsOnlyWhatWasSaved) {
    PlayerPrefs::setInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("unsaved", 2);
    PlayerPrefs::setInt("saved", 3);

    reload();
    // The 3 was never saved, so the 1 on disk comes back. The fallback -1 would show that the key
    // was lost.
    EXPECT_EQ(PlayerPrefs::getInt("saved", -1), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::file(), file_);
}

TEST_F(PrefsTest, TypesAreKeptApart) {
    PlayerPrefs::setInt("n", 5);
    EXPECT_EQ(PlayerPrefs::getFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::getString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::getInt("n", 0), 5);

    // A write of another type replaces the value and its type.
    PlayerPrefs::setFloat("n", 2.5f);
    // A read of the wrong type gives the caller's fallback and does not convert: 2.5 is not cut to
    // 2 here, nor is the string "12" parsed as 12 below.
    EXPECT_EQ(PlayerPrefs::getInt("n", 7), 7);
    EXPECT_EQ(PlayerPrefs::getFloat("n", 0), 2.5f);
    PlayerPrefs::setString("n", "12");
    EXPECT_EQ(PlayerPrefs::getInt("n", 7), 7);
    EXPECT_EQ(PlayerPrefs::getFloat("n", 0.5f), 0.5f);

    // The types survive the file too: an int 5 and a float 5 stay what they were.
    PlayerPrefs::setInt("int", 5);
    PlayerPrefs::setFloat("float", 5.0f);
    ASSERT_TRUE(PlayerPrefs::save());
    reload();
    EXPECT_EQ(PlayerPrefs::getFloat("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::getInt("int", -1), 5);
    EXPECT_EQ(PlayerPrefs::getInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::getFloat("float", -1), 5.0f);
    EXPECT_EQ(PlayerPrefs::getString("n", ""), "12");
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterSave) {
    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::setInt("b", 2);
    PlayerPrefs::deleteKey("a");
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    ASSERT_TRUE(PlayerPrefs::save());
    reload();
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    EXPECT_EQ(PlayerPrefs::getInt("b", 0), 2);

    // This time "b" is already on disk, so the next save has to rewrite the file without it.
    PlayerPrefs::deleteAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
    ASSERT_TRUE(PlayerPrefs::save());
    reload();
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    PlayerPrefs::setFloat("speed", 1.25f);
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        // Clearing the log in each round makes the warning prove that this very value was refused,
        // not an earlier one.
        engine::Log::clear();
        PlayerPrefs::setFloat("speed", bad);
        PlayerPrefs::setFloat("fresh", bad);
        EXPECT_EQ(PlayerPrefs::getFloat("speed", 0), 1.25f);
        EXPECT_FALSE(PlayerPrefs::hasKey("fresh"));
        EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "non-finite"));
    }
    ASSERT_TRUE(PlayerPrefs::save());
    reload();
    EXPECT_EQ(PlayerPrefs::getFloat("speed", 0), 1.25f);
}

TEST_F(PrefsTest, TheFileDoesNotDependOnTheOrderOfWrites) {
    const std::vector<std::string> keys = {"zeta", "alpha", "Mid", "", "beta 2"};
    for (const auto& key : keys)
        PlayerPrefs::setString(key, key + "!");
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string first = readFile(file_);

    // The new path has no file yet, so this store starts empty and gets the same keys in reverse.
    // If entries were written in order of arrival, "zeta" would come first in one file and last in
    // the other.
    PlayerPrefs::open(folder_ / "other.txt");
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        PlayerPrefs::setString(*it, *it + "!");
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_EQ(readFile(folder_ / "other.txt"), first);
}

}  // namespace
}  // namespace store_test
