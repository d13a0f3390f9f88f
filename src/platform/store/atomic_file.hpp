#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::atomic_file {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string data;
    std::string error;
};

ReadResult readWhole(const std::filesystem::path& file);

struct WriteResult {
    bool ok = false;
    std::string error;    // why the write failed; the old file is then untouched
    std::string warning;  // the file is in place, but its folder could not be synced
};

// Creates the folder if needed, writes a temporary file beside the target, syncs it and renames
// it over the target, then syncs the folder so the rename itself survives a power cut. A failure
// removes the temporary file and leaves the target as it was.
WriteResult writeReplacing(const std::filesystem::path& file, std::string_view data);

// Renames the file to "<name>.corrupt-<UTC time>" (with "-2", "-3"... when that exists), never
// replacing an earlier one. Returns the new path, or nothing with `error` set.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace engine::atomic_file
