#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "platform/backend/sdl/gl_mesh_cache.hpp"
#include "platform/backend/sdl/gl_program.hpp"
#include "platform/backend/sdl/gl_texture_cache.hpp"
#include "platform/backend/sdl/sdl_text.hpp"
#include "platform/render/frame_plan.hpp"

namespace engine {

// Draws a frame plan with OpenGL ES 3 into the current framebuffer: each camera's pass (clear,
// meshes lit by the sun, ground shadows, transparent meshes, trails, then its screen elements),
// then the label pass on top. Needs a current GL context for its whole life.
class GlRenderer {
public:
    explicit GlRenderer(SdlFonts& fonts);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool valid() const { return meshProgram_.valid() && screenProgram_.valid(); }
    void draw(const FramePlan& plan, int framebufferWidth, int framebufferHeight);

private:
    struct MeshUniforms {
        GLint mvp, normalMatrix, color, lit, sunDir, sunColor, ambient, texture;
    };
    struct ScreenUniforms {
        GLint rect, uvRect, screen, tint, texture;
    };

    void drawPass(const CameraPass& pass, const FramePlan& plan);
    void drawMeshes(const std::vector<MeshItem>& items, const CameraPass& pass, bool transient);
    void drawShadows(const CameraPass& pass);
    void beginScreen(const FramePlan& plan);
    void drawScreenItems(const std::vector<ScreenItem>& items);
    void drawGui(const std::vector<GuiCommand>& commands, const FramePlan& plan);
    void drawQuad(const Rect& rect, GLuint texture, const glm::vec4& tint);
    void drawText(glm::vec2 point, TextAnchor anchor, TextAlignment alignment,
                  const std::string& text, const std::string& font, int size,
                  const glm::vec4& color);

    GlProgram meshProgram_;
    GlProgram screenProgram_;
    MeshUniforms mu_{};
    ScreenUniforms su_{};
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlTextCache texts_;
    std::shared_ptr<Mesh> shadowQuad_;
    std::shared_ptr<const Image> shadowImage_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    GLuint repeatSampler_ = 0, screenSampler_ = 0;
    int framebufferWidth_ = 0, framebufferHeight_ = 0;
};

}  // namespace engine
