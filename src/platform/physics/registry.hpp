#pragma once

#include <vector>

#include "platform/core/object.hpp"

// The physics module's own lists of the bodies and colliders that exist, filled as they are
// made; entries read empty once their component is deleted and are dropped at the next step.
namespace engine {

class Collider;
class Rigidbody;

namespace physics_registry {

std::vector<Ref<Collider>>& colliders();
std::vector<Ref<Rigidbody>>& bodies();

}  // namespace physics_registry
}  // namespace engine
