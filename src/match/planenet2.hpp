#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"
#include "platform/physics/collider.hpp"

namespace engine {
struct Collision;
}

// The net face that balls flying to the player meet; the twin of Planenet1 for the player's
// side: it stops and re-plans the player and frees a stuck ball towards the opponent's half.
class Planenet2 : public engine::Component {
public:
    // The face's collider, switched on only while the ball flies towards it.
    static inline engine::Ref<engine::Collider> pain2;

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // After `time`, plans the player's stand point for the flight the net left and runs there.
    engine::Routine RunToTheBestPlace(float time);
};
