#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}
class MainCamera;
class CourtsApearance;

// The pieces of the match scene that do not depend on the chosen court; each builds a root
// object of the scene.
namespace content {

inline constexpr const char* kMainCameraTag = "MainCamera";

// The camera with its intro clip and the follow component.
MainCamera& buildMatchCamera();
void buildSun();
// The stadium's floor round the court ("Court1") and its stands ("OutCourt"), with the
// component that gives hard courts their tour's colours.
CourtsApearance& buildStadium();
// The bounce mark that the ground judge puts where the ball lands.
engine::GameObject& buildBounceMark();
// The court's ground for the physics: an infinite plane one ball radius below y = 0 with the
// hard court's bounciness until the court set-up sets its own, and the ground judge.
engine::GameObject& buildGroundPlane(engine::GameObject* bounceMark);
// The net for the physics: the two faces that the net judges watch, one on each side, each
// stepping up with the tape from post to post, and the posts.
engine::GameObject& buildNetColliders();
// A player's blob shadow on the ground, first at the ground point until it has a player to
// follow.
engine::GameObject& buildBlobShadow(const char* name, const glm::vec3& at);

}  // namespace content
