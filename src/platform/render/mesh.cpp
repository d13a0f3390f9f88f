/*
 * Stores triangle meshes and keeps their arrays consistent: attributes match the positions in
 * length, and indices refer to existing vertices. Both setters end in setIndices, which filters
 * the triangles, rebuilds the sub-mesh ranges and takes a new version number, the signal that a
 * cached upload is stale. Vertices therefore have to be set before the indices that use them.
 * combine() goes through the same setters, so merged meshes obey the same rules.
 */
#include "platform/render/mesh.hpp"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t nextVersion() {
    // Versions are unique across meshes so that a new mesh at a freed address never matches
    // a cached upload of the old one.
    static std::uint64_t counter = 0;
    // Starts at 1, so the 0 of a mesh that was never filled is not handed out.
    return ++counter;
}
}  // namespace

// A single range is not stored, so it is rebuilt here from the index count.
std::vector<SubMesh> Mesh::subMeshes() const {
    if (!subMeshes_.empty()) return subMeshes_;
    if (indices_.empty()) return {};
    return {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
}

void Mesh::setVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                       std::vector<glm::vec2> uvs, std::vector<glm::vec4> colors) {
    // Read before the move below, which leaves the parameter unspecified.
    std::size_t n = positions.size();
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    uvs_ = std::move(uvs);
    normals_.resize(n, glm::vec3(0, 1, 0));
    uvs_.resize(n, glm::vec2(0));
    colors_ = std::move(colors);
    // An empty colour list stays empty, meaning white; a partial one is padded with white, and a
    // longer one is cut.
    if (!colors_.empty()) colors_.resize(n, glm::vec4(1));
    // Indices that no longer fit are dropped.
    setIndices(std::move(indices_), std::move(subMeshes_));
}

// Copies the valid triangles range by range and renumbers the ranges to fit. With ranges {0, 6}
// and {6, 3}, losing the second triangle gives {0, 3} and {3, 3}. Indices that lie in no range are
// not kept.
void Mesh::setIndices(std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes) {
    std::size_t n = positions_.size();
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    std::vector<SubMesh> ranges;
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    for (const SubMesh& s : subMeshes) {
        SubMesh out{static_cast<std::uint32_t>(kept.size()), 0};
        // Added as size_t because first + count could wrap in 32 bits; a range past the end is cut
        // short.
        std::size_t end = std::min<std::size_t>(indices.size(), std::size_t(s.first) + s.count);
        // One or two leftover indices at the end of a range form no triangle and are dropped.
        for (std::size_t i = s.first; i + 3 <= end; i += 3) {
            if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n) {
                kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
                out.count += 3;
            }
        }
        // Kept even when empty, because materials are matched to sub-meshes by position.
        ranges.push_back(out);
    }
    indices_ = std::move(kept);
    subMeshes_ = ranges.size() > 1 ? std::move(ranges) : std::vector<SubMesh>{};
    version_ = nextVersion();
}

void Mesh::clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    subMeshes_.clear();
    version_ = nextVersion();
}

// Starts from a real vertex, not from zero, so a mesh away from the origin does not get bounds
// stretched to include it.
glm::vec3 Mesh::boundsMin() const {
    if (positions_.empty()) return glm::vec3(0);
    glm::vec3 m = positions_.front();
    for (const auto& p : positions_)
        m = glm::min(m, p);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions_.empty()) return glm::vec3(0);
    glm::vec3 m = positions_.front();
    for (const auto& p : positions_)
        m = glm::max(m, p);
    return m;
}

std::shared_ptr<Mesh> Mesh::combine(const std::vector<CombineInstance>& parts,
                                    bool mergeSubMeshes) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> ranges;
    // If one part has colours, the others must supply white, or the colour list would no longer
    // line up with the vertices.
    bool anyColors = std::any_of(parts.begin(), parts.end(), [](const CombineInstance& c) {
        return c.mesh && !c.mesh->colors().empty();
    });
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Shifts the part's indices past the vertices already gathered: after a 24-vertex part,
        // index 0 becomes 24.
        auto base = static_cast<std::uint32_t>(positions.size());
        // The inverse transpose keeps normals perpendicular to their surfaces under uneven
        // scaling. It can change their length, hence the normalizing below.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (std::size_t i = 0; i < m.vertexCount(); ++i) {
            positions.push_back(glm::vec3(part.transform * glm::vec4(m.positions()[i], 1)));
            glm::vec3 n = normalMatrix * m.normals()[i];
            float len = glm::length(n);
            normals.push_back(len > 0 ? n / len : glm::vec3(0, 1, 0));
            uvs.push_back(m.uvs()[i]);
            if (anyColors) colors.push_back(m.colors().empty() ? glm::vec4(1) : m.colors()[i]);
        }
        SubMesh range{static_cast<std::uint32_t>(indices.size()), 0};
        for (std::uint32_t index : m.indices())
            indices.push_back(base + index);
        range.count = static_cast<std::uint32_t>(indices.size()) - range.first;
        ranges.push_back(range);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(positions), std::move(normals), std::move(uvs), std::move(colors));
    // Must follow setVertices: against an empty mesh, all of these indices would be out of range.
    mesh->setIndices(std::move(indices), mergeSubMeshes ? std::vector<SubMesh>{} : ranges);
    return mesh;
}

}  // namespace engine
