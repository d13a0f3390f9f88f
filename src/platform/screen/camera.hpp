#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/screen/rect.hpp"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

// A perspective camera. It looks along its object's +z in the left-handed world frame (x right,
// y up), with its object's y as up. It draws, into its viewport and in depth order, the meshes
// on the layers of its culling mask and then the screen elements on those layers; screen
// elements it draws are placed in its viewport's units, so scene content gives each list or
// preview camera a layer of its own and leaves that layer out of the other cameras' masks.
// Screen coordinates are pixels from the bottom-left corner of the screen.
class Camera final : public Component {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (equal depths in creation order).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance);

    // The viewport as fractions of the screen; drawn and measured clamped to the screen.
    Rect rect() const { return rect_; }
    void setRect(const Rect& viewport) { rect_ = viewport; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const;
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    glm::vec4 backgroundColor() const { return background_; }
    void setBackgroundColor(const glm::vec4& color) { background_ = color; }

    // The viewport clamped to the screen, in screen fractions and in pixels.
    Rect viewportRect() const;
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    // World to the camera's right-handed eye space (looking along -z), and eye to clip space.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen pixels with z = distance along the camera's forward axis, and back.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // Viewport units (0..1 across the camera's viewport) with z = distance, and back.
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
    // From the camera's position through a screen pixel.
    Ray screenPointToRay(const glm::vec2& screen) const;

private:
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    std::uint32_t cullingMask_ = kAllLayers;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
