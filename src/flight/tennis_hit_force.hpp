#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "match/tennis_script.hpp"

// The reply planner: where the receiver will meet the coming ball and with which stroke.
//
// PLACEHOLDER until the planner itself is built: both entries only record their call and answer
// the origin, which the movers take as "no run". Nothing here predicts a flight yet.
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
};
