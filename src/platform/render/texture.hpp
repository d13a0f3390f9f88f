#pragma once

#include <memory>
#include <string>

#include "platform/render/image.hpp"

namespace engine {

// A texture: a resource path whose pixels the texture library generates on first use, or a
// picture made at run time. A default-made texture is none at all. Copies share the picture.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::string path) : path_(std::move(path)) {}
    explicit Texture(std::shared_ptr<const Image> image, std::string name = {})
        : path_(std::move(name)), image_(std::move(image)) {}

    // The texture at a resource path; an unknown path draws as the library's fallback.
    static Texture load(std::string path) { return Texture(std::move(path)); }

    const std::string& path() const { return path_; }
    // The pixels; never null for a texture that is not none.
    std::shared_ptr<const Image> image() const;
    int width() const;
    int height() const;

    explicit operator bool() const { return image_ || !path_.empty(); }
    friend bool operator==(const Texture& a, const Texture& b) {
        return a.path_ == b.path_ && a.image_ == b.image_;
    }

private:
    std::string path_;
    std::shared_ptr<const Image> image_;
};

}  // namespace engine
