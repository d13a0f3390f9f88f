/*
 * Turns a frame plan into GL calls: draw clears the framebuffer, runs the camera passes, then
 * draws the screen items without a camera and the GUI commands, and at last sweeps the mesh and
 * texture caches. The methods work together through GL's current state rather than through
 * arguments. drawMeshes and drawShadows need the mesh program, sampler and blend state that
 * drawPass sets, and drawQuad needs beginScreen to have run since the last mesh was drawn. Quads,
 * pictures and text all end in drawQuad.
 */
#include "platform/backend/sdl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// The normal is turned by the item's model matrix but not by the camera, so lighting is worked out
// in the same space as the sun's direction.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// uSunDir points the way the light travels, hence the minus: light going (0, -1, 0) onto a normal
// of (0, 1, 0) gives a diffuse of 1, and a face turned away gets the ambient light alone. Light
// scales only the colour, so alpha stays texture times material times vertex.
const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * uColor * vColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uSunDir), 0.0);
        c.rgb *= uAmbient + uSunColor * diffuse;
    }
    fragColor = c;
}
)";

// Maps a unit corner into uRect, then into clip space with y growing upwards. On a screen 800
// wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
const char* kScreenVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec4 uUvRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
}
)";

const char* kScreenFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uTint;
}
)";

struct PixelBox {
    GLint x, y;
    GLsizei w, h;
};

