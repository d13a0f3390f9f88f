#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "platform/render/mesh.hpp"

namespace engine {

// Vertex arrays of meshes: uploaded on first use and again when a mesh's version changes,
// freed when the mesh is gone. Attributes: 0 position, 1 normal, 2 uv, 3 colour.
class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array; false for a mesh without triangles.
    bool bind(const std::shared_ptr<const Mesh>& mesh);
    // Binds a mesh drawn once (a trail's band) through a reused stream buffer.
    bool bindTransient(const Mesh& mesh);
    void sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Buffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        Buffers buffers;
    };
    static Buffers create();
    static void destroy(Buffers& b);
    static void fill(const Buffers& b, const Mesh& mesh, GLenum usage);

    std::unordered_map<const Mesh*, Entry> entries_;
    Buffers stream_;
};

}  // namespace engine
