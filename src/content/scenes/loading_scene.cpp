#include "content/models/court_dimensions.hpp"
#include "content/models/mesh_tools.hpp"
#include "content/scenes/match_scene_parts.hpp"
#include "content/scenes/scenes.hpp"
#include "content/services/service_templates.hpp"
#include "content/textures/textures.hpp"
#include "match/rotate.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/light.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/screen_texture.hpp"
#include "screens/menu/ui_loading.hpp"

namespace content {

// The loading screen: a ball spinning in the middle over its banner, and the component that
// moves on to the scene asked for.
void buildLoadingScene() {
    buildHostServices();
    engine::GameObject& camera = engine::GameObject::create("Main Camera");
    camera.setTag(kMainCameraTag);
    camera.addComponent<engine::Camera>().setBackgroundColor({0.06f, 0.13f, 0.24f, 1});

    // Light from over the camera's shoulder onto the ball.
    engine::GameObject& light = engine::GameObject::create("Directional Light");
    light.transform().setEulerAngles({30, 20, 0});
    light.addComponent<engine::Light>();

    engine::GameObject& loading = engine::GameObject::create("UI_Loading");
    loading.addComponent<UI_Loading>();
    // Centred across the lower part of the screen, at its picture's own size.
    engine::GameObject& picture = engine::GameObject::create("LoadingPicture", &loading);
    picture.transform().setPosition({0.5f, 0.08f, 1});
    picture.transform().setLocalScale({0, 0, 0});
    auto& banner = picture.addComponent<engine::ScreenTexture>();
    banner.setTexture(std::string(kLoadingPicture));
    banner.setPixelInset({-256, 0, 512, 128});

    // Ten times the ball's size, in front of the camera.
    engine::GameObject& ball =
        addPart(loading, "LoadingBall", engine::Mesh::sphere(court::kBallRadius * 10, 32, 20),
                material({1, 1, 1, 1}, std::string(kBallTexture)), {0, 0.25f, 3}, {20, 0, 0});
    ball.addComponent<Rotate>();
}

}  // namespace content
