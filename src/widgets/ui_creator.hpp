#pragma once

#include <string_view>

#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// The screen loader that every creator component holds: makes a screen from its template under
// a parent, and destroys it again with the resources it used.
class UICreator {
public:
    // The screen made last.
    engine::Ref<engine::GameObject> ojUI;

    // The new screen, or null (with a warning) when the template is missing or yields nothing.
    engine::GameObject* createUI(engine::GameObject* parent, std::string_view path);
    engine::GameObject* createUI(engine::Transform& parent, std::string_view path) {
        return createUI(&parent.gameObject(), path);
    }
    void desdroyUI();

    // Hiding a screen always destroys it: reads true whatever was written.
    bool willDestroy() const { return true; }
    void willDestroy(bool) {}
};
