#include <cmath>

#include "flight/physics_calculate.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "players/player_move.hpp"

namespace {

// The player stands this far behind the point where his run ends when he meets the ball.
constexpr float kContactBehindDestination = 0.3f;
// How far before that point the ball is, metres, where each rating band ends: the late side
// falls from 1 to 0, the best band stays at 0, the early side falls from 0 to -1.
constexpr float kLateSideEnd = 3.5f;
constexpr float kBestEnd = 4.5f;
constexpr float kEarlySideEnd = 9.5f;

float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

void PhysicsCalculate::SetPlayerBestHitTimeRadio() {
    float z = 0;
    if (const engine::Rigidbody* ball = GameControl::Tennis.get())
        z = finiteOrZero(ball->position().z);
    // The player defends the high-z end: the coming ball's depth grows towards him.
    const float b = finiteOrZero(PlayerMove::PlayerRunToDestination.z) + kContactBehindDestination;

    float ratio = -1;
    if (z > b)
        ratio = 1;
    else if (z > b - kLateSideEnd)
        ratio = 1 - (b - z) / kLateSideEnd;
    else if (z > b - kBestEnd)
        ratio = 0;
    else if (z > b - kEarlySideEnd)
        ratio = -(b - kBestEnd - z) / (kEarlySideEnd - kBestEnd);
    GameLogic::bestHitTime = ratio;
}
