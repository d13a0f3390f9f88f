#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// A range of a mesh's indices drawn with one material.
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class Mesh;

struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1};
};

// Triangles with positions, normals, texture coordinates and optional vertex colours, kept on
// the CPU; the window backend uploads them and uploads again when the version changes. Each
// triangle's corners run counter-clockwise around its outward normal (cross(b − a, c − a)
// points out). Primitives are centred on the origin.
class Mesh {
public:
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }  // empty: white
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Never empty for a mesh with triangles: one sub-mesh covers all when none was set.
    std::vector<SubMesh> subMeshes() const;

    // Sets the vertices; normals, uvs and colours shorter than the positions are padded.
    void setVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                     std::vector<glm::vec2> uvs, std::vector<glm::vec4> colors = {});
    // Indices out of range are dropped with their triangle.
    void setIndices(std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    void clear();

    std::size_t vertexCount() const { return positions_.size(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    std::uint64_t version() const { return version_; }
    // Smallest and largest corner of the positions; zero for an empty mesh.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    static std::shared_ptr<Mesh> box(glm::vec3 size = {1, 1, 1});
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along y; the height includes both round ends (at least 2 × radius).
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 24,
                                         int rings = 8);
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    // Flat on y = 0 facing up, `cells` squares along each side.
    static std::shared_ptr<Mesh> plane(float width = 10, float depth = 10, int cells = 1);
    // Upright in the x-y plane facing −z, towards a camera that looks along +z.
    static std::shared_ptr<Mesh> quad(float width = 1, float height = 1);

    // One mesh of several, each placed by its matrix; with mergeSubMeshes false every part
    // becomes a sub-mesh of its own.
    static std::shared_ptr<Mesh> combine(const std::vector<CombineInstance>& parts,
                                         bool mergeSubMeshes = true);

private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
