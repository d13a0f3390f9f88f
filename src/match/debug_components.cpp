/*
 * Looks both court surfaces up by tag, at the start and again on every update.
 */
#include "match/debug_components.hpp"

namespace match_debug {

void testing::findCourts() {
    hd1 = engine::Ref<engine::GameObject>(engine::GameObject::findWithTag("HardCourt1"));
    hd2 = engine::Ref<engine::GameObject>(engine::GameObject::findWithTag("HardCourt2"));
}

}  // namespace match_debug
