#include "content/scenes/match_scene_parts.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "content/clips/camera_clips.hpp"
#include "content/models/court_dimensions.hpp"
#include "content/models/mesh_tools.hpp"
#include "content/textures/textures.hpp"
#include "match/courts_apearance.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/shadow_follow.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/screen/camera.hpp"

namespace content {

using namespace court;
using engine::GameObject;
using engine::Mesh;

namespace {

constexpr glm::vec4 kSky{0.55f, 0.72f, 0.9f, 1};
// The hard court's bounciness, which the court set-up replaces by its court type's.
constexpr float kDefaultGroundBounciness = 0.65f;
// Each face stands just in front of the drawn tape.
constexpr float kFaceOffset = 0.016f;
// The faces step up with the tape, leaving at most this much of it uncovered over any step.
constexpr float kLargestTapeGap = 0.003f;

std::shared_ptr<Mesh> stands() {
    std::vector<engine::CombineInstance> steps;
    auto step = [&](glm::vec3 size, glm::vec3 centre) {
        steps.push_back({tiledBox(size, 4), glm::translate(glm::mat4(1), centre)});
    };
    const GroundRect& a = kStadiumArea;
    constexpr int kRows = 6;
    constexpr float kDepth = 1.2f, kRise = 0.8f, kWall = 0.5f;
    for (int i = 0; i < kRows; ++i) {
        const float h = kWall + (i + 1) * kRise;
        const float out = i * kDepth + kDepth / 2;
        // Behind the opponent, then along both sides.
        step({a.width() + 2 * kRows * kDepth, h, kDepth}, {(a.x0 + a.x1) / 2, h / 2, a.z0 - out});
        step({kDepth, h, a.depth()}, {a.x1 + out, h / 2, (a.z0 + a.z1) / 2});
        step({kDepth, h, a.depth()}, {a.x0 - out, h / 2, (a.z0 + a.z1) / 2});
    }
    // A low wall behind the camera closes the floor.
    step({a.width(), kWall, 0.3f}, {(a.x0 + a.x1) / 2, kWall / 2, a.z1 + 0.15f});
    return Mesh::combine(steps);
}

}  // namespace

MainCamera& buildMatchCamera() {
    GameObject& object = GameObject::create("Main Camera");
    object.setTag(kMainCameraTag);
    auto& camera = object.addComponent<engine::Camera>();
    camera.setBackgroundColor(kSky);
    // The court is 20 to 60 m away: a far near plane keeps the lines' depth apart from the
    // surface's.
    camera.setNearClipPlane(0.5f);
    camera.setFarClipPlane(400);
    auto& intro = object.addComponent<engine::Animation>();
    intro.addLibraryClip(kCameraIntroClip);
    intro.setDefaultClip(kCameraIntroClip);
    intro.setPlayAutomatically(true);
    return object.addComponent<MainCamera>();
}

void buildSun() {
    GameObject& sun = GameObject::create("Directional Light");
    // High over the player's left shoulder, so both players are lit from the camera's side.
    sun.transform().setEulerAngles({52, 160, 0});
    sun.addComponent<engine::Light>();
}

CourtsApearance& buildStadium() {
    GameObject& stadium = GameObject::create("Stadium");
    GameObject& floor =
        addPart(stadium, "Court1", groundFrame(kStadiumArea, kCourtArea, 4),
                material({1, 1, 1, 1}, std::string(kApronTexture)), {0, kGroundY, 0});
    GameObject& outside =
        addPart(stadium, "OutCourt", stands(), material({1, 1, 1, 1}, std::string(kStandsTexture)),
                {0, kGroundY, 0});
    auto& look = stadium.addComponent<CourtsApearance>();
    look.Court1 = engine::Ref<GameObject>(floor);
    look.OutCourt = engine::Ref<GameObject>(outside);
    for (std::string_view path : kInsideHardTextures)
        look.insdiehard.push_back(engine::Texture::load(std::string(path)));
    for (std::string_view path : kOutsideHardTextures)
        look.outsidehard.push_back(engine::Texture::load(std::string(path)));
    return look;
}

GameObject& buildBounceMark() {
    GameObject& mark = GameObject::create("TennisMark");
    mark.addComponent<engine::MeshFilter>(Mesh::plane(0.12f, 0.12f));
    mark.addComponent<engine::MeshRenderer>(
        unlitMaterial({1, 1, 1, 1}, std::string(kBounceMarkTexture), true));
    mark.transform().setPosition({0, -1, 0});
    return mark;
}

GameObject& buildGroundPlane(GameObject* bounceMark) {
    GameObject& ground = GameObject::create("GroundCollisionPlane001");
    ground.transform().setPosition({0, kGroundY, 0});
    auto& plane = ground.addComponent<engine::PlaneCollider>();
    plane.setInfinite();
    plane.material().bounciness = kDefaultGroundBounciness;
    auto& judge = ground.addComponent<GroundCollisionPlane001>();
    judge.tempShadow = engine::Ref<GameObject>(bounceMark);
    return ground;
}

namespace {

// The face's outline from post to post, in the net's frame: steps up from the centre strap,
// each as high as the tape at its end nearer the centre, so no step stands above the net,
// then one level panel out to each post.
std::vector<engine::PlaneCollider::Panel> faceOutline(float towards) {
    const int steps =
        static_cast<int>(std::ceil((kNetPostHeight - kNetCentreHeight) / kLargestTapeGap));
    std::vector<engine::PlaneCollider::Panel> panels;
    // Turned about x to face its side, a face's local z runs down the world's y, or up it.
    auto panel = [&](float from, float to) {
        const float height =
            netHeightAt(std::fabs(from - kCentreX) < std::fabs(to - kCentreX) ? from : to);
        panels.push_back(
            {{(from + to) / 2, -towards * height / 2}, {std::fabs(to - from), height}});
    };
    for (float side : {-1.0f, 1.0f}) {
        float inner = kCentreX;
        for (int i = 1; i <= steps; ++i) {
            const float outer = kCentreX + side * kNetRiseLength * static_cast<float>(i) / steps;
            panel(inner, outer);
            inner = outer;
        }
        panel(inner, side > 0 ? kPostLeftX : kPostRightX);
    }
    return panels;
}

}  // namespace

GameObject& buildNetColliders() {
    GameObject& net = GameObject::create("NetColliders");
    net.transform().setPosition({0, kGroundY, court::kNetZ});

    // Each face covers the net from post to post, its normal towards the side whose balls it
    // meets: the player's (+z) for the first, the opponent's for the second. Only the face of
    // the flight's direction is on, so every touch of the net is judged.
    auto face = [&](const char* name, float towards) -> GameObject& {
        GameObject& f = addNode(net, name, {0, 0, towards * kFaceOffset}, {towards * 90, 0, 0});
        auto& outline = f.addComponent<engine::PlaneCollider>();
        outline.setPanels(faceOutline(towards));
        outline.material().bounciness = 0;
        return f;
    };
    face("Planenet1", 1).addComponent<Planenet1>();
    face("Planenet2", -1).addComponent<Planenet2>();

    for (auto [name, x] :
         {std::pair{"Post_Left", kPostLeftX}, std::pair{"Post_Right", kPostRightX}}) {
        GameObject& post = addNode(net, name, {x, kNetPostHeight / 2, 0});
        post.addComponent<engine::BoxCollider>().setSize(
            {2 * kPostRadius, kNetPostHeight + 0.03f, 2 * kPostRadius});
    }
    return net;
}

GameObject& buildBlobShadow(const char* name, const glm::vec3& at) {
    GameObject& shadow = GameObject::create(name);
    // Just above the lines' paint, so that a shadow darkens the lines it falls on too.
    shadow.transform().setPosition({at.x, kGroundY + kLineLift + 0.002f, at.z});
    shadow.addComponent<engine::MeshFilter>(Mesh::plane(0.9f, 0.9f));
    shadow.addComponent<engine::MeshRenderer>(
        unlitMaterial({1, 1, 1, 1}, std::string(kBlobShadowTexture), true));
    shadow.addComponent<ShadowFollow>();
    return shadow;
}

}  // namespace content
