#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace engine {

// The mesh of an object.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of the mesh, made on first use, so editing it changes no other
    // object; an empty mesh when there is none.
    std::shared_ptr<Mesh> mesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsCopy_ = false;
};

// Draws its object's MeshFilter with its materials: sub-mesh i with material i (the last one
// for sub-meshes beyond the list).
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material);

    // The first material as shared with other renderers; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of its first material, made on first use (a default material
    // when it has none), so changing it changes no other renderer.
    std::shared_ptr<Material> material();
    // The material for a sub-mesh; null when the renderer has none.
    std::shared_ptr<const Material> materialFor(std::size_t subMesh) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsCopy_ = false;
};

}  // namespace engine
