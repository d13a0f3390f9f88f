#pragma once

#include <glm/glm.hpp>

#include "platform/animation/animation_target.hpp"
#include "platform/core/component.hpp"
#include "platform/screen/rect.hpp"

namespace engine {

class Camera;

// The viewport, in screen pixels, that screen elements drawn by the camera are placed in: the
// camera's pixel rectangle, or the whole screen when there is no camera.
Rect elementViewport(const Camera* camera);

// A screen texture or text label. Its place is its object's world position in viewport units,
// x and y from 0 to 1 from the viewport's bottom-left corner and z its drawing order (higher
// on top). The cameras whose culling mask holds the object's layer draw it, each in its own
// viewport. The component's enabled flag shows and hides it.
class ScreenElement : public Component, public AnimationTarget {
public:
    glm::vec3 place() const;
    void setPlace(const glm::vec3& place);
    float drawOrder() const { return place().z; }
    // The pixel point of the place, drawn by the camera (the whole screen when null).
    glm::vec2 placeInPixels(const Camera* camera = nullptr) const;

    bool animatedEnabled() const override { return enabled(); }
    void setAnimatedEnabled(bool enabled) override { setEnabled(enabled); }

protected:
    ScreenElement() = default;
};

}  // namespace engine
