#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};       // pixels from the bottom-left corner
    glm::vec2 deltaPosition{0};  // movement since the previous frame
    float deltaTime = 0;
};

enum class Key { Escape };

// The input of the current frame, as snapshot at its start.
class Input {
public:
    static int touchCount();
    // The touches in the order their fingers went down; index 0 is the first touch.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);

    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);

    // Takes the events fed since the last snapshot; the engine calls it at the frame's start.
    static void snapshot(float frameDelta);
    static void reset();
};

// Where input events come from: the window backend, or a test that injects them frame by frame.
// Events fed between two snapshots all count for the next frame; a finger that goes down and up
// before one snapshot is seen as began in one frame and ended in the next, and one that goes up
// and down again as ended, then began. Keys and buttons change at most once a frame likewise.
class InputFeed {
public:
    static void fingerDown(int fingerId, glm::vec2 position);
    static void fingerMove(int fingerId, glm::vec2 position);
    static void fingerUp(int fingerId, glm::vec2 position);
    static void fingerCancel(int fingerId);
    static void mouseButton(int button, bool down);
    static void mouseMove(glm::vec2 position);
    static void key(Key key, bool down);
    static void button(std::string_view name, bool down);
};

}  // namespace engine
