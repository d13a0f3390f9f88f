/*
 * Makes the meshes, materials and objects that the court and player models are put together from.
 * Ground shapes are gathered as quads in a QuadBuilder and turned into one mesh at the end, while
 * the box and texture helpers read an existing mesh and return a new one. The material helpers and
 * addPart then turn a mesh into a drawn child object, with addNode setting its pose.
 */
#include "content/models/mesh_tools.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {

using engine::Mesh;

namespace {

// Gathers quads for one mesh. build() moves the vectors out, so a builder is used for a single
// mesh.
struct QuadBuilder {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    // Corners counter-clockwise round the normal.
    void quad(const glm::vec3 (&p)[4], const glm::vec3& n, const glm::vec2 (&uv)[4]) {
        // Indices count from the vertices already stored, so the second quad starts at 4. Quads
        // share no vertices, which lets each keep its own normal and texture coordinates.
        auto first = static_cast<std::uint32_t>(positions.size());
        for (int i = 0; i < 4; ++i) {
            positions.push_back(p[i]);
            normals.push_back(n);
            uvs.push_back(uv[i]);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    void ground(const GroundRect& r, float tile) {
        // An empty or inverted rectangle adds nothing, so a frame whose inner edge touches the
        // outer one just loses that strip.
        if (r.width() <= 0 || r.depth() <= 0) return;
        // Seen from above, x, then z, turns counter-clockwise round +y in this frame.
        const glm::vec3 p[4] = {{r.x0, 0, r.z0}, {r.x0, 0, r.z1}, {r.x1, 0, r.z1}, {r.x1, 0, r.z0}};
        glm::vec2 uv[4];
        // Texture coordinates come from the position and not from the rectangle's corner, so the
        // pattern runs on unbroken from strip to strip. With a tile of 4, x = 6 gives u = 1.5. The
        // tile must not be zero.
        for (int i = 0; i < 4; ++i)
            uv[i] = glm::vec2(p[i].x, p[i].z) / tile;
        quad(p, {0, 1, 0}, uv);
    }
    std::shared_ptr<Mesh> build() {
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices(std::move(positions), std::move(normals), std::move(uvs));
        mesh->setIndices(std::move(indices));
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> groundRect(const GroundRect& rect, float tile) {
    QuadBuilder b;
    b.ground(rect, tile);
    return b.build();
}

std::shared_ptr<Mesh> groundFrame(const GroundRect& outer, const GroundRect& inner, float tile) {
    QuadBuilder b;
    // The first two strips take the outer rectangle's full width, the other two fill the sides
    // between them. A 10 by 10 square less a centred 6 by 6 one gives 20 + 20 + 12 + 12 = 64. The
    // inner rectangle must lie within the outer one, or strips would overlap or stick out.
    b.ground({outer.x0, outer.x1, outer.z0, inner.z0}, tile);
    b.ground({outer.x0, outer.x1, inner.z1, outer.z1}, tile);
    b.ground({outer.x0, inner.x0, inner.z0, inner.z1}, tile);
    b.ground({inner.x1, outer.x1, inner.z0, inner.z1}, tile);
    return b.build();
}

std::shared_ptr<Mesh> tiledBox(const glm::vec3& size, float tile) {
    auto box = Mesh::box(size);
    std::vector<glm::vec2> uvs = box->uvs();
    const auto& normals = box->normals();
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        // Each face spans the two sizes across it.
        glm::vec3 n = glm::abs(normals[i]);
        // Box normals lie along an axis, so the one component above 0.5 tells which way the face
        // looks. For a size of {0.6, 1.6, 0.6} and a tile of 1, a side face repeats the texture
        // 0.6 times across and 1.6 times up.
        glm::vec2 span = n.x > 0.5f   ? glm::vec2(size.z, size.y)
                         : n.y > 0.5f ? glm::vec2(size.x, size.z)
                                      : glm::vec2(size.x, size.y);
        uvs[i] *= span / tile;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(box->positions(), box->normals(), std::move(uvs));
    mesh->setIndices(box->indices());
    return mesh;
}

// rect holds u0, v0, du, dv. A negative du mirrors the picture: {2, 0, -2, 1} sends u = 0 to 2 and
// u = 1 to 0. The source mesh stays as it was.
std::shared_ptr<Mesh> remapUv(const Mesh& mesh, glm::vec4 rect) {
    std::vector<glm::vec2> uvs = mesh.uvs();
    for (auto& uv : uvs)
        uv = glm::vec2(rect.x, rect.y) + uv * glm::vec2(rect.z, rect.w);
    auto out = std::make_shared<Mesh>();
    out->setVertices(mesh.positions(), mesh.normals(), std::move(uvs), mesh.colors());
    out->setIndices(mesh.indices());
    return out;
}

// Combining a single instance bakes the matrix into the vertices, so the object that carries the
// mesh can keep a plain pose.
std::shared_ptr<Mesh> transformed(const std::shared_ptr<const Mesh>& mesh,
                                  const glm::mat4& matrix) {
    return Mesh::combine({{mesh, matrix}});
}

std::shared_ptr<engine::Material> material(const glm::vec4& colour, const std::string& texture) {
    auto m = engine::Material::make(colour);
    // Without a texture name nothing is loaded and the plain colour remains.
    if (!texture.empty()) m->setMainTexture(engine::Texture::load(texture));
    return m;
}

std::shared_ptr<engine::Material> unlitMaterial(const glm::vec4& colour, const std::string& texture,
                                                bool transparent) {
    auto m = material(colour, texture);
    m->setLit(false);
    m->setTransparent(transparent);
    return m;
}

engine::GameObject& addPart(engine::GameObject& parent, std::string name,
                            std::shared_ptr<Mesh> mesh, std::shared_ptr<engine::Material> mat,
                            const glm::vec3& position, const glm::vec3& eulerDegrees,
                            const glm::vec3& scale) {
    engine::GameObject& part = addNode(parent, std::move(name), position, eulerDegrees);
    // The scale sits on the part's own transform, so children added under a scaled part are
    // stretched with it.
    part.transform().setLocalScale(scale);
    part.addComponent<engine::MeshFilter>(std::move(mesh));
    part.addComponent<engine::MeshRenderer>(std::move(mat));
    return part;
}

engine::GameObject& addNode(engine::GameObject& parent, std::string name, const glm::vec3& position,
                            const glm::vec3& eulerDegrees) {
    engine::GameObject& node = engine::GameObject::create(std::move(name), &parent);
    node.transform().setLocalPosition(position);
    node.transform().setLocalEulerAngles(eulerDegrees);
    return node;
}

}  // namespace content
