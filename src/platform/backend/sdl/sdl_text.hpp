#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/image.hpp"
#include "platform/screen/text_anchor.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts through SDL2_ttf. A font name is looked up as <name>.ttf in the fonts folder beside the
// executable, then among the system's DejaVu fonts; unknown names fall back to DejaVuSans.
class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool ready() const { return ready_; }
    // White text on a clear background (colour it when drawing); empty for empty text or
    // without a font.
    Image render(std::string_view text, std::string_view font, int pixelSize,
                 TextAlignment alignment = TextAlignment::Left);
    static std::filesystem::path findFontFile(std::string_view name);

private:
    TTF_Font* font(std::string_view name, int pixelSize);

    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool warnedMissing_ = false;
};

// GL textures of drawn texts, kept while they are in use: a text not drawn for a while is freed,
// so a counter that changes every frame does not pile textures up.
class GlTextCache {
public:
    struct Entry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit GlTextCache(SdlFonts& fonts) : fonts_(fonts) {}
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    // Null for text that draws nothing.
    const Entry* get(std::string_view text, std::string_view font, int pixelSize,
                     TextAlignment alignment);
    // Ends a frame: frees the texts not drawn in the last kKeepFrames frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    SdlFonts& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
