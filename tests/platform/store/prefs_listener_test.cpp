/*
 * Checks what the preference store reports to its listener and which default folder it derives
 * from the environment. The listener test is one long sequence: its flush counter is not reset, so
 * each later count includes the earlier saves, while the list of keys is cleared once, before
 * deleteAll. The folder test changes environment variables through a scoped guard that puts the
 * old values back.
 */
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "prefs_fixture.hpp"

namespace store_test {
namespace {

using engine::PlayerPrefs;

struct RecordingListener : engine::PrefsListener {
    void onWrite(std::string_view key) override { writes.emplace_back(key); }
    void onFlush() override { ++flushes; }
    std::vector<std::string> writes;
    int flushes = 0;
};

TEST_F(PrefsTest, TheListenerHearsEveryWriteAndFlush) {
    RecordingListener listener;
    PlayerPrefs::setListener(&listener);

    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::setFloat("b", 2);
    PlayerPrefs::setString("c", "3");
    PlayerPrefs::setInt("a", 4);
    PlayerPrefs::setFloat("nan", std::numeric_limits<float>::quiet_NaN());  // refused: no write
    // Deleting reports the key whether or not it was stored, so "a" appears three times in the
    // list and "absent" once.
    PlayerPrefs::deleteKey("a");
    PlayerPrefs::deleteKey("absent");
    EXPECT_EQ(listener.writes, (std::vector<std::string>{"a", "b", "c", "a", "a", "absent"}));
    EXPECT_EQ(listener.flushes, 0);

    ASSERT_TRUE(PlayerPrefs::save());
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_EQ(listener.flushes, 2);

    // deleteAll reports each key it removed.
    listener.writes.clear();
    PlayerPrefs::deleteAll();
    EXPECT_EQ(listener.writes, (std::vector<std::string>{"b", "c"}));

    // A failed save and a memory-only save are flushes too.
    fs::remove(file_);
    fs::create_directory(file_);
    EXPECT_FALSE(PlayerPrefs::save());
    PlayerPrefs::open({});
    EXPECT_TRUE(PlayerPrefs::save());
    // Two good saves, the failed one and the memory-only one make 4. The listener stays attached
    // when open switches stores.
    EXPECT_EQ(listener.flushes, 4);

    PlayerPrefs::setListener(nullptr);
    PlayerPrefs::setInt("quiet", 1);
    EXPECT_EQ(listener.writes.size(), 2u);
}

// Sets or clears an environment variable for the scope of a test.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before apply changes the variable, since setenv may invalidate
        // the pointer getenv returned. An empty saved_ means the variable was unset, so the
        // destructor unsets it again.
        if (const char* old = std::getenv(name)) saved_ = old;
        apply(value);
    }
    ~EnvVar() { apply(saved_); }

private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PrefsFolderTest, FollowsXdgDataHomeOnlyWhenAbsolute) {
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/tennis"},
        {std::nullopt, "/home/player/.local/share/tennis"},
        {"", "/home/player/.local/share/tennis"},
        {"relative/dir", "/home/player/.local/share/tennis"},
    };
    EnvVar home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PlayerPrefs::defaultFolder(), c.expected);
    }
}

}  // namespace
}  // namespace store_test
