/*
 * Forwards text drawing to one process-wide rasterizer installed at run time; until then, render
 * gives an empty image instead of calling an empty function, which would throw.
 */
#include "platform/render/text_raster.hpp"

#include <utility>

namespace engine {

namespace {
TextRaster::Rasterizer& current() {
    static TextRaster::Rasterizer rasterizer;
    return rasterizer;
}
}  // namespace

void TextRaster::install(Rasterizer rasterizer) {
    current() = std::move(rasterizer);
}

bool TextRaster::installed() {
    return static_cast<bool>(current());
}

Image TextRaster::render(std::string_view text, int pixelSize, Color32 c) {
    if (!current()) return Image();
    return current()(text, pixelSize, c);
}

}  // namespace engine
