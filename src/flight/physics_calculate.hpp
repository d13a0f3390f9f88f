#pragma once

// The flight maths. Until the flight prediction is built it holds the ground's bounciness, which
// the court set-up takes from the ground plane's material for the bounce predictions.
class PhysicsCalculate {
public:
    static inline float groundMaterialBounce = 0;
};
