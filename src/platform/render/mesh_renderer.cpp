/*
 * Gives an object its mesh and materials on a share-until-edited basis. The shared setters store
 * the caller's pointer, while mesh() and material() swap in a private copy the first time and
 * return that same copy afterwards. A flag records which state holds; storing a shared object
 * clears it, so the next editing call copies again.
 */
#include "platform/render/mesh_renderer.hpp"

#include <algorithm>

namespace engine {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsCopy_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsCopy_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        ownsCopy_ = true;
    }
    return mesh_;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) {
    if (material) materials_.push_back(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
    ownsCopy_ = false;
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsCopy_ = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (!ownsCopy_) {
        auto copy = materials_.empty() || !materials_.front()
                        ? std::make_shared<Material>()
                        : std::make_shared<Material>(*materials_.front());
        // setSharedMaterial clears the flag, so it has to be set after this call or the next
        // material() would copy again.
        setSharedMaterial(std::move(copy));
        ownsCopy_ = true;
    }
    return materials_.front();
}

std::shared_ptr<const Material> MeshRenderer::materialFor(std::size_t subMesh) const {
    if (materials_.empty()) return nullptr;
    // With 3 materials, sub-mesh 5 uses index 2. The empty case must return first, since size() -
    // 1 would wrap.
    return materials_[std::min(subMesh, materials_.size() - 1)];
}

}  // namespace engine
