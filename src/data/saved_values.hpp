#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The preference-store conventions of the save data: an array element's key is the base key
// followed by the decimal index, flags are stored as 1 and -1 and read as on when above 0.
namespace saved {

std::string key(std::string_view base, int index);
std::string key(std::string_view base, int first, int second);

inline bool isOn(int stored) {
    return stored > 0;
}

inline bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

int readInt(std::string_view key, int defaultValue);
// A stored value outside low..high is as good as absent: the caller's default comes back, so a
// damaged store never feeds a table a bad index.
int readChecked(std::string_view key, int defaultValue, int low, int high);
float readFloat(std::string_view key, float defaultValue);
void writeInt(std::string_view key, int value);
void writeFloat(std::string_view key, float value);

template <std::size_t N>
void readArray(std::string_view base, std::array<int, N>& mirror,
               const std::array<int, N>& defaults) {
    for (std::size_t i = 0; i < N; ++i)
        mirror[i] = readInt(key(base, static_cast<int>(i)), defaults[i]);
}

template <std::size_t N>
void writeArray(std::string_view base, const std::array<int, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        writeInt(key(base, static_cast<int>(i)), values[i]);
}

}  // namespace saved
