/*
 * Pure functions that fit a running time to a clip's length and wrap mode. A state stores what
 * wrapClipTime returns, and clipSampleTime folds that value into the clip for reading.
 */
#include "platform/animation/clip_time.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// fmod keeps the sign of the time, so -0.5 with a period of 2 stays -0.5 and is lifted to 1.5.
float repeat(float time, float period) {
    if (!std::isfinite(time)) return 0;
    float r = std::fmod(time, period);
    if (r < 0) r += period;
    // Adding the period to a tiny negative remainder can round up to the period itself.
    return r >= period ? 0.0f : r;
}

}  // namespace

float wrapClipTime(float time, float length, WrapMode wrap) {
    if (!(length > 0) || std::isnan(time)) return 0;
    switch (wrap) {
        case WrapMode::Loop:
            return repeat(time, length);
        case WrapMode::PingPong:
            return repeat(time, 2 * length);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length);
}

float clipSampleTime(float time, float length, WrapMode wrap) {
    if (!(length > 0) || std::isnan(time)) return 0;
    // The way back mirrors the way there: at time 3 a clip of 2 seconds shows its moment 1.
    if (wrap == WrapMode::PingPong && time > length) time = 2 * length - time;
    return std::clamp(time, 0.0f, length);
}

bool onceClipEnded(float time, float speed, float length) {
    // The negated comparisons make a once clip of length 0 end at its first step. Speed 0 counts
    // as forwards.
    return speed < 0 ? !(time > 0) : !(time < length);
}

float clipStartTime(float speed, float length) {
    return speed < 0 && length > 0 ? length : 0;
}

}  // namespace engine
