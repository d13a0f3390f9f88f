/*
 * Turns the spin forces of TennisScript into a gravity value for the flight formulas, reading the
 * ball's mass and the flight type afresh on each call.
 */
#include "flight/effective_gravity.hpp"

#include "flight/physics_calculate.hpp"
#include "match/game_control.hpp"

namespace effective_gravity {

float ballMass() {
    // The body keeps its mass positive and finite.
    const engine::Rigidbody* ball = GameControl::Tennis.get();
    return ball != nullptr ? ball->mass() : 1.0f;
}

float topspin() {
    // A downward force has a negative y, so subtracting it raises the result: -2 on mass 1 gives
    // 11.8.
    return PhysicsCalculate::g - TennisScript::topspinAddforce.y / ballMass();
}

float slice() {
    return PhysicsCalculate::g - TennisScript::backspinAddforce.y / ballMass();
}

float ofCurrentFlight(bool topspinCounts, bool sliceCounts) {
    using Fly = TennisScript::TennisFlyPattern;
    const Fly pattern = TennisScript::currentTennisFlyPattern;
    if (topspinCounts && pattern == Fly::HIT_TOPSPIN) return topspin();
    if (sliceCounts && pattern == Fly::HIT_BACKSPIN) return slice();
    // Flat flights end here, and so do spins the caller has masked out.
    return PhysicsCalculate::g;
}

}  // namespace effective_gravity
