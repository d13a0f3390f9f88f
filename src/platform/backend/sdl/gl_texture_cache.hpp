#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "platform/render/image.hpp"

namespace engine {

// GL textures of pictures, uploaded once per picture and freed when the picture is gone. Rows
// are uploaded bottom row first, so texture coordinate (0, 0) is the picture's lower-left
// corner.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint get(const std::shared_ptr<const Image>& image);
    GLuint white() const { return white_; }
    // Frees the textures of pictures that no longer exist.
    void sweep();
    std::size_t size() const { return entries_.size(); }

    // Mipmaps serve pictures drawn smaller than they are, on meshes far away.
    static GLuint upload(const Image& image, bool mipmaps = true);

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        GLuint texture = 0;
    };
    std::unordered_map<const Image*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine
