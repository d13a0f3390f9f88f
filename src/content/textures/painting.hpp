#pragma once

#include <cstdint>

#include "platform/render/image.hpp"
#include "platform/screen/color.hpp"

// Small painting tools for the generated textures.
namespace content::paint {

// 0xRRGGBB, opaque.
constexpr engine::Color32 rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

engine::Color32 mix(engine::Color32 a, engine::Color32 b, float t);
// Brighter above 1, darker below; alpha is kept.
engine::Color32 shade(engine::Color32 c, float factor);
engine::Color32 withAlpha(engine::Color32 c, std::uint8_t alpha);

// The same pseudo-random value in -1..1 for the same pixel and seed, so a picture made twice is
// the same picture.
float hashNoise(int x, int y, std::uint32_t seed);

// A flat colour with a grain of the given strength (0..1), as cloth, skin and courts have.
engine::Image grainy(engine::Color32 c, int w, int h, float strength, std::uint32_t seed);
void addGrain(engine::Image& image, float strength, std::uint32_t seed);

// Rows [y0, y1) in one colour.
void band(engine::Image& image, int y0, int y1, engine::Color32 c);
void ellipse(engine::Image& image, float cx, float cy, float rx, float ry, engine::Color32 c);
// Wraps round horizontally, for pictures mapped round a body.
void wrappedEllipse(engine::Image& image, float cx, float cy, float rx, float ry,
                    engine::Color32 c);

}  // namespace content::paint
