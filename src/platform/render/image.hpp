#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/screen/color.hpp"

namespace engine {

// RGBA pixels, 4 bytes each, rows from the top of the picture down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    Color32 at(int x, int y) const;
    void set(int x, int y, Color32 c);
    // Fills the rectangle of pixels [x0, x1) × [y0, y1), clipped to the picture.
    void fill(int x0, int y0, int x1, int y1, Color32 c);
    // Draws `other` with its top-left corner at (x, y), blending by its alpha.
    void blit(const Image& other, int x, int y);

    // Pictures that content makes textures from.
    static Image solid(Color32 c, int w = 4, int h = 4);
    static Image checker(Color32 a, Color32 b, int w, int h, int cell);
    // Vertical bands of the colours in turn, `band` pixels wide.
    static Image stripes(Color32 a, Color32 b, int w, int h, int band);
    static Image verticalGradient(Color32 top, Color32 bottom, int w, int h);
    // A disc of the colour whose alpha falls off smoothly to 0 at the rim: soft shadows, glows.
    static Image softDisc(Color32 c, int size, float hardness = 0.3f);
    // A filled rectangle with a border of another colour; rounded corners when radius > 0.
    static Image panel(Color32 fill, Color32 border, int w, int h, int borderWidth, int radius);
    // Text in the colour on a clear background, through the text rasterizer the window backend
    // installs; without one, a block of the text's estimated size.
    static Image text(std::string_view text, int pixelSize, Color32 c);
};

}  // namespace engine
