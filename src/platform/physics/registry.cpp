/*
 * Keeps each list in a function-local static, built on first use, so components constructed during
 * static initialisation can already enlist.
 */
#include "platform/physics/registry.hpp"

namespace engine::physics_registry {

std::vector<Ref<Collider>>& colliders() {
    static std::vector<Ref<Collider>> list;
    return list;
}

std::vector<Ref<Rigidbody>>& bodies() {
    static std::vector<Ref<Rigidbody>> list;
    return list;
}

}  // namespace engine::physics_registry
