/*
 * Turns an element's place, kept in its object's transform as fractions of a viewport, into screen
 * pixels. The viewport is the camera's rectangle, or the whole screen without a camera.
 */
#include "platform/screen/screen_element.hpp"

#include "platform/core/transform.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen.hpp"

namespace engine {

Rect elementViewport(const Camera* camera) {
    if (camera) return camera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

glm::vec3 ScreenElement::place() const {
    return transform().position();
}

void ScreenElement::setPlace(const glm::vec3& place) {
    transform().setPosition(place);
}

glm::vec2 ScreenElement::placeInPixels(const Camera* camera) const {
    Rect viewport = elementViewport(camera);
    glm::vec3 p = place();
    // In a viewport that starts at x 400 and is 400 wide, a place with x 0.25 lands at pixel 500.
    return {viewport.x + p.x * viewport.width, viewport.y + p.y * viewport.height};
}

}  // namespace engine
