/*
 * Resolves a texture to pixels: a picture held directly wins over the path, which is otherwise
 * looked up in the library on each call, so re-registered content shows up.
 */
#include "platform/render/texture.hpp"

#include "platform/render/texture_library.hpp"

namespace engine {

std::shared_ptr<const Image> Texture::image() const {
    if (image_) return image_;
    if (path_.empty()) return nullptr;
    return TextureLibrary::image(path_);
}

int Texture::width() const {
    auto img = image();
    return img ? img->width : 0;
}

int Texture::height() const {
    auto img = image();
    return img ? img->height : 0;
}

}  // namespace engine
