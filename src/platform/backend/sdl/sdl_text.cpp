/*
 * Renders text to pictures with SDL_ttf and keeps the results as GL textures. GlTextCache::get()
 * asks SdlFonts::render() for a picture only when its cache has no entry for that text, font, size
 * and alignment, and render() in turn opens each font and size once. The cache counts frames
 * through its endFrame(), which must be called once per frame for unused textures to be freed.
 */
#include "platform/backend/sdl/sdl_text.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/backend/sdl/gl_texture_cache.hpp"
#include "platform/core/log.hpp"

namespace engine {

namespace {

std::filesystem::path executableDir() {
    // SDL hands over ownership of this string, so it is freed once copied. Without a base path the
    // result is empty and "fonts" is looked up in the current folder.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

int ttfAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_WasInit() || TTF_Init() == 0)
        ready_ = true;
    else
        Log::error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

// Tries the wanted name in both folders before falling back to DejaVuSans. The error code overload
// keeps an unreadable folder from throwing.
std::filesystem::path SdlFonts::findFontFile(std::string_view name) {
    const std::filesystem::path dirs[] = {executableDir() / "fonts",
                                          "/usr/share/fonts/truetype/dejavu"};
    std::error_code ec;
    for (std::string_view candidate : {name, std::string_view("DejaVuSans")}) {
        if (candidate.empty()) continue;
        std::string file = std::string(candidate) + ".ttf";
        for (const auto& dir : dirs)
            if (std::filesystem::is_regular_file(dir / file, ec)) return dir / file;
    }
    return {};
}

TTF_Font* SdlFonts::font(std::string_view name, int pixelSize) {
    if (!ready_) return nullptr;
    auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::filesystem::path file = findFontFile(name);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!f && !warnedMissing_) {
        warnedMissing_ = true;
        Log::warning("no font file for \"" + std::string(name) + "\"; texts will not show");
    }
    // Failures are stored as null too, so a missing font is not searched for on disk at every
    // draw.
    fonts_[key] = f;
    return f;
}

Image SdlFonts::render(std::string_view text, std::string_view fontName, int pixelSize,
                       TextAlignment alignment) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    TTF_Font* f = font(fontName, pixelSize);
    if (!f || text.empty()) return Image();
    std::string s(text);
    // The font object is shared between calls, so its alignment is set each time. The wrap width
    // of 0 below breaks lines only at newlines.
    TTF_SetFontWrappedAlign(f, ttfAlign(alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), {255, 255, 255, 255}, 0);
    if (!surface) return Image();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return Image();
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // SDL may pad rows to its pitch while the image has none, so rows are copied one by one.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

GlTextCache::~GlTextCache() {
    for (auto& [key, e] : entries_)
        glDeleteTextures(1, &e.texture);
}

const GlTextCache::Entry* GlTextCache::get(std::string_view text, std::string_view font,
                                           int pixelSize, TextAlignment alignment) {
    if (text.empty()) return nullptr;
    // The separators keep fields apart: without them font "A1" at size 2 and font "A" at size 12
    // would both begin with "A12".
    std::string key = std::string(font) + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                      std::to_string(static_cast<int>(alignment)) + '\x1f' + std::string(text);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Image image = fonts_.render(text, font, pixelSize, alignment);
        Entry e;
        // An empty picture still gets an entry with texture 0, so text that cannot be drawn is not
        // rendered again each frame.
        if (!image.empty()) {
            e.texture = GlTextureCache::upload(image, false);
            e.width = image.width;
            e.height = image.height;
        }
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void GlTextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last drawn in frame 10 stays through 120 frames without use and is freed at the
        // end of frame 130, when 131 - 10 = 121. Pointers from get() to that entry end here.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
