#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"
#include "platform/physics/collider.hpp"

namespace engine {
struct Collision;
}

// The net face that balls flying to the opponent meet. A touch never decides the point (the
// next bounce does): it sounds, stops the opponent, keeps a ball off the tape from leaping,
// re-plans the opponent's run for the changed flight and frees a ball stuck in the net.
class Planenet1 : public engine::Component {
public:
    // The face's collider, switched on only while the ball flies towards it.
    static inline engine::Ref<engine::Collider> pain1;

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // After `time`, plans the opponent's stand point for the flight the net left and runs there.
    engine::Routine RunToTheBestPlace(float time);
};
