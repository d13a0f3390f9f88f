#include "content/scenes/match_scene_parts.hpp"
#include "content/scenes/scenes.hpp"
#include "content/services/service_templates.hpp"
#include "platform/core/game_object.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/text_label.hpp"
#include "screens/menu/ui_control.hpp"

namespace content {

// The menus are not built yet: the menu scene is a stage with its root and a title, from which
// the app's options or a test start a match.
void buildMenuScene() {
    buildHostServices();
    engine::GameObject& camera = engine::GameObject::create("Main Camera");
    camera.setTag(kMainCameraTag);
    camera.addComponent<engine::Camera>().setBackgroundColor({0.1f, 0.2f, 0.36f, 1});

    engine::GameObject& root = engine::GameObject::create("UI_Root");
    root.addComponent<UI_Control>();
    engine::GameObject& title = engine::GameObject::create("Title", &root);
    title.transform().setPosition({0.5f, 0.6f, 1});
    auto& label = title.addComponent<engine::TextLabel>();
    label.setText("Tennis");
    label.setFontSize(48);
    label.setAnchor(engine::TextAnchor::MiddleCenter);
}

}  // namespace content
