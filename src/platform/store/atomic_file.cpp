/*
 * Reads whole files, replaces them in one step and moves damaged ones out of the way, using POSIX
 * calls. Replacement goes through a temporary file that takes the target's name only once its data
 * is written, synced and closed. Failures come back as status values and text built from errno, so
 * each message must be made before another call can change errno.
 */
#include "platform/store/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine::atomic_file {
namespace fs = std::filesystem;

namespace {

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// write may take only part of the data, so the loop drops what was written and goes on with the
// rest. A call interrupted by a signal is simply repeated.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

}  // namespace

// The data counts only when the status is Ok; after a failed read it may hold part of the file.
ReadResult readWhole(const fs::path& file) {
    ReadResult result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Nothing there, or a file where a folder on the path should be: no store to read.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = ReadStatus::Unreadable;
        result.error = errnoText("open");
        return result;
    }
    // Opening a folder for reading succeeds, so the file type has to be checked on the open
    // descriptor.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.error = "not a regular file";
        ::close(fd);
        return result;
    }
    // The reported size is only a first guess, as the file may change while it is read; the end is
    // where read returns 0.
    result.data.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (true) {
        // A read into no space would also return 0 and look like the end. A file of 100 bytes
        // fills the buffer, which grows to 4196 bytes; the next read finds the end and the buffer
        // is cut back to 100.
        if (filled == result.data.size()) result.data.resize(filled + 4096);
        ssize_t n = ::read(fd, result.data.data() + filled, result.data.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Unreadable;
            result.error = errnoText("read");
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.data.resize(filled);
    result.status = ReadStatus::Ok;
    return result;
}

WriteResult writeReplacing(const fs::path& file, std::string_view data) {
    WriteResult result;
    // A bare file name has an empty parent path; the current folder then stands in for it.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = "cannot create " + folder.string() + ": " + ec.message();
        return result;
    }

    // The temporary file sits in the target's folder because rename cannot cross file systems.
    // mkstemp replaces the X's in place, so temp then holds the real name.
    std::string temp = file.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        result.error = errnoText("cannot create a temporary file");
        return result;
    }
    const char* failed = nullptr;
    if (!writeAll(fd, data)) {
        failed = "write";
    } else if (::fsync(fd) != 0) {
        failed = "fsync";
    }
    // Taken before close, which may overwrite errno.
    if (failed) result.error = errnoText(failed);
    // close can report a delayed write error too.
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        result.error = errnoText(failed);
    }
    // Renaming only after the sync and close keeps the target's name off data that may not have
    // reached the disk.
    if (!failed && std::rename(temp.c_str(), file.c_str()) != 0) {
        failed = "rename";
        result.error = errnoText(failed);
    }
    if (failed) {
        ::unlink(temp.c_str());
        return result;
    }

    // The new data is in place from here on, so trouble with the folder is a warning and not a
    // failure.
    result.ok = true;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot sync a folder (EINVAL); the rename is then as durable as it gets.
    if (dir < 0 || (::fsync(dir) != 0 && errno != EINVAL)) {
        result.warning = errnoText("cannot sync the folder");
    }
    if (dir >= 0) ::close(dir);
    return result;
}

std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    // The stamp is taken once, so the attempts differ only in their suffix: none at first, then
    // -2, -3 and so on up to -1000.
    const std::string base = file.string() + ".corrupt-" + utcStamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // A hard link fails when the name is taken, so an earlier copy is never replaced.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return fs::path(target);
        }
        if (errno == EEXIST) continue;
        // No hard links here (a folder, or a file system without them): check, then rename.
        std::error_code ec;
        // symlink_status does not follow links, so a dangling symbolic link also counts as a taken
        // name.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (std::rename(file.c_str(), target.c_str()) == 0) return fs::path(target);
        error = errnoText("rename");
        return std::nullopt;
    }
    error = "no free name to set the file aside";
    return std::nullopt;
}

}  // namespace engine::atomic_file
