#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/screen/camera.hpp"
#include "platform/screen/gui.hpp"
#include "platform/screen/text_anchor.hpp"

namespace engine {

struct MeshItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;  // null: plain white, lit
    SubMesh range;
    glm::mat4 model{1};
    float distance = 0;  // from the camera to the object's origin
};

struct ShadowItem {
    glm::vec3 centre{0};  // on the ground
    float radius = 0;
    float opacity = 0;
};

struct ScreenQuad {
    Rect rect;  // screen pixels from the bottom-left corner
    Texture texture;
    glm::vec4 tint{1};
};

struct ScreenText {
    glm::vec2 point{0};  // the anchor point, screen pixels from the bottom-left corner
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    std::string text;
    std::string font;
    int size = 16;
    glm::vec4 color{1};
};

struct ScreenItem {
    float order = 0;
    std::variant<ScreenQuad, ScreenText> item;
};

struct SunLight {
    glm::vec3 direction{0, -1, 0};  // the way the light travels
    glm::vec3 color{1};
    glm::vec3 ambient{0.4f};
};

// What one camera draws: its meshes (opaque ones, then transparent ones far to near), ground
// shadows and trails, then its screen elements by drawing order.
struct CameraPass {
    Rect pixelRect;
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    glm::vec4 background{0, 0, 0, 1};
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
    std::vector<MeshItem> opaque;
    std::vector<MeshItem> transparent;
    std::vector<ShadowItem> shadows;
    std::vector<MeshItem> trails;
    std::vector<ScreenItem> screen;
};

// Everything one drawn frame shows, gathered from the scene without any graphics API: the
// cameras' passes in depth order and the label pass's commands on top. With no camera at all
// the screen elements are still drawn, over the whole screen.
struct FramePlan {
    int width = 0;
    int height = 0;
    SunLight sun;
    std::vector<CameraPass> passes;
    std::vector<ScreenItem> screenWithoutCamera;
    std::vector<GuiCommand> gui;
};

// Walks the active objects of the world and their enabled components.
FramePlan planFrame();

}  // namespace engine
