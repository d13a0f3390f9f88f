#pragma once

#include <glm/glm.hpp>

namespace engine {

// Which point of a text block sits on its place.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How the lines of a text block line up with each other.
enum class TextAlignment { Left, Center, Right };

// The anchor as fractions of the block from its lower-left corner: UpperLeft is (0, 1).
inline glm::vec2 anchorFraction(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

// The lower-left corner of a block of the given size whose anchor point is `point`.
inline glm::vec2 blockCorner(glm::vec2 point, glm::vec2 size, TextAnchor anchor) {
    return point - anchorFraction(anchor) * size;
}

}  // namespace engine
