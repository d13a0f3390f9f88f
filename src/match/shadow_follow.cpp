/*
 * Each frame copies the target's x and z but keeps the shadow's own y.
 */
#include "match/shadow_follow.hpp"

void ShadowFollow::update() {
    engine::Transform* target = follow.get();
    if (target == nullptr) return;
    const glm::vec3 at = target->position();
    engine::Transform& self = transform();
    self.setPosition({at.x, self.position().y, at.z});
}
