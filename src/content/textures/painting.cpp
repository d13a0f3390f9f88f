/*
 * Supplies the colour arithmetic, repeatable noise and simple shapes from which the texture
 * painters build their pictures. Colour results pass through one rounding and clamping step, and
 * grain is shading driven by the noise. Nothing is remembered between calls, so the result depends
 * on the arguments alone.
 */
#include "content/textures/painting.hpp"

#include <algorithm>
#include <cmath>

namespace content::paint {

using engine::Color32;
using engine::Image;

namespace {

// Rounds before clamping, so an overbright 255 * 1.2 = 306 ends at 255 instead of wrapping to 50.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Color32 mix(Color32 a, Color32 b, float t) {
    // The bytes promote to int, so q - p may be negative when fading to a darker colour.
    auto lerp = [t](std::uint8_t p, std::uint8_t q) { return toByte(p + (q - p) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color32 shade(Color32 c, float factor) {
    return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
}

Color32 withAlpha(Color32 c, std::uint8_t alpha) {
    c.a = alpha;
    return c;
}

float hashNoise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, where the same products in int could overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits, 0..65535, map onto -1..1 with both ends included.
    return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;
}

void addGrain(Image& image, float strength, std::uint32_t seed) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.set(x, y, shade(image.at(x, y), 1 + strength * hashNoise(x, y, seed)));
}

Image grainy(Color32 c, int w, int h, float strength, std::uint32_t seed) {
    Image image(w, h, c);
    addGrain(image, strength, seed);
    return image;
}

void band(Image& image, int y0, int y1, Color32 c) {
    image.fill(0, y0, image.width, y1, c);
}

void ellipse(Image& image, float cx, float cy, float rx, float ry, Color32 c) {
    // Also keeps the divisions below from dividing by zero.
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x) {
            // Tests the pixel's centre; the loops run slightly wide and this test trims them.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) image.set(x, y, c);
        }
    }
}

void wrappedEllipse(Image& image, float cx, float cy, float rx, float ry, Color32 c) {
    ellipse(image, cx, cy, rx, ry, c);
    // The shifted copies bring in what crosses an edge: a shape at column 0 of 128 gets its left
    // half from the copy at 128.
    ellipse(image, cx - image.width, cy, rx, ry, c);
    ellipse(image, cx + image.width, cy, rx, ry, c);
}

}  // namespace content::paint
