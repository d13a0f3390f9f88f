#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A colour as four bytes, as screen textures and generated pictures keep it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// Colours of materials, labels and cameras are RGBA floats from 0 to 1.
inline glm::vec4 toVec4(Color32 c) {
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

inline Color32 toColor32(const glm::vec4& c) {
    auto byte = [](float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
