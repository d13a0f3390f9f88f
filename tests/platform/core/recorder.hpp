/*
 * Records the engine's hook calls so that tests can check which ran and in what order. Each
 * Recorder appends to one shared journal, which count and indexOf then search for exact lines.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace core_tests {

// Every hook call, in order, as "<tag>.<hook>".
inline std::vector<std::string>& journal() {
    // A static in an inline function is one object for the whole program, so lines stay from test
    // to test until someone clears them.
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    std::string tag = "r";
    int order = 0;
    int executionOrder() const override { return order; }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onGUI() override { note("gui"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

private:
    // The tag is read at the time of the call, so hooks that run before a test sets it are
    // recorded under "r".
    void note(const char* hook) { journal().push_back(tag + "." + hook); }
};

inline int count(const std::string& line) {
    int n = 0;
    for (const auto& l : journal())
        n += l == line;
    return n;
}

inline int indexOf(const std::string& line) {
    for (std::size_t i = 0; i < journal().size(); ++i)
        if (journal()[i] == line) return static_cast<int>(i);
    // -1 is smaller than any real index: when comparing positions, check first that the line is
    // there.
    return -1;
}

}  // namespace core_tests
