/*
 * Turns the live world into a FramePlan, a plain description of one frame that holds no graphics
 * calls. The object tree is walked once into a Scene of borrowed component pointers, sorted by
 * kind, and then each camera filters that same Scene by layer into its own pass. Walk order
 * matters: it picks the light and settles ties in the later stable sorts. Sunlight is worked out
 * once and shared by all passes. If there are no cameras, the screen elements go into a separate
 * list instead.
 */
#include "platform/render/frame_plan.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/screen_texture.hpp"
#include "platform/screen/text_label.hpp"

namespace engine {

namespace {

// What one walk of the world found. The component pointers are borrowed, so a Scene must not
// outlive the frame being planned; planFrame keeps it as a local.
struct Scene {
    struct Drawn {
        const MeshRenderer* renderer;
        // Shared ownership, passed on to the MeshItems, so the finished plan keeps its meshes
        // alive by itself.
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model;
        // The layer of the owning object, stored here because the cameras test it long after the
        // walk has left the object.
        int layer;
    };
    struct Element {
        const ScreenElement* element;
        int layer;
    };
    struct Shadow {
        const GroundShadow* shadow;
        int layer;
    };
    struct Trail {
        const TrailRenderer* trail;
        int layer;
    };
    std::vector<Drawn> meshes;
    std::vector<Element> elements;
    std::vector<Shadow> shadows;
    std::vector<Trail> trails;
    // Stays null when the walk meets no live light; planFrame then uses its built-in sun.
    const Light* light = nullptr;
};

bool live(const Component& c) {
    return !c.destroyRequested() && c.isActiveAndEnabled();
}

// Visits an object before its children, depth first, and files each live component under the first
// kind it matches. Returning early on an inactive or doomed object also skips its whole subtree.
void gather(const GameObject& object, Scene& scene) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    int layer = object.layer();
    for (const auto& owned : object.components()) {
        const Component* c = owned.get();
        if (!live(*c)) continue;
        if (auto* renderer = dynamic_cast<const MeshRenderer*>(c)) {
            // The renderer holds no geometry itself: the mesh comes from a MeshFilter on the same
            // object. Without a filter, a mesh or a triangle there is nothing to draw, so the
            // renderer is left out.
            auto* filter = object.getComponent<MeshFilter>();
            if (filter && filter->sharedMesh() && filter->sharedMesh()->triangleCount() > 0)
                scene.meshes.push_back({renderer, filter->sharedMesh(),
                                        object.transform().localToWorldMatrix(), layer});
        } else if (auto* element = dynamic_cast<const ScreenElement*>(c)) {
            scene.elements.push_back({element, layer});
        } else if (auto* shadow = dynamic_cast<const GroundShadow*>(c)) {
            scene.shadows.push_back({shadow, layer});
        } else if (auto* trail = dynamic_cast<const TrailRenderer*>(c)) {
            scene.trails.push_back({trail, layer});
        } else if (auto* light = dynamic_cast<const Light*>(c)) {
            // The first light in walk order wins; later ones are ignored.
            if (!scene.light) scene.light = light;
        }
    }
    for (const auto& child : object.children())
        gather(*child, scene);
}

// Converts an element to a drawable item, or to nothing when it would be invisible: no texture,
// empty text, or alpha of zero or less. The camera is null when planFrame finds no cameras.
std::optional<ScreenItem> screenItem(const ScreenElement& element, const Camera* camera) {
    if (auto* texture = dynamic_cast<const ScreenTexture*>(&element)) {
        if (!texture->texture()) return std::nullopt;
        glm::vec4 tint = texture->tint();
        if (tint.a <= 0) return std::nullopt;
        return ScreenItem{element.drawOrder(),
                          ScreenQuad{texture->screenRect(camera), texture->texture(), tint}};
    }
    if (auto* label = dynamic_cast<const TextLabel*>(&element)) {
        if (label->text().empty() || label->color().a <= 0) return std::nullopt;
        return ScreenItem{
            element.drawOrder(),
            ScreenText{label->anchorPoint(camera), label->anchor(), label->alignment(),
                       label->text(), label->font(), label->drawnFontSize(), label->color()}};
    }
    return std::nullopt;
}

// Lower orders come first and so are drawn beneath. The sort is stable, so elements of equal order
// keep their walk order instead of flickering between frames.
void sortByOrder(std::vector<ScreenItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const ScreenItem& a, const ScreenItem& b) { return a.order < b.order; });
}

