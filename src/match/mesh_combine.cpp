/*
 * Gathers the meshes found under the object, hides their carriers and puts the merged result on
 * the object's own filter, all once in start().
 */
#include "match/mesh_combine.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"

void MeshCombine::start() {
    engine::GameObject& self = gameObject();
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    std::vector<engine::CombineInstance> parts;
    for (engine::MeshFilter* filter : self.getComponentsInChildren<engine::MeshFilter>()) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
        // A filter without triangles is passed over before the hiding step, so its object stays
        // active.
        if (!mesh || mesh->triangleCount() == 0) continue;
        // Placed relative to the combiner, so the merged mesh draws where the parts did.
        parts.push_back({mesh, toLocal * filter->transform().localToWorldMatrix()});
        filter->gameObject().setActive(false);
    }
    engine::MeshFilter* own = self.getComponent<engine::MeshFilter>();
    if (own == nullptr) own = &self.addComponent<engine::MeshFilter>();
    if (self.getComponent<engine::MeshRenderer>() == nullptr)
        engine::Log::warning(self.name() + " combines meshes but has no renderer to draw them");
    // Assigned only after the loop, because the object's own former mesh may be among the parts.
    own->setSharedMesh(engine::Mesh::combine(parts, false));
    // The loop also switches this object off if its own filter carried a mesh.
    self.setActive(true);
}
