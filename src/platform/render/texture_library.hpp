#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/image.hpp"

namespace engine {

// Where the pixels of textures come from: content registers generators by exact resource path
// or by path prefix (the longest matching prefix wins, an exact path beats any prefix). Each
// path is generated once and kept. An unknown path gives a magenta checker, so the gap shows on
// screen, and logs one warning per path.
class TextureLibrary {
public:
    using Generator = std::function<Image(const std::string& path)>;

    static void add(std::string path, Generator generator);
    static void addPrefix(std::string prefix, Generator generator);
    static bool has(std::string_view path);

    static std::shared_ptr<const Image> image(const std::string& path);
    static const std::shared_ptr<const Image>& fallback();

    // Forgets the generated pictures (they are made again on next use), or everything.
    static void clearCache();
    static void reset();
};

}  // namespace engine
