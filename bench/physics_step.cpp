/*
 * Measures one fixed physics step against a court full of static colliders, once with the ball in
 * free flight and once with it landing. Both benchmarks build the same court, put the ball back to
 * a known state in every iteration and clear the world at the end, since the library may call a
 * benchmark function several times while it settles on an iteration count.
 */
#include <benchmark/benchmark.h>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace {

constexpr float kRadius = 0.033f;

// Gives the colliders a component that receives contact callbacks, so the cost of delivering them
// is part of the step.
class Listener : public engine::Component {
public:
    int contacts = 0;
    void onCollisionEnter(const engine::Collision&) override { ++contacts; }
};

void addBox(const glm::vec3& centre, const glm::vec3& size, float yaw = 0) {
    auto& o = engine::GameObject::create("box");
    o.transform().setPosition(centre);
    o.transform().setEulerAngles({0, yaw, 0});
    o.addComponent<engine::BoxCollider>().setSize(size);
    o.addComponent<Listener>();
}

// A court: the ground, the net with its two faces, two posts, four walls round the court and
// three stands.
engine::Rigidbody& buildCourt() {
    auto& ground = engine::GameObject::create("ground");
    // The surface lies one radius below zero, so a ball resting on it has its centre at y = 0.
    ground.transform().setPosition({0, -kRadius, 0});
    ground.addComponent<engine::PlaneCollider>().material().bounciness = 0.65f;
    ground.addComponent<Listener>();

    addBox({0, 0.46f, 12.5f}, {12.8f, 0.92f, 0.02f});
    // The faces stand at z 12.47 and 12.53, clear of the net box, which reaches only 0.01 to
    // either side of 12.5. The pitch of 90 degrees stands the flat planes upright.
    for (float side : {-0.03f, 0.03f}) {
        auto& face = engine::GameObject::create("net face");
        face.transform().setPosition({0, 0.46f, 12.5f + side});
        face.transform().setEulerAngles({90, 0, 0});
        face.addComponent<engine::PlaneCollider>().setSize({12.8f, 0.92f});
    }
    addBox({-6.4f, 0.5f, 12.5f}, {0.1f, 1, 0.1f});
    addBox({6.4f, 0.5f, 12.5f}, {0.1f, 1, 0.1f});
    addBox({0, 2, -12}, {30, 4, 0.5f});
    addBox({0, 2, 37}, {30, 4, 0.5f});
    addBox({-12, 2, 12.5f}, {0.5f, 4, 50});
    addBox({12, 2, 12.5f}, {0.5f, 4, 50});
    addBox({-15, 3, 12.5f}, {3, 6, 40}, 2);
    addBox({15, 3, 12.5f}, {3, 6, 40}, -2);
    addBox({0, 3, 40}, {30, 6, 3});

    auto& ball = engine::GameObject::create("ball");
    auto& shape = ball.addComponent<engine::SphereCollider>();
    shape.setRadius(kRadius);
    shape.material().bounciness = 0.65f;
    ball.addComponent<Listener>();
    return ball.addComponent<engine::Rigidbody>();
}

// A rally ball over the court, far from every collider.
void BM_StepInFlight(benchmark::State& state) {
    engine::Rigidbody& ball = buildCourt();
    for (auto _ : state) {
        // Position, velocity and force are set anew each time; otherwise the ball would travel on
        // and later iterations would time a different situation.
        ball.setPosition({1, 2, 4});
        ball.setVelocity({0.5f, 3, 25});
        ball.addForce({0, -6, 0});
        engine::Physics::step(0.02f);
    }
    benchmark::DoNotOptimize(ball.position());
    engine::World::reset();
}
BENCHMARK(BM_StepInFlight);

// A step in which the ball lands, bounces and both sides hear of it.
void BM_StepWithBounce(benchmark::State& state) {
    engine::Rigidbody& ball = buildCourt();
    for (auto _ : state) {
        // At 8 units a second the ball falls 0.16 in a step of 0.02, more than its height of 0.1,
        // so it reaches the ground within this one step.
        ball.setPosition({1, 0.1f, 20});
        ball.setVelocity({0.5f, -8, 20});
        engine::Physics::step(0.02f);
        ball.setPosition({1, 1, 20});
        engine::Physics::step(0.02f);  // part, so the next landing is a new contact
    }
    benchmark::DoNotOptimize(ball.position());
    // Each iteration makes two steps, so the item rate counts steps, not bounces.
    state.SetItemsProcessed(state.iterations() * 2);
    engine::World::reset();
}
BENCHMARK(BM_StepWithBounce);

}  // namespace
