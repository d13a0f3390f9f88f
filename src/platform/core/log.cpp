/*
 * Collects log lines in one in-memory list and prints them to stderr. The public calls for each
 * level all go through write, which stores before it decides on printing, so contains also finds
 * debug lines that were never echoed.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace engine {
namespace {

// Built on first use, so logging works even during static initialization.
std::vector<LogEntry>& store() {
    static std::vector<LogEntry> entries;
    return entries;
}

bool echoDebug = false;
constexpr std::size_t kMaxEntries = 20000;  // a long headless run must not grow without bound

}  // namespace

void Log::debug(std::string_view text) {
    write(LogLevel::Debug, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

const std::vector<LogEntry>& Log::entries() {
    return store();
}

bool Log::contains(LogLevel level, std::string_view fragment) {
    for (const LogEntry& e : store())
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    store().clear();
}
void Log::setEcho(bool debugLines) {
    echoDebug = debugLines;
}

void Log::write(LogLevel level, std::string_view text) {
    auto& entries = store();
    // Drops the oldest half in one go, so the costly shift is rare: at 20000 entries 10000 go, and
    // the new line makes 10001.
    if (entries.size() >= kMaxEntries)
        entries.erase(entries.begin(), entries.begin() + kMaxEntries / 2);
    entries.push_back({level, std::string(text)});
    if (level == LogLevel::Debug && !echoDebug) return;
    const char* prefix = level == LogLevel::Debug     ? ""
                         : level == LogLevel::Warning ? "warning: "
                                                      : "error: ";
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
