#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Watches the store's writes and flushes; tests use it to check what the game saves and when.
class PrefsListener {
public:
    virtual ~PrefsListener() = default;
    virtual void onWrite(std::string_view key) = 0;
    virtual void onFlush() = 0;
};

// The key-value preference store: ints, floats and strings by key. Writes go to memory; save()
// writes the whole store to its file atomically (temporary file, fsync, rename), so a crash
// never leaves a torn file. An unreadable file is set aside under another name, reported in the
// log, and the store starts empty.
class PlayerPrefs {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");
    static void setInt(std::string_view key, int value);
    // A NaN or an infinity is refused with a warning; the key keeps its value.
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    // The listener hears one write for each key that was present.
    static void deleteAll();
    // Writes the store to its file; false (and a logged error) when the file cannot be written.
    static bool save();

    // Binds the store to a file and loads it; with an empty path the store lives in memory only.
    static void open(const std::filesystem::path& file);
    static const std::filesystem::path& file();
    static void setListener(PrefsListener* listener);

    // The user's data folder for the game: $XDG_DATA_HOME/tennis or ~/.local/share/tennis.
    static std::filesystem::path defaultFolder();
    static constexpr const char* kFileName = "prefs.txt";
};

}  // namespace engine
