#pragma once

#include <glm/vec2.hpp>

#include "platform/input/input.hpp"

// The press tracking that both screen buttons share: the first touch (or the second, for a
// button that allows two while two are down) and then mouse button 0. A press that began inside
// gives the pressed state while the pointer stays inside; its release inside sets the click
// flag. The button supplies its state names, its inside test and its state change.
namespace button_input {

template <class Button, class State>
void handleTouch(Button& button, const engine::Touch& touch, State normal, State pressed) {
    const glm::vec2 p = touch.position;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (button.isInside(p)) {
                button.changeState(pressed);
                button.isTouchEnter = true;
            }
            break;
        case engine::TouchPhase::Moved:
            button.changeState(button.isTouchEnter && button.isInside(p) ? pressed : normal);
            break;
        case engine::TouchPhase::Stationary:
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (button.isTouchEnter && button.isInside(p)) button.isClicked = true;
            button.changeState(normal);
            button.isTouchEnter = false;
            break;
    }
}

template <class Button, class State>
void handleMouse(Button& button, State normal, State pressed) {
    const glm::vec2 p = engine::Input::mousePosition();
    if (engine::Input::getMouseButtonDown(0) && button.isInside(p)) {
        button.changeState(pressed);
        button.isTouchEnter = true;
    }
    if (engine::Input::getMouseButton(0))
        button.changeState(button.isTouchEnter && button.isInside(p) ? pressed : normal);
    if (engine::Input::getMouseButtonUp(0)) {
        if (button.isTouchEnter && button.isInside(p)) button.isClicked = true;
        button.changeState(normal);
        button.isTouchEnter = false;
    }
}

// One frame of input for a button that is not disabled.
template <class Button, class State>
void handleFrame(Button& button, State normal, State pressed) {
    const int touches = engine::Input::touchCount();
    if (touches == 1)
        handleTouch(button, engine::Input::getTouch(0), normal, pressed);
    else if (touches == 2 && button.isTwoTouch)
        handleTouch(button, engine::Input::getTouch(1), normal, pressed);
    handleMouse(button, normal, pressed);
}

}  // namespace button_input
