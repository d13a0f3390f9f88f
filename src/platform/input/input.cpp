/*
 * Turns raw input events into one steady picture per frame. InputFeed queues finger and switch
 * events; Input::snapshot applies them to the stored fingers and switches and rebuilds the touch
 * list, and the queries read that result until the next snapshot. Events that would hide a state
 * change are put off to the following frame, ahead of anything newer. The mouse position skips the
 * queue and changes at once. All of it lives in one static state without a lock, so feeding and
 * reading belong on one thread.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <map>

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel };

struct FingerEvent {
    EventKind kind;
    int id;
    glm::vec2 position;
};

struct Finger {
    int id;
    glm::vec2 position{0};
    glm::vec2 lastPosition{0};
    TouchPhase phase = TouchPhase::Began;
    // An ended or cancelled finger stays in the list for the frame that reports it and is removed
    // by the next snapshot.
    bool ended = false;
    bool cancelled = false;
};

// A switch (key, mouse button or named button): its state, and what happened this frame.
struct Switch {
    bool down = false;
    bool pressed = false;
    bool released = false;
};

struct SwitchEvent {
    bool down;
};

struct State {
    std::vector<FingerEvent> fingerEvents;
    std::vector<FingerEvent> deferredFingerEvents;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    glm::vec2 mouse{0};
    std::map<std::string, Switch, std::less<>> switches;
    std::map<std::string, std::vector<SwitchEvent>, std::less<>> switchEvents;
    std::map<std::string, std::vector<SwitchEvent>, std::less<>> deferredSwitchEvents;
};

State& state() {
    static State s;
    return s;
}

// The prefixes keep keys, mouse buttons and named buttons apart in the one map of switches, so a
// button named "0" does not clash with mouse button 0.
std::string keyName(Key key) {
    switch (key) {
        case Key::Escape:
            return "key:Escape";
    }
    return "key:?";
}

std::string mouseName(int button) {
    return "mouse:" + std::to_string(button);
}
std::string buttonName(std::string_view name) {
    return "button:" + std::string(name);
}

// Looks the name up without inserting it; a switch that never had an event reads as up.
Switch switchState(const std::string& name) {
    auto& switches = state().switches;
    auto it = switches.find(name);
    return it == switches.end() ? Switch{} : it->second;
}

void feedSwitch(const std::string& name, bool down) {
    state().switchEvents[name].push_back({down});
}

void snapshotFingers() {
    State& s = state();
    // Must come before the events are applied: a deferred Down for the same id would otherwise
    // find the ended finger and be put off again every frame.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended || f.cancelled; });
    for (Finger& f : s.fingers)
        f.lastPosition = f.position;

    std::vector<FingerEvent> events;
    // The swap empties the deferred list so the loop below can refill it, and puts the older
    // events before the new ones.
    events.swap(s.deferredFingerEvents);
    events.insert(events.end(), s.fingerEvents.begin(), s.fingerEvents.end());
    s.fingerEvents.clear();

    // Ids that went down in this snapshot. For example, Down at (10, 10), Move to (14, 10) and Up
    // in one frame give Began at (14, 10) with no delta; the Up waits and gives Ended in the next
    // frame.
    std::vector<int> began;
    // Once one of a finger's events waits for the next frame, the later ones wait behind it.
    auto deferred = [&](int id) {
        return std::any_of(s.deferredFingerEvents.begin(), s.deferredFingerEvents.end(),
                           [&](const FingerEvent& d) { return d.id == id; });
    };
    for (const FingerEvent& e : events) {
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(),
                               [&](const Finger& f) { return f.id == e.id; });
        bool isNew = std::find(began.begin(), began.end(), e.id) != began.end();
        switch (e.kind) {
            case EventKind::Down:
                if (it == s.fingers.end()) {
                    s.fingers.push_back({e.id, e.position, e.position});
                    began.push_back(e.id);
                } else if (it->ended || it->cancelled || deferred(e.id)) {
                    // The same finger (the mouse) is down again: its end shows first.
                    s.deferredFingerEvents.push_back(e);
                } else {
                    // A second Down for a finger already down counts as a move and does not begin
                    // a new touch.
                    it->position = e.position;
                }
                break;
            case EventKind::Move:
                // Moves of a finger that is not down are ignored, and so are its Up and Cancel
                // below.
                if (it == s.fingers.end()) break;
                if (it->ended || it->cancelled || deferred(e.id))
                    s.deferredFingerEvents.push_back(e);
                else
                    it->position = e.position;
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (it == s.fingers.end()) break;
                // A finger that went down since the last frame shows its beginning first.
                if (isNew || deferred(e.id)) {
                    s.deferredFingerEvents.push_back(e);
                    break;
                }
                it->position = e.position;
                (e.kind == EventKind::Up ? it->ended : it->cancelled) = true;
                break;
        }
    }

    // Rebuilt from the fingers, which are kept in the order they went down. Began is tested first,
    // and an end outranks movement, so a finger that moved and lifted reports Ended with its last
    // delta.
    s.touches.clear();
    for (Finger& f : s.fingers) {
        bool isNew = std::find(began.begin(), began.end(), f.id) != began.end();
        if (isNew)
            f.phase = TouchPhase::Began;
        else if (f.ended)
            f.phase = TouchPhase::Ended;
        else if (f.cancelled)
            f.phase = TouchPhase::Cancelled;
        else if (f.position != f.lastPosition)
            f.phase = TouchPhase::Moved;
        else
            f.phase = TouchPhase::Stationary;
        Touch t;
        t.fingerId = f.id;
        t.phase = f.phase;
        t.position = f.position;
        t.deltaPosition = isNew ? glm::vec2(0) : f.position - f.lastPosition;
        s.touches.push_back(t);
    }
}

void snapshotSwitches() {
    State& s = state();
    for (auto& [name, sw] : s.switches)
        sw.pressed = sw.released = false;
    // Deferred events go in first and this frame's are appended per name, which keeps each
    // switch's events in the order they were fed.
    auto events = std::move(s.deferredSwitchEvents);
    s.deferredSwitchEvents.clear();
    for (auto& [name, list] : s.switchEvents) {
        auto& target = events[name];
        target.insert(target.end(), list.begin(), list.end());
    }
    s.switchEvents.clear();
    for (auto& [name, list] : events) {
        Switch& sw = s.switches[name];
        for (std::size_t i = 0; i < list.size(); ++i) {
            bool down = list[i].down;
            // A repeat of the current state, such as a second down for a held key, is no change
            // and raises no pressed flag.
            if (down == sw.down) continue;
            // One change a frame: a press and release within one frame (or a release and a new
            // press) are seen in two frames.
            if (sw.pressed || sw.released) {
                // Keeps this event and all after it. From up, the events down, up, down show
                // pressed now, released in the next frame and pressed again in the third.
                s.deferredSwitchEvents[name].assign(list.begin() + static_cast<long>(i),
                                                    list.end());
                break;
            }
            sw.down = down;
            (down ? sw.pressed : sw.released) = true;
        }
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::getTouch(int index) {
    const auto& touches = state().touches;
    // A bad index gives a default Touch, whose phase is Began and finger id 0, so check touchCount
    // before trusting the result.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

bool Input::getMouseButton(int button) {
    return switchState(mouseName(button)).down;
}
bool Input::getMouseButtonDown(int button) {
    return switchState(mouseName(button)).pressed;
}
bool Input::getMouseButtonUp(int button) {
    return switchState(mouseName(button)).released;
}
glm::vec2 Input::mousePosition() {
    return state().mouse;
}

bool Input::getKey(Key key) {
    return switchState(keyName(key)).down;
}
bool Input::getKeyDown(Key key) {
    return switchState(keyName(key)).pressed;
}
bool Input::getKeyUp(Key key) {
    return switchState(keyName(key)).released;
}

bool Input::getButton(std::string_view name) {
    return switchState(buttonName(name)).down;
}
bool Input::getButtonDown(std::string_view name) {
    return switchState(buttonName(name)).pressed;
}
bool Input::getButtonUp(std::string_view name) {
    return switchState(buttonName(name)).released;
}

void Input::snapshot(float frameDelta) {
    snapshotFingers();
    // The touches have just been rebuilt with a zero deltaTime, so this has to follow
    // snapshotFingers.
    for (Touch& t : state().touches)
        t.deltaTime = frameDelta;
    snapshotSwitches();
}

// Also forgets held switches, queued events and deferred ones, so nothing fed earlier shows up in
// a later frame.
void Input::reset() {
    state() = State{};
}

void InputFeed::fingerDown(int id, glm::vec2 p) {
    state().fingerEvents.push_back({EventKind::Down, id, p});
}
void InputFeed::fingerMove(int id, glm::vec2 p) {
    state().fingerEvents.push_back({EventKind::Move, id, p});
}
void InputFeed::fingerUp(int id, glm::vec2 p) {
    state().fingerEvents.push_back({EventKind::Up, id, p});
}
// A cancel comes without a position, so it takes the one the finger had at the last snapshot.
void InputFeed::fingerCancel(int id) {
    auto& s = state();
    glm::vec2 p{0};
    for (const Finger& f : s.fingers)
        if (f.id == id) p = f.position;
    s.fingerEvents.push_back({EventKind::Cancel, id, p});
}
void InputFeed::mouseButton(int button, bool down) {
    feedSwitch(mouseName(button), down);
}
void InputFeed::mouseMove(glm::vec2 p) {
    state().mouse = p;
}
void InputFeed::key(Key key, bool down) {
    feedSwitch(keyName(key), down);
}
void InputFeed::button(std::string_view name, bool down) {
    feedSwitch(buttonName(name), down);
}

}  // namespace engine
