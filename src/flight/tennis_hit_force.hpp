#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "match/tennis_script.hpp"

// The reply planner: where the receiver will meet the coming ball and with which stroke.
//
// PLACEHOLDER until the planner itself is built: both entries only record their call and answer
// the origin, which the movers take as "no run". The two landing predictions are complete.
class TennisHitForce {
public:
    // One request, as the planner was asked it.
    struct PlanRequest {
        glm::vec3 Force{0};
        float mass = 0;
        float time = 0;
        glm::vec3 currentPosition{0};
        TennisScript::TennisFlyPattern currentMethod = TennisScript::TennisFlyPattern::HIT_NULL;
    };

    // Racket-angle reduction per side offset of the net crossing: the source value and the one
    // in use, which the player's power bonus lowers.
    static inline float subAngleNetSrc = 0.2f;
    static inline float subAngleNet = 0.2f;
    // The receiver meets the ball at a late fallback point after the bounce.
    static inline bool isAfterFall = false;

    // The requests made so far, oldest first, for each receiver.
    static inline std::vector<PlanRequest> playerPlanRequests;
    static inline std::vector<PlanRequest> AIPlayerPlanRequests;

    // The ball's first contact with height 0 from its position and velocity, or with
    // `getLandPosition` false its velocity at that moment. A topspin flies to the net plane
    // under plain gravity and dips only beyond it; a slice floats the whole way. The zero
    // vector when the ball has no landing ahead, or when a topspin has no depth speed.
    static glm::vec3 GetLandPositionWithVelocity(const glm::vec3& velocity,
                                                 const glm::vec3& position, bool getLandPosition);
    // The same for the launch velocity Force * time / mass.
    static glm::vec3 GetLandPositionOrLandVelocityWithForce(const glm::vec3& Force, float mass,
                                                            float time, const glm::vec3& position,
                                                            bool getLandPosition);

    // The launch velocity is Force * time / mass; the result is the receiver's stand point.
    static glm::vec3 GetPlayerBestStandPositionAndSetHitMethod(
        const glm::vec3& Force, float mass, float time, const glm::vec3& currentPosition,
        TennisScript::TennisFlyPattern currentMethod) {
        playerPlanRequests.push_back({Force, mass, time, currentPosition, currentMethod});
        return glm::vec3(0);
    }
    static glm::vec3 GetAIPlayerBestStandPositionAndSetHitMethod(
        const glm::vec3& Force, float mass, float time, const glm::vec3& currentPosition,
        TennisScript::TennisFlyPattern currentMethod) {
        AIPlayerPlanRequests.push_back({Force, mass, time, currentPosition, currentMethod});
        return glm::vec3(0);
    }

    // Racket-face angle tables (degrees; 1 or less is no hit).
    // The flat serve's angle for a toss struck at its apex, and the lowest toss height for a
    // full flat serve.
    static inline float serveBestAngle = 98;
    static inline float lowestHitHifh = 1.8f;
    // The player's racket velocity for the pending hit; the tables clear it for a ball out of
    // reach.
    static inline glm::vec3 playerRacketHitVelocity{0};
    // Each table reads the ball's height, then where the ball is in depth (the depth bands are
    // mirrored about the net line) and, for the volley, topspin, flat and slice, the aim depth;
    // a zero aim point skips the aim stage.
    static float HighPressureSetRacketAgle(const glm::vec3& tennisPosition,
                                           const glm::vec3& playerPosition,
                                           TennisScript::TennisFlyPattern hitMethod);
    static float BlockSetAngle(const glm::vec3& tennisPosition);
    static float VolleySetAngle(const glm::vec3& tennisPosition, const glm::vec3& destination);
    static float TopspinSetAngle(const glm::vec3& tennisPosition, const glm::vec3& destination);
    // Above the smash height a flat drive takes the smash table's angle. Only with isPlayer does
    // the flick's speed close the face further.
    static float ZhengPaiSetAngle(const glm::vec3& tennisPosition, const glm::vec3& destination,
                                  const glm::vec3& playerPosition, const glm::vec3& fingerDirection,
                                  bool isPlayer);
    static float BackspinSetAngle(const glm::vec3& tennisPosition, const glm::vec3& destination);
    // The serve tables also rate the strike's timing into GameLogic::bestHitTime.
    static float ServeZhengpaiSetAngle(const glm::vec3& tennisPosition,
                                       const glm::vec3& tennisVelocity);
    static float ServeBackspinSetAngle(const glm::vec3& tennisPosition,
                                       const glm::vec3& tennisVelocity);
    // End of the racket-face angle tables.
};