CameraPass planCamera(const Camera& camera, const Scene& scene) {
    CameraPass pass;
    pass.pixelRect = camera.pixelRect();
    pass.clear = camera.clearFlags();
    pass.background = camera.backgroundColor();
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix();
    pass.eye = camera.transform().position();

    for (const Scene::Drawn& d : scene.meshes) {
        if (!camera.drawsLayer(d.layer)) continue;
        // Column 3 of the model matrix is the object's translation, so this measures to its
        // origin, not to its nearest surface. It needs pass.eye, set above.
        float distance = glm::distance(pass.eye, glm::vec3(d.model[3]));
        std::vector<SubMesh> ranges = d.mesh->subMeshes();
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // Sub-mesh i takes material i, so one renderer can feed both the opaque and the
            // transparent list.
            MeshItem item{d.mesh, d.renderer->materialFor(i), ranges[i], d.model, distance};
            // A missing material counts as opaque.
            bool transparent = item.material && item.material->transparent();
            (transparent ? pass.transparent : pass.opaque).push_back(std::move(item));
        }
    }
    // Far to near, so that nearer surfaces blend over what lies behind them. Opaque items stay in
    // walk order.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });

    for (const Scene::Shadow& s : scene.shadows) {
        if (!camera.drawsLayer(s.layer)) continue;
        glm::vec3 p = s.shadow->transform().position();
        float opacity = s.shadow->opacityAt(p.y);
        // The disc is flattened onto y = 0 while the object's height sets its size and strength.
        // With the default radius 0.5 and opacity 0.55, height 3 gives radius 0.625 and opacity
        // 0.3575.
        if (opacity > 0) pass.shadows.push_back({{p.x, 0, p.z}, s.shadow->radiusAt(p.y), opacity});
    }
    for (const Scene::Trail& t : scene.trails) {
        if (!camera.drawsLayer(t.layer)) continue;
        auto ribbon = t.trail->buildRibbon(pass.eye);
        // This check must precede front(): a mesh without indices returns an empty sub-mesh list.
        if (ribbon->triangleCount() == 0) continue;
        auto range = ribbon->subMeshes().front();
        // The identity matrix uses the ribbon's vertices as they stand. The distance stays 0
        // because trails are not sorted here.
        pass.trails.push_back({ribbon, t.trail->material(), range, glm::mat4(1), 0});
    }
    for (const Scene::Element& e : scene.elements) {
        if (!camera.drawsLayer(e.layer)) continue;
        if (auto item = screenItem(*e.element, &camera)) pass.screen.push_back(std::move(*item));
    }
    sortByOrder(pass.screen);
    return pass;
}

}  // namespace

FramePlan planFrame() {
    Scene scene;
    for (const auto& root : World::get().roots())
        gather(*root, scene);

    FramePlan plan;
    plan.width = Screen::width();
    plan.height = Screen::height();
    if (scene.light) {
        glm::vec3 forward = scene.light->transform().forward();
        // Normalizing a zero vector would give NaN, so a zero forward is passed through unchanged.
        plan.sun.direction = glm::length(forward) > 0 ? glm::normalize(forward) : forward;
        plan.sun.color = scene.light->color() * scene.light->intensity();
        plan.sun.ambient = scene.light->ambient();
    } else {
        plan.sun.direction = glm::normalize(glm::vec3(-0.3f, -1.0f, -0.45f));
        plan.sun.color = glm::vec3(0.75f);
        plan.sun.ambient = glm::vec3(0.45f);
    }

    std::vector<Camera*> cameras = Camera::allCameras();
    for (const Camera* camera : cameras)
        plan.passes.push_back(planCamera(*camera, scene));
    // No camera means no layer mask to test, so elements of all layers are taken.
    if (cameras.empty()) {
        for (const Scene::Element& e : scene.elements)
            if (auto item = screenItem(*e.element, nullptr))
                plan.screenWithoutCamera.push_back(std::move(*item));
        sortByOrder(plan.screenWithoutCamera);
    }
    plan.gui = Gui::commands();
    return plan;
}

}  // namespace engine
