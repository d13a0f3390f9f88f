#include <cmath>

#include "flight/effective_gravity.hpp"
#include "flight/physics_calculate.hpp"
#include "flight/usable_result.hpp"

namespace {

// Which end the shot flies towards: the player hits towards low z, the opponent towards high z.
enum class Towards { LowZ, HighZ };

// The launch velocity from the first point that flies the parabola through all three, under the
// gravity of a flat flight or of a slice (topspin only dips the ball past the net, so it keeps
// 9.8 here).
glm::vec3 launchThroughThreePoints(const glm::vec3& ball, const glm::vec3& net,
                                   const glm::vec3& landing, Towards towards) {
    const float gravity =
        effective_gravity::ofCurrentFlight(/*topspinCounts=*/false, /*sliceCounts=*/true);
    if (!usable_result::pullsDown(gravity)) return glm::vec3(0);
    const PhysicsCalculate::ParabolaEquationPara curve =
        PhysicsCalculate::CalculateParabolaEquation(ball, net, landing);
    // Only a curve that opens downward is a flight.
    if (!(curve.a < 0)) return glm::vec3(0);
    const float apexHeight = (4 * curve.a * curve.c - curve.b * curve.b) / (4 * curve.a);
    const float apexDepth = -curve.b / (2 * curve.a);
    if (ball.y > apexHeight) return glm::vec3(0);

    const bool lowZ = towards == Towards::LowZ;
    float rise = 0;
    if (!usable_result::realRoot(2 * (apexHeight - ball.y) / gravity, rise)) return glm::vec3(0);
    glm::vec3 v(0);
    if (rise != 0) {
        const float towardsApex = std::abs(apexDepth - ball.z) / rise;
        v.z = lowZ ? -towardsApex : towardsApex;
        const bool apexAhead = lowZ ? apexDepth < ball.z : apexDepth > ball.z;
        v.y = apexAhead ? gravity * rise : -gravity * rise;
    } else {
        // The ball is at the apex: it falls from here to the net point.
        const float drop =
            lowZ ? 2 * (ball.y - net.y) / gravity : std::abs(2 * (net.y - ball.y) / gravity);
        float fall = 0;
        if (!usable_result::realRoot(drop, fall) || fall == 0) return glm::vec3(0);
        v.z = (net.z - ball.z) / fall;
    }
    if (v.z == 0) return glm::vec3(0);
    // Sideways the ball covers its distance in the whole flight to the landing point.
    const float flightTime = std::abs((ball.z - landing.z) / v.z);
    if (!(flightTime > 0)) return glm::vec3(0);
    v.x = (landing.x - ball.x) / flightTime;
    return usable_result::orZero(v);
}

}  // namespace

PhysicsCalculate::ParabolaEquationPara PhysicsCalculate::CalculateParabolaEquation(
    const glm::vec3& first, const glm::vec3& second, const glm::vec3& third) {
    const float z1 = first.z, y1 = first.y;
    const float z2 = second.z, y2 = second.y;
    const float z3 = third.z, y3 = third.y;
    // Cramer's rule on the three equations y = a·z² + b·z + c.
    const float d =
        z1 * z1 * z2 + z2 * z2 * z3 + z3 * z3 * z1 - z3 * z3 * z2 - z2 * z2 * z1 - z1 * z1 * z3;
    if (d == 0) return {0, 0, 0};
    const float a = (y1 * z2 + y2 * z3 + y3 * z1 - y3 * z2 - y2 * z1 - y1 * z3) / d;
    const float b =
        (z1 * z1 * y2 + z2 * z2 * y3 + z3 * z3 * y1 - z3 * z3 * y2 - z2 * z2 * y1 - z1 * z1 * y3) /
        d;
    const float c = (z1 * z1 * z2 * y3 + z2 * z2 * z3 * y1 + z3 * z3 * z1 * y2 - z3 * z3 * z2 * y1 -
                     z2 * z2 * z1 * y3 - z1 * z1 * z3 * y2) /
                    d;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return {0, 0, 0};
    return {a, b, c};
}

glm::vec3 PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(
    const glm::vec3& tennisPosition, const glm::vec3& passNetPosition,
    const glm::vec3& destination) {
    return launchThroughThreePoints(tennisPosition, passNetPosition, destination, Towards::LowZ);
}

glm::vec3 PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(
    const glm::vec3& tennisPosition, const glm::vec3& passNetPosition,
    const glm::vec3& destination) {
    return launchThroughThreePoints(tennisPosition, passNetPosition, destination, Towards::HighZ);
}
