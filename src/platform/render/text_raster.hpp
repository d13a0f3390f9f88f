#pragma once

#include <functional>
#include <string_view>

#include "platform/render/image.hpp"

namespace engine {

// Turns text into pixels; the window backend installs one built on its font library, so
// content can generate textures with words on them.
class TextRaster {
public:
    using Rasterizer = std::function<Image(std::string_view text, int pixelSize, Color32 c)>;

    static void install(Rasterizer rasterizer);
    static bool installed();
    static Image render(std::string_view text, int pixelSize, Color32 c);
};

}  // namespace engine
