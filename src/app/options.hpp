#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::int64_t frames = 0;  // 0: until the window closes or the game quits
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string scene;
    int width = 800;
    int height = 480;
    bool fullscreen = false;
    std::string screenshot;
    bool standInAds = false;  // rewarded videos ready and watched at once, for trying the path
    bool help = false;
};

// Reads the command line; on a bad argument returns nothing and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
