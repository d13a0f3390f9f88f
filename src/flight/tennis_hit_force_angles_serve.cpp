#include <cmath>

#include "flight/tennis_hit_force.hpp"
#include "match/game_logic.hpp"
#include "match/tennis_space.hpp"

namespace {

constexpr float kGravity = 9.8f;
// A toss struck this little below its apex counts as struck at the apex.
constexpr float kFlatApexTolerance = 0.0045f;
constexpr float kSliceApexTolerance = 0.05f;

struct ServeStrike {
    float angle;
    float timing;  // -1 early, 0 best, 1 late
};

float apexOf(float y, float vy) {
    return y + vy * vy / (2 * kGravity);
}

// Away from the apex a rising toss is struck early and a falling one late.
float offApexTiming(float vy) {
    return vy > 0 ? -1.0f : 1.0f;
}

// Between the lowest full serve height and the apex: the nearer the apex, the better the timing.
ServeStrike towardsApex(float y, float vy, float apex, float lowest, float angleAtLowest,
                        float angleSpan) {
    const float r = (y - lowest) / (apex - lowest);
    return {angleAtLowest + angleSpan * r, vy < 0 ? 1 - r : r - 1};
}

ServeStrike flatServe(float y, float vy) {
    const auto& high = TennisSpace::game_hit_fail_high;
    const float netLowest = high.serveHitNetLowestHigh;
    const float fullLowest = TennisHitForce::lowestHitHifh;
    const float lowest = high.serveLowestHigh;
    if (!std::isfinite(y) || !std::isfinite(vy) || y < netLowest) return {0, offApexTiming(vy)};
    if (y < fullLowest) return {90, offApexTiming(vy)};
    if (y < lowest) return {80 + 2 * (y - fullLowest) / (lowest - fullLowest), 1};

    const float apex = apexOf(y, vy);
    if (y >= apex - kFlatApexTolerance) return {TennisHitForce::serveBestAngle, 0};
    return towardsApex(y, vy, apex, lowest, 89, 8);
}

ServeStrike sliceServe(float y, float vy) {
    const auto& high = TennisSpace::game_hit_fail_high;
    const float netLowest = high.serveHitNetLowestHigh;
    const float lowest = high.serveLowestHigh;
    if (!std::isfinite(y) || !std::isfinite(vy) || y < netLowest) return {0, offApexTiming(vy)};
    if (y > netLowest && y < lowest) return {91, offApexTiming(vy)};

    const float apex = apexOf(y, vy);
    if (y >= apex - kSliceApexTolerance) return {95, 0};
    // Only a toss struck at exactly the lowest height gets here from below the full serve
    // height; when its apex is that height too, there is no ramp to read.
    if (apex == lowest) return {0, offApexTiming(vy)};
    return towardsApex(y, vy, apex, lowest, 88, 6);
}

// Writes the timing and gives the angle; a strike that is not a number is no hit.
float settle(ServeStrike strike, float vy) {
    if (!std::isfinite(strike.angle) || !std::isfinite(strike.timing)) {
        strike = {0, offApexTiming(vy)};
    }
    GameLogic::bestHitTime = strike.timing;
    return strike.angle;
}

}  // namespace

float TennisHitForce::ServeZhengpaiSetAngle(const glm::vec3& tennisPosition,
                                            const glm::vec3& tennisVelocity) {
    return settle(flatServe(tennisPosition.y, tennisVelocity.y), tennisVelocity.y);
}

float TennisHitForce::ServeBackspinSetAngle(const glm::vec3& tennisPosition,
                                            const glm::vec3& tennisVelocity) {
    return settle(sliceServe(tennisPosition.y, tennisVelocity.y), tennisVelocity.y);
}
