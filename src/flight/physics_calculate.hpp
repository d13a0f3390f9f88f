#pragma once

#include <glm/vec3.hpp>

#include "match/tennis_script.hpp"

// Closed-form ball flight in the world frame: no drag, gravity 9.8, spin taken as a change of
// the effective gravity. Nothing here moves the ball; the engine flies it. A vector that cannot
// be had (no real flight time, a zero speed or depth to divide by) comes back as the zero
// vector, which the callers read as "no usable result": no landing, no re-aim.
class PhysicsCalculate {
public:
    PhysicsCalculate() = default;

    static constexpr float g = 9.8f;
    static constexpr float gravityAcceleration = -9.8f;
    // Where the player model meets the ball in its groundstrokes; no flight formula uses them.
    static constexpr float rightHandTheDistanceBetweenFrontFootAndTennis = 0.6f;
    static constexpr float leftSingleHandBestHitHigh = 1.1f;
    static constexpr float leftSingleHandTheDistanceBetweenFrontFootAndTennis = 0.7f;
    static constexpr float leftDoubleHandBestHitHigh = 1.1f;
    static constexpr float leftDoubleHandTheDistanceBetweenFrontFootAndTennis = 0.6f;

    // Bounciness of the ball's and of the court's collider materials: the ball's initialisation
    // and the court set-up copy them here for the bounce predictions.
    static inline float tennisMaterialBounce = 1;
    static inline float groundMaterialBounce = 0;
    // Half-width of the good-timing window around 0 of the release rating.
    static inline float bestHitTimeSeperate = 0.1f;

    // The curve y = a·z² + b·z + c in the vertical plane of a shot, z being the world depth.
    struct ParabolaEquationPara {
        float a = 0;
        float b = 0;
        float c = 0;
        ParabolaEquationPara() = default;
        ParabolaEquationPara(float a, float b, float c) : a(a), b(b), c(c) {}
    };

    // Where the ball comes down to height 0, spin changing the gravity for the whole flight.
    static glm::vec3 PredictTennisLandPosition(const glm::vec3& tennisPosition,
                                               const glm::vec3& tennisVelocity);
    // Turns a vector by `angle` degrees in coordinate plane 1 (about x), 2 (about y) or 3 (about
    // z); any other plane gives the zero vector.
    static glm::vec3 turnVector3WithTheAngle(const glm::vec3& vector, float angle, int plane);
    // The velocity just after a bounce: the vertical part reversed and scaled by the mean of the
    // two bouncinesses; the judges brake the rest.
    static glm::vec3 GetTennisAndGroundBounceVelocity(const glm::vec3& velocity);
    // Plain ballistic position after `time`, spin ignored.
    static glm::vec3 GetThePositionWithTimeAndVelocity(const glm::vec3& velocity,
                                                       const glm::vec3& position, float time);
    // Rates the player's release from the ball's depth against his run destination into
    // GameLogic::bestHitTime: -1 early, 0 best, 1 late.
    static void SetPlayerBestHitTimeRadio();
    // The parabola through three points of the (z, y) plane; all zero when two depths coincide.
    static ParabolaEquationPara CalculateParabolaEquation(const glm::vec3& first,
                                                          const glm::vec3& second,
                                                          const glm::vec3& third);
    // The launch velocity that carries the ball from `tennisPosition` through `passNetPosition`
    // to `destination`, towards low z for the player and high z for the opponent.
    static glm::vec3 GetPlayerVelocityPassNetPositionAndReachDestination(
        const glm::vec3& tennisPosition, const glm::vec3& passNetPosition,
        const glm::vec3& destination);
    static glm::vec3 GetAIPlayerVelocityPassNetPositionAndReachDestination(
        const glm::vec3& tennisPosition, const glm::vec3& passNetPosition,
        const glm::vec3& destination);
    // The lowest height at which a shot of the flight type may cross the net at `passNetX`: the
    // type's base height plus the rise of the net towards the posts.
    static float GetPassNetLowestHigh(float passNetX, TennisScript::TennisFlyPattern pattern);
    // The player's net crossing by his release timing: a good release crosses near the lowest
    // height, a poor one near the solved flight's own.
    static glm::vec3 UseBestHitTimeToDecidePassNetHigh(float bestHitTime,
                                                       const glm::vec3& tennisPosition,
                                                       const glm::vec3& destination,
                                                       const glm::vec3& velocity);
    // The opponent's net crossing by the stage its skill tables draw.
    static glm::vec3 AIplayerDecideThePastNetHigh(const glm::vec3& tennisPosition,
                                                  const glm::vec3& destination,
                                                  const glm::vec3& velocity);
    // The same for a stage already drawn.
    static glm::vec3 AIplayerDecideThePastNetHigh(const glm::vec3& tennisPosition,
                                                  const glm::vec3& destination,
                                                  const glm::vec3& velocity, int stage);
    static float GetKMperHour(float speed);
};
