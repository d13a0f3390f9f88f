/*
 * Uploads meshes into OpenGL buffers and binds them for drawing. bind keeps a set of buffers per
 * mesh, found by address, and refills it when the mesh's version differs from the uploaded one;
 * bindTransient rewrites a single shared set on each call. Entries do not keep their mesh alive,
 * and sweep frees the buffers of meshes that are gone. A GL context must be current throughout,
 * also for construction and destruction.
 */
#include "platform/backend/sdl/gl_mesh_cache.hpp"

#include <vector>

namespace engine {

namespace {
// Must agree with the attribute sizes in create and the order of values in fill.
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
}

GlMeshCache::Buffers GlMeshCache::create() {
    Buffers b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    // Bound first, because the vertex array records the index buffer and the attribute pointers
    // set while it is bound.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    // Counted in floats: the attributes start at 0, 3, 6 and 8, which is 0, 12, 24 and 32 bytes
    // into a 48-byte vertex.
    std::size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[i]);
    }
    glBindVertexArray(0);
    return b;
}

void GlMeshCache::destroy(Buffers& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
    b = {};
}

// Normals and uvs are read by the position's index, so the mesh needs one of each per vertex.
void GlMeshCache::fill(const Buffers& b, const Mesh& mesh, GLenum usage) {
    std::vector<float> data;
    data.reserve(mesh.vertexCount() * kFloatsPerVertex);
    bool colors = !mesh.colors().empty();
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const glm::vec3& p = mesh.positions()[i];
        const glm::vec3& n = mesh.normals()[i];
        const glm::vec2& t = mesh.uvs()[i];
        // A mesh without colours gets opaque white, so the vertex layout stays the same.
        glm::vec4 c = colors ? mesh.colors()[i] : glm::vec4(1);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
    // This also brings back the index buffer for the second upload; the array buffer is not part
    // of the vertex array's state and is bound separately.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), usage);
}

GlMeshCache::GlMeshCache() : stream_(create()) {}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_)
        destroy(entry.buffers);
    destroy(stream_);
}

bool GlMeshCache::bind(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangleCount() == 0) return false;
    auto it = entries_.find(mesh.get());
    // A new mesh can be allocated at a dead one's address. The expired entry reveals this, and
    // dropping it prevents the old geometry from being drawn even if the versions match.
    if (it != entries_.end() && it->second.mesh.expired()) {
        destroy(it->second.buffers);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(mesh.get(), Entry{mesh, 0, create()}).first;
        fill(it->second.buffers, *mesh, GL_STATIC_DRAW);
        it->second.version = mesh->version();
    } else if (it->second.version != mesh->version()) {
        fill(it->second.buffers, *mesh, GL_STATIC_DRAW);
        it->second.version = mesh->version();
    }
    // Needed when the entry was up to date, as fill has then bound nothing.
    glBindVertexArray(it->second.buffers.vao);
    return true;
}

bool GlMeshCache::bindTransient(const Mesh& mesh) {
    if (mesh.triangleCount() == 0) return false;
    // fill leaves the stream's vertex array bound, ready to draw. Its contents last until the next
    // call here, so draw before passing another mesh.
    fill(stream_, mesh, GL_STREAM_DRAW);
    return true;
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            destroy(it->second.buffers);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
