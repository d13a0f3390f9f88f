#include "match/calculate_frame_radio.hpp"

#include <sstream>

#include "platform/core/time.hpp"
#include "platform/screen/gui.hpp"

void CalculateFrameRadio::start() {
    timeLeft = updateInterval;
}

void CalculateFrameRadio::update() {
    ++tempFrames;
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft > 0) return;
    // An interval of 0 or less would divide by nothing; the count then just restarts.
    frames = updateInterval > 0 ? static_cast<float>(tempFrames) / updateInterval : 0;
    tempFrames = 0;
    timeLeft = updateInterval;
}

void CalculateFrameRadio::onGUI() {
    std::ostringstream text;
    text << frames;
    engine::Gui::label({0, 0, 100, 100}, text.str());
}
