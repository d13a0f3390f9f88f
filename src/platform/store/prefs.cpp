/*
 * Keeps the preferences in one in-memory store that the static methods share. open binds a file
 * and loads it, the getters and setters work on memory alone, and save writes all entries back.
 * Changes and saves are passed on to the listener if one is set. Nothing here locks the store, so
 * calls from several threads need their own ordering.
 */
#include "platform/store/prefs.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/log.hpp"
#include "platform/store/atomic_file.hpp"
#include "platform/store/prefs_format.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct Store {
    prefs_format::Entries entries;
    fs::path file;  // empty: memory only
    PrefsListener* listener = nullptr;
};

Store& store() {
    static Store instance;
    return instance;
}

// Null both for an absent key and for one that holds another type, so getInt on a key written by
// setFloat gives the default and not a converted number.
template <class T>
const T* lookup(std::string_view key) {
    auto& entries = store().entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// A new value replaces the old one together with its type. The listener is called after the
// change, so it can already read the new value, and it is called even when the value stays the
// same.
void put(std::string_view key, prefs_format::Value value) {
    auto& entries = store().entries;
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    if (store().listener) store().listener->onWrite(key);
}

// Expects open to have cleared the entries and set the file. A missing file is a normal first
// start and is not logged.
void load() {
    Store& s = store();
    auto file = atomic_file::readWhole(s.file);
    if (file.status == atomic_file::ReadStatus::Missing) return;
    std::string problem = file.error;
    if (file.status == atomic_file::ReadStatus::Ok) {
        auto parsed = prefs_format::read(file.data);
        if (parsed.entries) {
            // Entries are taken over only when the whole text parsed, so a damaged file never
            // leaves half its keys in the store.
            s.entries = std::move(*parsed.entries);
            return;
        }
        problem = parsed.error;
    }
    std::string error;
    // Moving the damaged file away keeps its content for inspection, since the next save writes to
    // the same path.
    auto moved = atomic_file::setAside(s.file, error);
    Log::warning("PlayerPrefs: " + s.file.string() + " is unreadable (" + problem + "); " +
                 (moved ? "set aside as " + moved->string() : "could not set it aside: " + error) +
                 "; starting on defaults");
}

// A relative HOME is passed over for the user database, as it would depend on the current folder.
// The result is empty when neither gives a folder.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

int PlayerPrefs::getInt(std::string_view key, int defaultValue) {
    const int* value = lookup<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::getFloat(std::string_view key, float defaultValue) {
    const float* value = lookup<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = lookup<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::setInt(std::string_view key, int value) {
    put(key, value);
}

void PlayerPrefs::setFloat(std::string_view key, float value) {
    // A NaN or an infinity in the store would poison whatever reads it back; refuse it.
    if (!std::isfinite(value)) {
        Log::warning("PlayerPrefs: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    put(key, value);
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

bool PlayerPrefs::hasKey(std::string_view key) {
    return store().entries.contains(key);
}

// The listener hears this call even when the key was absent.
void PlayerPrefs::deleteKey(std::string_view key) {
    auto& entries = store().entries;
    if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
    if (store().listener) store().listener->onWrite(key);
}

// The listener hears one write per key that was present, so it sees exactly what changed.
void PlayerPrefs::deleteAll() {
    Store& s = store();
    // Swapping first means the listener sees an empty store, and the keys it is handed stay alive
    // in the local map. It may also write to the store without disturbing this loop.
    prefs_format::Entries removed;
    removed.swap(s.entries);
    if (!s.listener) return;
    for (const auto& entry : removed)
        s.listener->onWrite(entry.first);
}

// A store without a file has nothing to write and reports success. A warning still counts as
// saved.
bool PlayerPrefs::save() {
    Store& s = store();
    bool ok = true;
    if (!s.file.empty()) {
        auto result = atomic_file::writeReplacing(s.file, prefs_format::write(s.entries));
        ok = result.ok;
        if (!ok) Log::error("PlayerPrefs: could not save " + s.file.string() + ": " + result.error);
        if (!result.warning.empty()) {
            Log::warning("PlayerPrefs: saved " + s.file.string() + ", but " + result.warning);
        }
    }
    // The flush is reported whether or not the write succeeded, and for a memory-only store too.
    if (s.listener) s.listener->onFlush();
    return ok;
}

// Entries not yet saved are dropped, also when the same file is opened again.
void PlayerPrefs::open(const fs::path& file) {
    Store& s = store();
    s.entries.clear();
    s.file = file;
    if (!file.empty()) load();
}

const fs::path& PlayerPrefs::file() {
    return store().file;
}

// The store keeps the bare pointer without owning it: the listener must stay alive until it is
// replaced or set to null.
void PlayerPrefs::setListener(PrefsListener* listener) {
    store().listener = listener;
}

// Only works out the path; it does not create the folder.
fs::path PlayerPrefs::defaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tennis";
    return homeFolder() / ".local" / "share" / "tennis";
}

}  // namespace engine
