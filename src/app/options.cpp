/*
 * Turns the command line into an Options value in one pass from left to right. Flags set a field
 * directly, while options with a value take the next argument through a small helper that also
 * moves the loop on. The first bad argument ends the parse; when an option is repeated, the later
 * one wins.
 */
#include "app/options.hpp"

#include <charconv>

namespace app {
namespace {

// Accepts the text only if all of it is one number that fits T. "12x" fails because reading stops
// before the x, and empty or overflowing text fails through the error code. For an unsigned T,
// "-1" is refused as well.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* usage() {
    return "usage: tennis [--headless] [--frames N] [--data-dir DIR] [--seed N] [--scene NAME]\n"
           "              [--width W] [--height H] [--fullscreen] [--screenshot FILE]\n"
           "              [--stand-in-ads]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the following argument whatever it looks like, so "--scene --headless" makes
        // "--headless" the scene name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stand-in-ads") {
            o.standInAds = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0) {
                // A missing value has already set its own message, which is kept. This relies on
                // the caller passing in an empty error.
                error = error.empty() ? "--frames takes a whole number >= 0" : error;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v) || !parseNumber(v, seed)) {
                error = error.empty() ? "--seed takes a whole number" : error;
                return std::nullopt;
            }
            // Stored as an optional, so a seed of 0 differs from no seed.
            o.seed = seed;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            // Both bounds are allowed: 16 and 16384 pass.
            if (!value(v) || !parseNumber(v, n) || n < 16 || n > 16384) {
                error = error.empty() ? a + " takes a size in pixels" : error;
                return std::nullopt;
            }
            (a == "--width" ? o.width : o.height) = n;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
