/*
 * Translates SDL events into finger, mouse, key and button calls on InputFeed, and returns the few
 * events that concern the window or the app as an SdlEventResult for the caller to act on. Mouse
 * positions pass through the sizes given to setSizes(), so that has to be called again after each
 * resize. mouseDown_ and the fingers_ map remember which presses are open, which keeps every move
 * and release tied to a press that was reported.
 */
#include "platform/backend/sdl/sdl_input.hpp"

#include <algorithm>
#include <limits>

#include "platform/input/input.hpp"

namespace engine {

namespace {
constexpr int kMouseFinger = 0;
}

void SdlInputMapper::setSizes(int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
    // Sizes are kept at 1 or more because the window sizes are divisors below.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

float SdlInputMapper::toPixelX(float windowX) const {
    return windowX * drawableWidth_ / windowWidth_;
}

// With a window 480 high and a drawable 960 high, row 0 maps to 959 and row 479 to 959 - 958 = 1.
float SdlInputMapper::toPixelY(float windowY) const {
    // SDL counts rows from the top; the game from the bottom.
    return static_cast<float>(drawableHeight_ - 1) - windowY * drawableHeight_ / windowHeight_;
}

// Looks up the game's number for an SDL finger. Without create, an unknown finger gives -1, which
// handle() takes as "ignore".
int SdlInputMapper::fingerFor(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Ids are never reused, so a finger lifted and another put down within one frame stay two
    // fingers for the input snapshot.
    if (nextFinger_ == std::numeric_limits<int>::max()) nextFinger_ = 1;
    int finger = nextFinger_++;
    fingers_[id] = finger;
    return finger;
}

// Forgets the presses as well as cancelling them: a later move or release of the same finger or
// mouse button finds no open press and is dropped until a new press begins.
void SdlInputMapper::cancelAll() {
    if (mouseDown_) InputFeed::fingerCancel(kMouseFinger);
    mouseDown_ = false;
    for (const auto& [id, finger] : fingers_)
        InputFeed::fingerCancel(finger);
    fingers_.clear();
}

SdlEventResult SdlInputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return SdlEventResult::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            glm::vec2 p(toPixelX(static_cast<float>(e.button.x)),
                        toPixelY(static_cast<float>(e.button.y)));
            // The pointer position is updated first, so it already matches when the press or
            // release is reported. A second press without a release between, or a release without
            // a press, only moves the pointer.
            InputFeed::mouseMove(p);
            if (e.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
                mouseDown_ = true;
                InputFeed::fingerDown(kMouseFinger, p);
            } else if (e.type == SDL_MOUSEBUTTONUP && mouseDown_) {
                mouseDown_ = false;
                InputFeed::fingerUp(kMouseFinger, p);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            glm::vec2 p(toPixelX(static_cast<float>(e.motion.x)),
                        toPixelY(static_cast<float>(e.motion.y)));
            InputFeed::mouseMove(p);
            if (mouseDown_) InputFeed::fingerMove(kMouseFinger, p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window, so only the drawable size matters:
            // at height 480, y = 0.5 gives 479 - 240 = 239.
            glm::vec2 p(e.tfinger.x * drawableWidth_,
                        static_cast<float>(drawableHeight_ - 1) - e.tfinger.y * drawableHeight_);
            // Only a touch-down may open a finger; moves and releases of one that cancelAll()
            // dropped end here.
            int finger = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                InputFeed::fingerDown(finger, p);
            } else if (e.type == SDL_FINGERMOTION) {
                InputFeed::fingerMove(finger, p);
            } else {
                InputFeed::fingerUp(finger, p);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key makes SDL send further key-downs; only the real press counts.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    InputFeed::key(Key::Escape, down);
                    break;
                case SDLK_SPACE:
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    InputFeed::button("Play", down);
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SIZE_CHANGED is sent for changes made by the program as well as by the user,
                // unlike RESIZED.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return SdlEventResult::Resized;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return SdlEventResult::FocusLost;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return SdlEventResult::FocusGained;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            return SdlEventResult::FocusLost;
        case SDL_APP_DIDENTERFOREGROUND:
            return SdlEventResult::FocusGained;
        default:
            break;
    }
    return SdlEventResult::None;
}

}  // namespace engine
