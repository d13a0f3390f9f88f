/*
 * Solves the ball's fall to the ground at y = 0 in closed form and returns either the landing
 * point or the velocity there. The force entry turns force, time and mass into a launch velocity
 * and passes it to the velocity entry. That one picks its gravity by the shared current fly
 * pattern, so the pattern must be set before either call.
 */
#include "flight/effective_gravity.hpp"
#include "flight/physics_calculate.hpp"
#include "flight/tennis_hit_force.hpp"
#include "flight/usable_result.hpp"
#include "match/tennis_space.hpp"

glm::vec3 TennisHitForce::GetLandPositionWithVelocity(const glm::vec3& velocity,
                                                      const glm::vec3& position,
                                                      bool getLandPosition) {
    using Fly = TennisScript::TennisFlyPattern;
    constexpr float g = PhysicsCalculate::g;
    glm::vec3 p = position;
    glm::vec3 v = velocity;
    float gravity = g;
    switch (TennisScript::currentTennisFlyPattern) {
        case Fly::HIT_TOPSPIN: {
            // The spin force acts only past the net, so the flight there is plain.
            const float netZ = TennisSpace::middleMiddle.z;
            // Without motion along z there is no crossing time to compute.
            if (v.z == 0) return glm::vec3(0);
            const float t0 = (netZ - p.z) / v.z;
            p = {p.x + v.x * t0, p.y + v.y * t0 - g / 2 * t0 * t0, netZ};
            // From here p and v describe the ball at the net, so t below counts from the crossing,
            // not from the stroke.
            v.y -= g * t0;
            gravity = effective_gravity::topspin();
            break;
        }
        case Fly::HIT_BACKSPIN:
            gravity = effective_gravity::slice();
            break;
        default:
            break;
    }
    if (!usable_result::pullsDown(gravity)) return glm::vec3(0);

    float t = 0;
    float root = 0;
    if (v.y >= 0) {
        // Up to the apex, then down from there.
        const float apex = p.y + v.y * v.y / (2 * gravity);
        if (!usable_result::realRoot(2 * apex / gravity, root)) return glm::vec3(0);
        // With p.y = 1, v.y = 4 and gravity 10 the apex is 1.8, the rise takes 0.4, the fall 0.6,
        // and t is 1.
        t = v.y / gravity + root;
    } else {
        if (!usable_result::realRoot(v.y * v.y + 2 * gravity * p.y, root)) return glm::vec3(0);
        // With p.y = 1, v.y = -4 and gravity 10 the root is 6 and t is 0.2.
        t = (v.y + root) / gravity;
    }
    if (getLandPosition) return usable_result::orZero({p.x + v.x * t, 0, p.z + v.z * t});
    return usable_result::orZero({v.x, v.y - gravity * t, v.z});
}

glm::vec3 TennisHitForce::GetLandPositionOrLandVelocityWithForce(const glm::vec3& Force, float mass,
                                                                 float time,
                                                                 const glm::vec3& position,
                                                                 bool getLandPosition) {
    if (mass == 0) return glm::vec3(0);
    const glm::vec3 velocity = Force * time / mass;
    if (!usable_result::finite(velocity)) return glm::vec3(0);
    return GetLandPositionWithVelocity(velocity, position, getLandPosition);
}
