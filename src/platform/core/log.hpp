#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The debug log. Every line is kept in memory (tests read it); warnings and errors also go to
// stderr, debug lines only while echoing is on.
class Log {
public:
    static void debug(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    static const std::vector<LogEntry>& entries();
    static bool contains(LogLevel level, std::string_view fragment);
    static void clear();
    static void setEcho(bool debugLines);

private:
    static void write(LogLevel level, std::string_view text);
};

}  // namespace engine
