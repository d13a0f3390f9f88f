/*
 * Keeps one GL texture per live picture, keyed by the picture's address. get returns a cached
 * texture or uploads one, while sweep deletes those whose picture has expired. Entries hold weak
 * references, so the cache never keeps a picture alive, and an address alone does not prove a
 * match.
 */
#include "platform/backend/sdl/gl_texture_cache.hpp"

#include <cstring>
#include <vector>

namespace engine {

GLuint GlTextureCache::upload(const Image& image, bool mipmaps) {
    std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> flipped(image.pixels.size());
    // Turns the rows over: with a height of 3, row 0 goes to row 2 and row 1 stays. The pixels
    // must hold width * height * 4 bytes.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&flipped[(image.height - 1 - y) * stride], &image.pixels[y * stride], stride);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlTextureCache::GlTextureCache() {
    white_ = upload(Image(1, 1, {255, 255, 255, 255}));
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const std::shared_ptr<const Image>& image) {
    // A missing or empty picture gets the shared white texture, which has no entry and lives as
    // long as the cache.
    if (!image || image->empty()) return white_;
    auto it = entries_.find(image.get());
    if (it != entries_.end()) {
        // Same address, but a new picture once the old one was freed.
        if (!it->second.image.expired()) return it->second.texture;
        glDeleteTextures(1, &it->second.texture);
        entries_.erase(it);
    }
    GLuint texture = upload(*image);
    entries_.emplace(image.get(), Entry{image, texture});
    return texture;
}

void GlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // erase returns the next valid iterator, so the loop must not advance it again.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
