#pragma once

#include "platform/animation/animation_clip.hpp"

namespace engine {

// Where a state's time may lie under its wrap mode: [0, length] for once and clamp-forever,
// [0, length) for loop, [0, 2 × length) for ping-pong (there and back); 0 for a clip of no
// length or a time that is not a number.
float wrapClipTime(float time, float length, WrapMode wrap);

// The moment of the clip that a state's (wrapped) time shows.
float clipSampleTime(float time, float length, WrapMode wrap);

// Whether a once state has reached the end it plays towards: the clip's end, or its start when
// the speed is negative.
bool onceClipEnded(float time, float speed, float length);

// A state starts from the end of its clip when it plays backwards.
float clipStartTime(float speed, float length);

}  // namespace engine
