#pragma once

#include "platform/core/component.hpp"

// Scales a static screen image, laid out for the 800 x 480 reference, to the device once when
// its object wakes.
class GUITestureScale final : public engine::Component {
public:
    void awake() override;

private:
    bool scaled_ = false;
};