// A rectangle of the plan's screen in framebuffer pixels, clamped to the framebuffer.
PixelBox toFramebuffer(const Rect& r, float sx, float sy, int fbw, int fbh) {
    // The edges are rounded, not the size, so neighbouring rectangles meet without a gap or
    // overlap. At a scale of 1.5, one ending at 101 and the next starting at 101 both land on
    // pixel 152.
    int x0 = std::clamp(static_cast<int>(std::lround(r.xMin() * sx)), 0, fbw);
    int y0 = std::clamp(static_cast<int>(std::lround(r.yMin() * sy)), 0, fbh);
    int x1 = std::clamp(static_cast<int>(std::lround(r.xMax() * sx)), 0, fbw);
    int y1 = std::clamp(static_cast<int>(std::lround(r.yMax() * sy)), 0, fbh);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

GlRenderer::GlRenderer(SdlFonts& fonts)
    : meshProgram_(kMeshVertex, kMeshFragment),
      screenProgram_(kScreenVertex, kScreenFragment),
      texts_(fonts) {
    GLuint m = meshProgram_.id();
    // The locations fill MeshUniforms by position, so this list must keep the order of its fields;
    // the same goes for ScreenUniforms below.
    mu_ = {glGetUniformLocation(m, "uMvp"),     glGetUniformLocation(m, "uNormalMatrix"),
           glGetUniformLocation(m, "uColor"),   glGetUniformLocation(m, "uLit"),
           glGetUniformLocation(m, "uSunDir"),  glGetUniformLocation(m, "uSunColor"),
           glGetUniformLocation(m, "uAmbient"), glGetUniformLocation(m, "uTexture")};
    GLuint s = screenProgram_.id();
    su_ = {glGetUniformLocation(s, "uRect"), glGetUniformLocation(s, "uUvRect"),
           glGetUniformLocation(s, "uScreen"), glGetUniformLocation(s, "uTint"),
           glGetUniformLocation(s, "uTexture")};

    // Corners of a unit square in strip order: lower left, lower right, upper left, upper right.
    // The same values serve as position and as texture coordinate in the screen shader.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);

    // Meshes tile their textures and use mipmaps; screen pictures are drawn near 1:1 and must
    // not bleed at their edges.
    glGenSamplers(1, &repeatSampler_);
    // A bound sampler overrides the texture's own wrap and filter settings, so one cached texture
    // can tile on a mesh and clamp on the screen.
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &screenSampler_);
    glSamplerParameteri(screenSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(screenSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(screenSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(screenSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    shadowQuad_ = Mesh::plane(1, 1);
    shadowImage_ = std::make_shared<const Image>(Image::softDisc({0, 0, 0, 255}, 64, 0.25f));
}

GlRenderer::~GlRenderer() {
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &screenSampler_);
}

void GlRenderer::draw(const FramePlan& plan, int fbw, int fbh) {
    framebufferWidth_ = fbw;
    framebufferHeight_ = fbh;
    // glClear obeys the scissor box and the depth mask, so both are reset before the whole frame
    // is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbw, fbh);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With culling off, both sides of a triangle are drawn, and quads mirrored by a negative size
    // stay visible.
    glDisable(GL_CULL_FACE);

    for (const CameraPass& pass : plan.passes)
        drawPass(pass, plan);
    if (!plan.screenWithoutCamera.empty()) {
        glDisable(GL_SCISSOR_TEST);
        beginScreen(plan);
        drawScreenItems(plan.screenWithoutCamera);
    }
    // A camera pass leaves its scissor box on; without this the GUI would be cut to the last
    // camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    beginScreen(plan);
    drawGui(plan.gui, plan);

    glBindVertexArray(0);
    // Unit 0 goes back to using the texture's own parameters, so the samplers do not affect
    // drawing done elsewhere in this context.
    glBindSampler(0, 0);
    texts_.endFrame();
    // Sweeping comes after all drawing, once this frame's lookups are over.
    meshes_.sweep();
    textures_.sweep();
}

void GlRenderer::drawPass(const CameraPass& pass, const FramePlan& plan) {
    // Plan units to framebuffer pixels: a plan 800 wide on a framebuffer 1600 wide gives 2. An
    // empty plan gives 1 instead of a division by zero.
    float sx = plan.width > 0 ? static_cast<float>(framebufferWidth_) / plan.width : 1;
    float sy = plan.height > 0 ? static_cast<float>(framebufferHeight_) / plan.height : 1;
    PixelBox box = toFramebuffer(pass.pixelRect, sx, sy, framebufferWidth_, framebufferHeight_);
    if (box.w <= 0 || box.h <= 0) return;
    // The viewport does not limit glClear, but the scissor box does; it keeps this camera's clear
    // from wiping pictures drawn by earlier passes.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.w, box.h);
    glViewport(box.x, box.y, box.w, box.h);
    glDepthMask(GL_TRUE);
    // Other clear flags fall through both branches and keep the colour and depth already there.
    if (pass.clear == CameraClearFlags::SolidColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == CameraClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    meshProgram_.use();
    glUniform3fv(mu_.sunDir, 1, glm::value_ptr(plan.sun.direction));
    glUniform3fv(mu_.sunColor, 1, glm::value_ptr(plan.sun.color));
    glUniform3fv(mu_.ambient, 1, glm::value_ptr(plan.sun.ambient));
    glUniform1i(mu_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so a surface drawn again at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    drawMeshes(pass.opaque, pass, false);

    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage adds up properly: 0.5 over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but write none, so they cannot
    // cut holes in one another. What they look like therefore depends on their order in the lists.
    glDepthMask(GL_FALSE);
    drawShadows(pass);
    drawMeshes(pass.transparent, pass, false);
    drawMeshes(pass.trails, pass, true);
    // The mask is restored because a later depth clear would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    // The camera's screen elements, clipped to its viewport.
    beginScreen(plan);
    // beginScreen widens the viewport to the whole framebuffer but leaves the scissor box alone,
    // and that box does the clipping.
    drawScreenItems(pass.screen);
}

void GlRenderer::drawMeshes(const std::vector<MeshItem>& items, const CameraPass& pass,
                            bool transient) {
    glm::mat4 viewProjection = pass.projection * pass.view;
    for (const MeshItem& item : items) {
        bool bound = transient ? meshes_.bindTransient(*item.mesh) : meshes_.bind(item.mesh);
        if (!bound) continue;
        const Material* material = item.material.get();
        glm::mat4 mvp = viewProjection * item.model;
        // The inverse transpose keeps normals perpendicular under uneven scaling: a model
        // stretched by 2 along x scales the normal's x by 0.5. The fragment shader restores the
        // length.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(mu_.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glm::vec4 color = material ? material->color() : glm::vec4(1);
        glUniform4fv(mu_.color, 1, glm::value_ptr(color));
        // A trail without a material glows plain white.
        bool lit = material ? material->lit() : !transient;
        glUniform1i(mu_.lit, lit ? 1 : 0);
        // White multiplies to no change, so an untextured mesh shows its plain material and vertex
        // colours.
        GLuint texture = material && material->mainTexture()
                             ? textures_.get(material->mainTexture().image())
                             : textures_.white();
        glBindTexture(GL_TEXTURE_2D, texture);
        // With an index buffer bound, the last argument is a byte offset into it: a range starting
        // at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(item.range.first * sizeof(std::uint32_t)));
    }
}

void GlRenderer::drawShadows(const CameraPass& pass) {
    // The bind comes second, so a pass without shadows touches no GL state; every disc then shares
    // this one binding.
    if (pass.shadows.empty() || !meshes_.bind(shadowQuad_)) return;
    glm::mat4 viewProjection = pass.projection * pass.view;
    glUniform1i(mu_.lit, 0);
    glBindTexture(GL_TEXTURE_2D, textures_.get(shadowImage_));
    glm::mat3 identity(1);
    glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity));
    // Lifted a little and pulled towards the camera so the ground never hides the disc.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values lower the depth used in the test: the first grows with the triangle's slope,
    // the second is a constant step.
    glPolygonOffset(-1, -4);
    for (const ShadowItem& s : pass.shadows) {
        // The scale applies first and the move second, so the centre is not scaled. A radius of 3
        // scales the quad by 6, the disc's diameter.
        glm::mat4 model = glm::translate(glm::mat4(1), s.centre + glm::vec3(0, 0.01f, 0)) *
                          glm::scale(glm::mat4(1), glm::vec3(2 * s.radius, 1, 2 * s.radius));
        glm::mat4 mvp = viewProjection * model;
        glUniformMatrix4fv(mu_.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
        // The fragment shader multiplies this alpha with the disc image's own, so opacity fades
        // the whole shadow evenly.
        glm::vec4 color(1, 1, 1, s.opacity);
        glUniform4fv(mu_.color, 1, glm::value_ptr(color));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(shadowQuad_->indices().size()),
                       GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets all the state drawQuad relies on. It has to run again after meshes are drawn, since they
// change the program, sampler, vertex array and depth test.
void GlRenderer::beginScreen(const FramePlan& plan) {
    glViewport(0, 0, framebufferWidth_, framebufferHeight_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    screenProgram_.use();
    // At least 1 each way, because the vertex shader divides by this size.
    glUniform2f(su_.screen, static_cast<float>(std::max(plan.width, 1)),
                static_cast<float>(std::max(plan.height, 1)));
    glUniform4f(su_.uvRect, 0, 0, 1, 1);
    glUniform1i(su_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, screenSampler_);
    glBindVertexArray(quadVao_);
}

// The rectangle is in plan units from the lower left. A negative width or height mirrors the
// picture, as the corners swap sides while the texture coordinates do not.
void GlRenderer::drawQuad(const Rect& rect, GLuint texture, const glm::vec4& tint) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(su_.rect, rect.x, rect.y, rect.width, rect.height);
    glUniform4fv(su_.tint, 1, glm::value_ptr(tint));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlRenderer::drawText(glm::vec2 point, TextAnchor anchor, TextAlignment alignment,
                          const std::string& text, const std::string& font, int size,
                          const glm::vec4& color) {
    const GlTextCache::Entry* e = texts_.get(text, font, size, alignment);
    // Without a cache entry there is nothing to draw, and the text is skipped.
    if (!e) return;
    glm::vec2 extent(static_cast<float>(e->width), static_cast<float>(e->height));
    // Whole pixels keep the glyphs sharp.
    glm::vec2 corner = glm::round(blockCorner(point, extent, anchor));
    drawQuad({corner.x, corner.y, extent.x, extent.y}, e->texture, color);
}

void GlRenderer::drawScreenItems(const std::vector<ScreenItem>& items) {
    for (const ScreenItem& item : items) {
        if (auto* quad = std::get_if<ScreenQuad>(&item.item)) {
            drawQuad(quad->rect, textures_.get(quad->texture.image()), quad->tint);
        } else if (auto* text = std::get_if<ScreenText>(&item.item)) {
            drawText(text->point, text->anchor, text->alignment, text->text, text->font, text->size,
                     text->color);
        }
    }
}

void GlRenderer::drawGui(const std::vector<GuiCommand>& commands, const FramePlan& plan) {
    for (const GuiCommand& c : commands) {
        // GUI rectangles count y down from the top, drawing counts it up from the bottom. In a
        // plan 600 high, y = 10 with height 30 becomes 600 - 10 - 30 = 560, the new lower edge.
        Rect r{c.rect.x, static_cast<float>(plan.height) - c.rect.y - c.rect.height, c.rect.width,
               c.rect.height};
        if (c.kind == GuiCommand::Kind::Texture) {
            drawQuad(r, textures_.get(c.texture.image()), c.tint);
        } else {
            // The alignment picks a point inside the rectangle: a fraction of (0.5, 0.5) in a 100
            // by 20 box adds (50, 10). Passing the same alignment as the anchor below puts the
            // matching point of the text block there.
            glm::vec2 point = r.min() + anchorFraction(c.style.alignment) *
                                            glm::vec2(std::abs(r.width), std::abs(r.height));
            // A size of zero or less counts as unset and becomes 16.
            int size = c.style.fontSize > 0 ? c.style.fontSize : 16;
            drawText(point, c.style.alignment, TextAlignment::Left, c.text, c.style.font, size,
                     c.style.color);
        }
    }
}

}  // namespace engine
