#pragma once

#include "platform/backend/backend.hpp"

namespace engine {

// The headless backend: no window, no drawing, frames of a fixed length.
class NullBackend final : public Backend {
public:
    explicit NullBackend(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}
    bool pollEvents() override { return true; }
    void draw() override {}
    void endFrame() override {}
    float frameDelta() override { return frameSeconds_; }

private:
    float frameSeconds_;
};

}  // namespace engine
