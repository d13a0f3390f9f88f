#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/collider.hpp"

// The net face that balls flying to the opponent meet.
class Planenet1 : public engine::Component {
public:
    // The face's collider, switched on only while the ball flies towards it.
    static inline engine::Ref<engine::Collider> pain1;
};
