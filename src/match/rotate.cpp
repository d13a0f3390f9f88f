#include "match/rotate.hpp"

#include <cmath>

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"

void Rotate::start() {
    angle = transform().eulerAngles();
}

void Rotate::update() {
    // Kept within a turn so that the angle never grows without bound over a long session.
    angle.y = std::fmod(angle.y + engine::Time::deltaTime() * kDegreesPerSecond, 360.0f);
    transform().setEulerAngles(angle);
}
