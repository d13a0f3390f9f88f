#pragma once

#include <memory>

namespace engine {

// What the engine needs of a platform: events in, pictures and sound out.
class Backend {
public:
    virtual ~Backend() = default;
    // Feeds input events (InputFeed) and handles window events; false once the user closed the
    // window.
    virtual bool pollEvents() = 0;
    // Draws the current scene: every camera's objects, then the screen elements and labels.
    virtual void draw() = 0;
    // Waits as needed so that frames do not come faster than the backend can show them.
    virtual void endFrame() = 0;
    // Seconds since the previous call to frameDelta.
    virtual float frameDelta() = 0;
};

}  // namespace engine
