/*
 * Assembles the match ball as a single object that carries its own look, physics and behaviour.
 * The drawn sphere, the collider and the trail take their size from the same radius, so a change
 * to it keeps them in step.
 */
#include "content/models/ball.hpp"

#include "content/models/court_dimensions.hpp"
#include "content/models/mesh_tools.hpp"
#include "content/textures/textures.hpp"
#include "match/tennis_script.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/trail_renderer.hpp"

namespace content {

engine::GameObject& buildBall(const glm::vec3& position, engine::GameObject* parent) {
    engine::GameObject& ball = engine::GameObject::create("Tennis", parent);
    ball.setTag(kBallTag);
    ball.transform().setPosition(position);
    ball.addComponent<engine::MeshFilter>(engine::Mesh::sphere(court::kBallRadius, 16, 12));
    ball.addComponent<engine::MeshRenderer>(material({1, 1, 1, 1}, std::string(kBallTexture)));

    ball.addComponent<engine::Rigidbody>().setMass(1);
    auto& collider = ball.addComponent<engine::SphereCollider>();
    collider.setRadius(court::kBallRadius);
    collider.material().bounciness = kBallBounciness;

    auto& trail = ball.addComponent<engine::TrailRenderer>();
    trail.setTime(kTrailTime);
    // The trail starts at 1.6 radii, a little narrower than the ball's two, and tapers to nothing.
    trail.setStartWidth(court::kBallRadius * 1.6f);
    trail.setEndWidth(0);
    trail.setMaterial(unlitMaterial({1, 1, 0.85f, 0.55f}, {}, true));

    auto& shadow = ball.addComponent<engine::GroundShadow>();
    shadow.setRadius(0.06f);
    shadow.setOpacity(0.6f);

    // Added last, so the body, collider and trail are already on the object when this component
    // joins it.
    ball.addComponent<TennisScript>();
    return ball;
}

}  // namespace content
