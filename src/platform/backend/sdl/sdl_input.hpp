#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>

namespace engine {

// What an SDL event means for the game.
enum class SdlEventResult { None, Quit, Resized, FocusLost, FocusGained };

// Turns SDL events into InputFeed calls. The mouse drives the first touch (finger 0) and is
// not reported as mouse button 0 as well, so no press is seen twice; SDL's touch fingers get
// ids from 1 on, a new one for each press. Positions are drawable pixels from the bottom-left
// corner.
class SdlInputMapper {
public:
    // Window size in SDL's units and in drawable pixels; mouse positions are scaled between
    // them.
    void setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    SdlEventResult handle(const SDL_Event& event);
    // Lifts every finger that is down (focus lost while pressing).
    void cancelAll();

private:
    int fingerFor(SDL_FingerID id, bool create);
    float toPixelX(float windowX) const;
    float toPixelY(float windowY) const;

    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    int nextFinger_ = 1;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
