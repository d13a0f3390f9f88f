/*
 * Gathers the content's separate registration calls into one, in a fixed order: textures and
 * animation clips first, then the templates, then the scenes, with the widget test scene last.
 */
#include "content/content.hpp"

#include "content/clips/camera_clips.hpp"
#include "content/models/model_templates.hpp"
#include "content/models/player_skeleton.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/widget_test_scene.hpp"
#include "content/services/service_templates.hpp"
#include "content/textures/textures.hpp"

namespace content {

void registerAll() {
    registerTextures();
    registerCameraClips();
    registerSkeletonClips();
    registerCourtTemplates();
    registerPlayerTemplates();
    registerServiceTemplates();
    registerScenes();
    registerWidgetTestScene();
}

}  // namespace content
