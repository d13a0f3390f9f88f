#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.hpp"

namespace engine {

// How a surface is drawn: its colour times its main texture, lit by the sun unless unlit, and
// blended by alpha when transparent. Renderers share materials through shared_ptr; changing a
// shared material changes every renderer that uses it.
class Material {
public:
    Material() = default;
    explicit Material(const glm::vec4& color, Texture mainTexture = {})
        : color_(color), mainTexture_(std::move(mainTexture)) {}

    static std::shared_ptr<Material> make(const glm::vec4& color, Texture mainTexture = {}) {
        return std::make_shared<Material>(color, std::move(mainTexture));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    glm::vec4 color() const { return color_; }
    void setColor(const glm::vec4& color) { color_ = color; }
    const Texture& mainTexture() const { return mainTexture_; }
    void setMainTexture(Texture texture) { mainTexture_ = std::move(texture); }
    bool lit() const { return lit_; }
    void setLit(bool lit) { lit_ = lit; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; }

private:
    std::string name_;
    glm::vec4 color_{1, 1, 1, 1};
    Texture mainTexture_;
    bool lit_ = true;
    bool transparent_ = false;
};

}  // namespace engine
