#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.hpp"

namespace engine {

// The sun: a directional light shining along its object's forward axis. The first active one
// lights the scene; without one the renderer uses a sun from above and behind the camera's
// usual side.
class Light final : public Component {
public:
    glm::vec3 color() const { return color_; }
    void setColor(const glm::vec3& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // The light that reaches surfaces facing away from the sun.
    glm::vec3 ambient() const { return ambient_; }
    void setAmbient(const glm::vec3& ambient) { ambient_ = ambient; }

private:
    glm::vec3 color_{1, 0.97f, 0.92f};
    float intensity_ = 1;
    glm::vec3 ambient_{0.42f, 0.44f, 0.48f};
};

// Marks an object as casting the soft ground shadow: a dark blurred disc on the ground plane
// y = 0 under the object's position, fainter and wider the higher the object is.
class GroundShadow final : public Component {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius > 0 ? radius : radius_; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity < 0 ? 0 : (opacity > 1 ? 1 : opacity); }

    // The disc's radius and opacity for an object at the given height above the ground.
    float radiusAt(float height) const;
    float opacityAt(float height) const;

private:
    float radius_ = 0.5f;
    float opacity_ = 0.55f;
};

}  // namespace engine
