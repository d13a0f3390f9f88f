/*
 * Gives the physics tests a common time step, ready-made objects and a record of their contacts.
 * The makers create a game object, place it, add a collider and attach a contact log, and the ball
 * also gets a rigid body. A test then sets velocities or forces, advances with the step helper and
 * reads the body or the log.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "support/engine_fixture.hpp"

namespace physics_tests {

// Seconds per step, so 50 steps make one second. Expected values in the tests are worked out from
// it.
inline constexpr float kStep = 0.02f;
inline constexpr float kBallRadius = 0.033f;

// Keeps every collision-enter it receives and may act on it.
class ContactLog : public engine::Component {
public:
    std::vector<engine::Collision> seen;
    std::function<void(const engine::Collision&)> onEnter;
    void onCollisionEnter(const engine::Collision& c) override {
        seen.push_back(c);
        // The collision is recorded first, so the callback already finds it in the list. Calling
        // an empty std::function would throw, hence the check.
        if (onEnter) onEnter(c);
    }
};

// Plain pointers that own nothing: they must not be used once the ball's object has been
// destroyed.
struct Ball {
    engine::GameObject* object;
    engine::Rigidbody* body;
    engine::SphereCollider* shape;
    ContactLog* log;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    Ball makeBall(const glm::vec3& position, float bounciness = 1, float radius = kBallRadius) {
        auto& o = engine::GameObject::create("ball");
        o.transform().setPosition(position);
        auto& shape = o.addComponent<engine::SphereCollider>();
        shape.setRadius(radius);
        shape.material().bounciness = bounciness;
        auto& body = o.addComponent<engine::Rigidbody>();
        auto& log = o.addComponent<ContactLog>();
        return {&o, &body, &shape, &log};
    }

    // Infinite ground with its surface at `surfaceY`.
    engine::PlaneCollider& makeGround(float surfaceY, float bounciness = 1) {
        auto& o = engine::GameObject::create("ground");
        o.transform().setPosition({0, surfaceY, 0});
        auto& plane = o.addComponent<engine::PlaneCollider>();
        plane.material().bounciness = bounciness;
        o.addComponent<ContactLog>();
        return plane;
    }

    // The size is the full edge length, not half of it: a height of 2 around y = 1 reaches from 0
    // to 2.
    engine::BoxCollider& makeBox(const glm::vec3& centre, const glm::vec3& size,
                                 float bounciness = 1) {
        auto& o = engine::GameObject::create("box");
        o.transform().setPosition(centre);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.setSize(size);
        box.material().bounciness = bounciness;
        o.addComponent<ContactLog>();
        return box;
    }

    // The result is dereferenced unchecked, so the component's object must carry a log, as those
    // from the makers above do.
    static ContactLog& logOf(engine::Component& c) { return *c.getComponent<ContactLog>(); }

    static void steps(int count) {
        for (int i = 0; i < count; ++i)
            engine::Physics::step(kStep);
    }
};

}  // namespace physics_tests
