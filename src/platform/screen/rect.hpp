#pragma once

#include <glm/glm.hpp>

namespace engine {

// A rectangle in pixels or viewport units: x and y are its corner with the smallest
// coordinates, so a negative width or height reaches back from it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return width < 0 ? x + width : x; }
    float yMin() const { return height < 0 ? y + height : y; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMax() const { return height < 0 ? y : y + height; }
    glm::vec2 min() const { return {xMin(), yMin()}; }
    glm::vec2 max() const { return {xMax(), yMax()}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Lower and left edges belong to the rectangle, upper and right edges do not.
    bool contains(glm::vec2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
