/*
 * Builds preference keys and passes reads and writes on to the engine's preference store; the two
 * filtering reads, for ranged ints and for floats, replace unusable values by the caller's
 * default.
 */
#include "data/saved_values.hpp"

#include <cmath>

#include "platform/store/prefs.hpp"

namespace saved {

std::string key(std::string_view base, int index) {
    std::string out(base);
    out += std::to_string(index);
    return out;
}

std::string key(std::string_view base, int first, int second) {
    std::string out(base);
    out += std::to_string(first);
    out += std::to_string(second);
    return out;
}

int readInt(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::getInt(key, defaultValue);
}

int readChecked(std::string_view key, int defaultValue, int low, int high) {
    const int value = engine::PlayerPrefs::getInt(key, defaultValue);
    // Both bounds are inclusive, and the default is returned unchecked, so it may itself lie
    // outside low..high, for example -1.
    return inRange(value, low, high) ? value : defaultValue;
}

float readFloat(std::string_view key, float defaultValue) {
    const float value = engine::PlayerPrefs::getFloat(key, defaultValue);
    // A stored NaN or infinity would spread through later arithmetic, so the default replaces it.
    return std::isfinite(value) ? value : defaultValue;
}

void writeInt(std::string_view key, int value) {
    engine::PlayerPrefs::setInt(key, value);
}

void writeFloat(std::string_view key, float value) {
    engine::PlayerPrefs::setFloat(key, value);
}

}  // namespace saved
