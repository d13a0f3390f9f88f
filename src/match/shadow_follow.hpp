#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

// A player's blob shadow: it stays under the followed player at its own height.
class ShadowFollow : public engine::Component {
public:
    // Set by the court set-up; without one the shadow stays where it is.
    engine::Ref<engine::Transform> follow;

    void update() override;
};
