#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder of the game's data files (sounds, fonts). Found on first use: the TENNIS_ASSETS
// environment variable, else an "assets" folder beside the executable or up to three folders
// above it (the build puts executables under build/<preset>/...).
class Assets {
public:
    // Empty (with a warning, once) when no candidate folder exists.
    static const std::filesystem::path& root();
    // A file under the root, by its path relative to it.
    static std::filesystem::path file(std::string_view relative);
    // Pins the root (tests); an empty path searches again on the next use.
    static void setRoot(std::filesystem::path root);
};

}  // namespace engine
