#pragma once

#include "platform/core/component.hpp"

// A frame-rate readout in the screen's top-left corner: frames per second over each interval of
// game time.
class CalculateFrameRadio : public engine::Component {
public:
    float updateInterval = 0.5f;
    // The last reading.
    float frames = 0;
    int tempFrames = 0;
    float timeLeft = 0;

    void start() override;
    void update() override;
    void onGUI() override;
};
