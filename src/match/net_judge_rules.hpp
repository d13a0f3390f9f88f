#pragma once

#include "match/game_control.hpp"
#include "match/game_state.hpp"

// What the two net faces judge alike.
namespace net_judge_rules {

// A ball off the tape rises no faster than this, m/s.
inline constexpr float kLargestRise = 4;
// Slower than this in depth the ball no longer goes on; in depth and height, it is stuck.
inline constexpr float kStillSpeed = 0.1f;
// A stuck ball is pushed back to the hitter's half at this speed.
inline constexpr float kPushBackSpeed = 5;

// From the bounce that decides it the point is over, even before the state machine has
// stopped the rally.
inline bool pointOver() {
    return GameControl::gameOver || GameState::currentGameState == GameState::gameState::GAME_OVER;
}

}  // namespace net_judge_rules
