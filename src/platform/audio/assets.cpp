/*
 * Finds the assets folder and remembers it for the process. The first call that needs the root
 * searches for it, unless setRoot() has already given one; file() then joins relative paths to it.
 */
#include "platform/audio/assets.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.hpp"

namespace engine {

namespace {

std::optional<std::filesystem::path>& pinned() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path executableDir() {
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, the current directory is used.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

bool isDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

std::filesystem::path search() {
    // An empty variable counts as unset. A path that is no folder brings a warning but is still
    // used, without a further search.
    if (const char* env = std::getenv("TENNIS_ASSETS"); env && *env) {
        std::filesystem::path root(env);
        if (!isDirectory(root)) Log::warning("TENNIS_ASSETS names no folder: " + root.string());
        return root;
    }
    std::filesystem::path dir = executableDir();
    // From /a/b/c/bin this tries bin, c, b and then a.
    for (int up = 0; up <= 3; ++up) {
        if (isDirectory(dir / "assets")) return (dir / "assets").lexically_normal();
        dir = dir.parent_path();
    }
    Log::warning("No assets folder found beside the executable; set TENNIS_ASSETS");
    return {};
}

}  // namespace

const std::filesystem::path& Assets::root() {
    auto& root = pinned();
    // A failed search is remembered too, as an empty path, so it is not repeated and file()
    // returns empty paths.
    if (!root) root = search();
    return *root;
}

std::filesystem::path Assets::file(std::string_view relative) {
    const std::filesystem::path& base = root();
    return base.empty() ? std::filesystem::path() : base / std::filesystem::path(relative);
}

void Assets::setRoot(std::filesystem::path root) {
    if (root.empty()) {
        // Forgets the root, so the next use searches again.
        pinned().reset();
    } else {
        pinned() = std::move(root);
    }
}

}  // namespace engine
