/*
 * Selects the active cameras and converts between world, viewport and screen coordinates. The
 * stored rect is clamped to the screen, scaled to pixels and turned into an aspect ratio, and the
 * projection and both directions of conversion build on that chain. Points carry their distance
 * along the camera's forward axis in z, which is what lets a screen position be turned back into a
 * world position.
 */
#include "platform/screen/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/screen/screen.hpp"

namespace engine {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

bool usable(const Camera* camera) {
    return camera->isActiveAndEnabled();
}

}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : allCameras()) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
        // The list is in depth order, so without a tagged camera the one of lowest depth is
        // chosen.
        if (!first) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = World::get().findObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !usable(c); });
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        return a->creationIndex() < b->creationIndex();
    });
    return cameras;
}

void Camera::setFieldOfView(float degrees) {
    // Outside (0, 180) the projection has no meaning; keep the last sound value.
    if (std::isfinite(degrees) && degrees > 0.01f && degrees < 179.0f) fieldOfView_ = degrees;
}

void Camera::setNearClipPlane(float distance) {
    if (std::isfinite(distance) && distance > 0) near_ = distance;
}

void Camera::setFarClipPlane(float distance) {
    if (std::isfinite(distance) && distance > 0) far_ = distance;
}

bool Camera::drawsLayer(int layer) const {
    // Shifting a 32-bit mask by an amount outside 0 to 31 is undefined. A mask of 5 draws layers 0
    // and 2.
    if (layer < 0 || layer > 31) return false;
    return (cullingMask_ >> layer) & 1u;
}

Rect Camera::viewportRect() const {
    // Clamps the edges rather than the size: a rect from -0.25 to 0.25 becomes 0 to 0.25 with
    // width 0.25, and one wholly off screen ends up with no width or no height.
    float x0 = clamp01(rect_.xMin()), y0 = clamp01(rect_.yMin());
    float x1 = clamp01(rect_.xMax()), y1 = clamp01(rect_.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Camera::pixelRect() const {
    Rect v = viewportRect();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {v.x * w, v.y * h, v.width * w, v.height * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    // An empty viewport gives 1, which keeps a zero or undefined ratio out of the projection.
    return p.height > 0 && p.width > 0 ? p.width / p.height : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The world is left-handed and the camera looks along +z; flipping z gives the usual
    // right-handed eye space looking along -z, so the picture is not mirrored.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    // Near and far are set independently. With near 0.3 and far 0.1 the far plane becomes 0.3003,
    // which keeps the depth range from being empty or reversed.
    float farPlane = std::max(far_, near_ * 1.001f);
    return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, farPlane);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 eye = viewMatrix() * glm::vec4(world, 1);
    float distance = -eye.z;
    glm::vec4 clip = projectionMatrix() * eye;
    // A point in the camera's plane has no picture; put it at the centre rather than divide
    // by zero.
    if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, distance};
    // Behind the camera w is negative and the point comes out mirrored, so callers have to look at
    // the sign of the returned distance.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = worldToViewportPoint(world);
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
    // Inverts the projection directly. With a 60 degree field, aspect 1 and distance 10, viewport
    // (1, 0.5) gives x = 1 * 10 * 0.577 = 5.77 and y = 0 in the object's own frame, where +z is
    // forward, so no z flip is needed.
    float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec3 local(ndc.x * viewport.z * tanHalf * aspect(), ndc.y * viewport.z * tanHalf,
                    viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    Rect p = pixelRect();
    // An empty viewport has no size to divide by; returning the camera position makes
    // screenPointToRay fall back to the forward direction.
    if (p.width <= 0 || p.height <= 0) return transform().position();
    return viewportToWorldPoint(
        {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height, screen.z});
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    ray.origin = transform().position();
    glm::vec3 through = screenToWorldPoint({screen, 1.0f});
    glm::vec3 d = through - ray.origin;
    float length = glm::length(d);
    ray.direction = length > 0 ? d / length : transform().forward();
    return ray;
}

}  // namespace engine
