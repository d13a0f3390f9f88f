/*
 * Computes landing point, rotation, bounce and position of a ball from closed formulas, without
 * touching the ball itself. Only the landing prediction asks effective_gravity for the spin; the
 * position formula uses plain g.
 */
#include "flight/physics_calculate.hpp"

#include <cmath>
#include <numbers>

#include "flight/effective_gravity.hpp"
#include "flight/usable_result.hpp"

glm::vec3 PhysicsCalculate::PredictTennisLandPosition(const glm::vec3& tennisPosition,
                                                      const glm::vec3& tennisVelocity) {
    const glm::vec3& p = tennisPosition;
    const glm::vec3& v = tennisVelocity;
    const float gravity =
        effective_gravity::ofCurrentFlight(/*topspinCounts=*/true, /*sliceCounts=*/true);
    float root = 0;
    // A ball that never comes down, or is below the ground and sinking, has no landing ahead.
    if (!usable_result::pullsDown(gravity) ||
        !usable_result::realRoot(v.y * v.y + 2 * gravity * p.y, root))
        return glm::vec3(0);
    // The plus sign picks the later crossing of height 0, the one ahead in time. From height 1
    // with no vertical speed, the root is 4.43 and t is about 0.45.
    const float t = (v.y + root) / gravity;
    return usable_result::orZero({p.x + v.x * t, 0, p.z + v.z * t});
}

glm::vec3 PhysicsCalculate::turnVector3WithTheAngle(const glm::vec3& vector, float angle,
                                                    int plane) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // A positive angle turns y towards -z in plane 1, x towards -z in plane 2 and x towards -y in
    // plane 3, so (1, 0, 0) turned by 90 in plane 3 becomes (0, -1, 0).
    const glm::vec3& v = vector;
    switch (plane) {
        case 1:
            return usable_result::orZero({v.x, c * v.y + s * v.z, c * v.z - s * v.y});
        case 2:
            return usable_result::orZero({c * v.x + s * v.z, v.y, c * v.z - s * v.x});
        case 3:
            return usable_result::orZero({c * v.x + s * v.y, c * v.y - s * v.x, v.z});
        default:
            return glm::vec3(0);
    }
}

glm::vec3 PhysicsCalculate::GetTennisAndGroundBounceVelocity(const glm::vec3& velocity) {
    // With the initial bouncinesses 1 and 0 this is 0.5: a ball falling at -6 leaves at 3.
    const float kept = (tennisMaterialBounce + groundMaterialBounce) / 2;
    return usable_result::orZero({velocity.x, -velocity.y * kept, velocity.z});
}

glm::vec3 PhysicsCalculate::GetThePositionWithTimeAndVelocity(const glm::vec3& velocity,
                                                              const glm::vec3& position,
                                                              float time) {
    const glm::vec3& v = velocity;
    const glm::vec3& p = position;
    const float t = time;
    return usable_result::orZero({p.x + v.x * t, p.y + v.y * t - g / 2 * t * t, p.z + v.z * t});
}

float PhysicsCalculate::GetKMperHour(float speed) {
    // Metres per second to kilometres per hour: 50 becomes 180.
    const float kmh = speed * 3.6f;
    return std::isfinite(kmh) ? kmh : 0;
}
