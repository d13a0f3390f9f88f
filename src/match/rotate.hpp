#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.hpp"

// Spins its object about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    // The object's Euler angles, turned on every frame.
    glm::vec3 angle{0};

    void start() override;
    void update() override;
};
