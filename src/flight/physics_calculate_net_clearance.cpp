#include <algorithm>
#include <cmath>

#include "flight/effective_gravity.hpp"
#include "flight/physics_calculate.hpp"
#include "flight/usable_result.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "players/ai_player_difficulty.hpp"

namespace {

using Fly = TennisScript::TennisFlyPattern;

constexpr float kNetZ = TennisSpace::middleMiddle.z;
// A slice always crosses between these heights above its lowest one.
constexpr float kSliceLowAbove = 0.1f;
constexpr float kSliceHighAbove = 0.2f;
// The opponent re-aims only through a crossing no further than this below its natural one.
constexpr float kOpponentReaimBelowNatural = 0.1f;
// Nearer in depth than this, the opponent aims its crossing straight over the landing point.
constexpr float kOpponentSameDepth = 0.1f;
// Stage beyond which, and the factor with which, the opponent crosses highest.
constexpr int kOpponentTopStage = 10;
constexpr int kOpponentTopFactor = 9;

bool isSlice() {
    return TennisScript::currentTennisFlyPattern == Fly::HIT_BACKSPIN;
}

// Where the straight line from the ball to its landing point meets the net plane, sideways.
bool netCrossingX(const glm::vec3& ball, const glm::vec3& landing, float& x) {
    if (landing.z == ball.z) return false;
    x = landing.x - (landing.x - ball.x) * (landing.z - kNetZ) / (landing.z - ball.z);
    return std::isfinite(x);
}

// The height at which the solved flight itself crosses the net plane.
bool naturalNetHeight(const glm::vec3& ball, const glm::vec3& velocity, float& height) {
    const float gravity =
        effective_gravity::ofCurrentFlight(/*topspinCounts=*/false, /*sliceCounts=*/true);
    if (velocity.z == 0 || !usable_result::pullsDown(gravity)) return false;
    const float t = std::abs((kNetZ - ball.z) / velocity.z);
    height = ball.y + velocity.y * t - gravity * t * t / 2;
    return std::isfinite(height);
}

}  // namespace

float PhysicsCalculate::GetPassNetLowestHigh(float passNetX,
                                             TennisScript::TennisFlyPattern pattern) {
    const TennisSpace::bestHitHigh& heights = TennisSpace::bestHitTimePassNetHigh;
    float base = heights.zhengpaiHigh;
    if (pattern == Fly::HIT_TOPSPIN) base = heights.topspinHigh;
    if (pattern == Fly::HIT_BACKSPIN) base = heights.backspinHigh;
    // The net rises from its centre to the posts over a fixed distance, then stays at post height.
    const float centre = TennisSpace::middleMiddle.x;
    const float span = TennisSpace::lengthBetweenHighAndLow;
    const float rise = TennisSpace::netHighest - TennisSpace::netHighLowest;
    if (passNetX >= centre - span && passNetX <= centre + span)
        return base + std::abs(passNetX - centre) * rise / span;
    return base + rise;
}

glm::vec3 PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(float bestHitTime,
                                                              const glm::vec3& tennisPosition,
                                                              const glm::vec3& destination,
                                                              const glm::vec3& velocity) {
    const glm::vec3& ball = tennisPosition;
    float netX = 0;
    float highest = 0;
    if (!netCrossingX(ball, destination, netX) || !naturalNetHeight(ball, velocity, highest))
        return glm::vec3(0);
    float lowest = GetPassNetLowestHigh(netX, TennisScript::currentTennisFlyPattern);
    // Only a volley may lift a flight that already passes below the lowest height.
    if (lowest >= highest && TennisScript::playerCurrentHitMethod !=
                                 TennisScript::playerHitMethod::PLAYER_HIT_METHOD_VOLLEY)
        lowest = highest;
    if (isSlice()) {
        highest = lowest + kSliceHighAbove;
        lowest += kSliceLowAbove;
    }
    const float weight = std::abs(bestHitTime) <= bestHitTimeSeperate
                             ? bestHitTime
                             : 1 - std::abs(AIPlayerDifficulty::playerAddForce);
    const float height = lowest + std::abs((highest - lowest) * weight);
    return GetPlayerVelocityPassNetPositionAndReachDestination(ball, {netX, height, kNetZ},
                                                               destination);
}

glm::vec3 PhysicsCalculate::AIplayerDecideThePastNetHigh(const glm::vec3& tennisPosition,
                                                         const glm::vec3& destination,
                                                         const glm::vec3& velocity) {
    return AIplayerDecideThePastNetHigh(tennisPosition, destination, velocity,
                                        AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity());
}

glm::vec3 PhysicsCalculate::AIplayerDecideThePastNetHigh(const glm::vec3& tennisPosition,
                                                         const glm::vec3& destination,
                                                         const glm::vec3& velocity, int stage) {
    const glm::vec3& ball = tennisPosition;
    float netX = destination.x;
    if (std::abs(destination.z - ball.z) >= kOpponentSameDepth &&
        !netCrossingX(ball, destination, netX))
        return glm::vec3(0);
    float highest = 0;
    if (!naturalNetHeight(ball, velocity, highest)) return glm::vec3(0);
    float lowest = GetPassNetLowestHigh(netX, TennisScript::currentTennisFlyPattern);
    if (lowest >= highest && !isSlice() &&
        TennisScript::AIplayerCurrentHitMethod !=
            TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_VOLLEY)
        lowest = highest;

    // Returning a serve plays a stage above the drawn one, a rally shot a stage below.
    using State = TennisState::state;
    const bool returnsServe = TennisState::currentState == State::TENNIS_STATE_PLAYER_HAS_SERVE ||
                              TennisState::lastCurrentState == State::TENNIS_STATE_PLAYER_HAS_SERVE;
    // Beyond these bounds every stage gives the same factor; the bounds keep the sum in range.
    const int drawn = std::clamp(stage, -1, kOpponentTopStage);
    const int s = returnsServe ? drawn + 1 : drawn - 1;
    const int factor = s >= kOpponentTopStage || isSlice() ? kOpponentTopFactor : std::max(s, 0);
    const float height = lowest + std::abs((highest - lowest) * static_cast<float>(factor) / 10);
    if (height < highest - kOpponentReaimBelowNatural) return glm::vec3(0);
    return GetAIPlayerVelocityPassNetPositionAndReachDestination(ball, {netX, height, kNetZ},
                                                                 destination);
}
