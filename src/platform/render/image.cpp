/*
 * Makes and edits RGBA pictures in memory, one byte per channel. The generators start from a clear
 * picture and write through set(), which ignores positions outside it, just as at() reads them as
 * clear; blit() relies on both to clip. Sizes and divisors are clamped before the loops, so odd
 * arguments give an empty or plain picture. Text is handed to the installed rasterizer when there
 * is one.
 */
#include "platform/render/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/text_raster.hpp"

namespace engine {

Image::Image(int w, int h, Color32 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // Widening to size_t first keeps the product from overflowing int for large pictures. The
    // pixel buffer must always hold width × height × 4 bytes, since at() and set() index it on
    // that basis.
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Color32 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 × 10 + 3) × 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Overwrites the pixels, alpha included, without blending. If clipping leaves x1 <= x0 or y1 <=
// y0, nothing is written.
void Image::fill(int x0, int y0, int x1, int y1, Color32 c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            set(x, y, c);
}

// Weights each source pixel by its alpha. A source value of 200 at alpha 128 over an opaque 100
// gives 150, and the result stays opaque.
void Image::blit(const Image& other, int x, int y) {
    for (int sy = 0; sy < other.height; ++sy) {
        for (int sx = 0; sx < other.width; ++sx) {
            Color32 s = other.at(sx, sy);
            if (s.a == 0) continue;
            Color32 d = at(x + sx, y + sy);
            float a = s.a / 255.0f;
            auto mix = [a](std::uint8_t src, std::uint8_t dst) {
                return static_cast<std::uint8_t>(std::lround(src * a + dst * (1 - a)));
            };
            // The limit is written 255L because std::lround returns long and std::min needs both
            // arguments of one type.
            std::uint8_t outA =
                static_cast<std::uint8_t>(std::min(255L, std::lround(s.a + d.a * (1 - a))));
            set(x + sx, y + sy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), outA});
        }
    }
}

Image Image::solid(Color32 c, int w, int h) {
    return Image(w, h, c);
}

Image Image::checker(Color32 a, Color32 b, int w, int h, int cell) {
    Image img(w, h);
    // A cell of 0 would divide by zero below.
    cell = std::max(cell, 1);
    // The parity of column plus row picks the colour: with cell 8, (0, 0) is a, (8, 0) is b and
    // (8, 8) is a again.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, ((x / cell + y / cell) % 2) ? b : a);
    return img;
}

Image Image::stripes(Color32 a, Color32 b, int w, int h, int band) {
    Image img(w, h);
    band = std::max(band, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, ((x / band) % 2) ? b : a);
    return img;
}

Image Image::verticalGradient(Color32 top, Color32 bottom, int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly the bottom colour. A single row takes the
        // top colour, avoiding 0 / 0.
        float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0;
        auto lerp = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
        };
        Color32 c{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b),
                  lerp(top.a, bottom.a)};
        for (int x = 0; x < w; ++x)
            img.set(x, y, c);
    }
    return img;
}

Image Image::softDisc(Color32 c, int size, float hardness) {
    Image img(size, size);
    // Staying below 1 keeps the divisor 1 - hardness above zero.
    hardness = std::clamp(hardness, 0.0f, 0.99f);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres in units of the radius, so d is 1 at the rim.
            float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            float d = std::sqrt(dx * dx + dy * dy);
            // Full strength up to hardness, then a straight fall to 0. With hardness 0.3, d = 0.65
            // gives 0.35 / 0.7 = 0.5.
            float t = d <= hardness ? 1.0f : std::clamp((1 - d) / (1 - hardness), 0.0f, 1.0f);
            // Smoothstep flattens both ends of the fall, so no ring shows where it starts or
            // stops.
            t = t * t * (3 - 2 * t);
            img.set(x, y, {c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(c.a * t))});
        }
    }
    return img;
}

Image Image::panel(Color32 fillColor, Color32 border, int w, int h, int borderWidth, int radius) {
    Image img(w, h);
    // At most half the shorter side, or the lower bounds of the clamps below would pass the upper
    // ones.
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance outside the rounded rectangle's inner core decides the pixel.
            float cx =
                std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(w - radius));
            float cy =
                std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(h - radius));
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float outside = std::sqrt(dx * dx + dy * dy);
            // Skipped pixels stay clear, which cuts the corners round.
            if (radius > 0 && outside > radius) continue;
            // How far in from the outline: to the arc in a corner, to the edge elsewhere.
            int straight = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            // Both measures agree on thickness: with borderWidth 2, rows 0 and 1 are border
            // whether inward is 0 and 1 (radius 0) or 0.5 and 1.5 (radius 8).
            float inward = outside > 0 ? radius - outside : static_cast<float>(straight);
            bool onBorder = inward < borderWidth;
            img.set(x, y, onBorder ? border : fillColor);
        }
    }
    return img;
}

Image Image::text(std::string_view text, int pixelSize, Color32 c) {
    pixelSize = std::max(pixelSize, 1);
    if (TextRaster::installed()) return TextRaster::render(text, pixelSize, c);
    // Estimates 0.6 of the pixel size per byte of text, so 5 bytes at size 20 give 60 pixels.
    // Empty text still gets a width of 1.
    int w = std::max(1, static_cast<int>(text.size() * pixelSize * 6 / 10));
    Color32 faint{c.r, c.g, c.b, static_cast<std::uint8_t>(c.a / 2)};
    return Image(w, pixelSize, faint);
}

}  // namespace engine
