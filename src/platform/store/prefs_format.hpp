#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::prefs_format {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

// The store's file: a version header, one line per key ("i", "f" or "s", the key, the value;
// key and string values percent-encoded so that they hold no space or line break), then an end
// line with the entry count, so a file cut short anywhere reads as corrupt.
inline constexpr std::string_view kHeader = "tennis-prefs 1";

std::string write(const Entries& entries);

struct ReadResult {
    std::optional<Entries> entries;  // empty when the text is not a whole store
    std::string error;               // why, for the log
};
ReadResult read(std::string_view text);

}  // namespace engine::prefs_format
