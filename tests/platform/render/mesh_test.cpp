/*
 * Checks mesh geometry without an engine fixture: the winding, normals and sizes of the built-in
 * shapes, the merging of placed parts, and the clean-up of bad index data. The shape table feeds
 * one winding test, while the other tests build their own meshes. Triangles are read as three
 * consecutive indices, and sub-meshes as ranges with a first index and a count.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.hpp"

using namespace engine;

namespace {

struct Named {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    // Chooses the outward reference in the winding test: the centroid for solids around the
    // origin, the stored normal for flat shapes.
    bool closed;
};

std::vector<Named> primitives() {
    return {{"box", Mesh::box({1, 2, 3}), true},
            {"sphere", Mesh::sphere(0.5f, 12, 8), true},
            {"capsule", Mesh::capsule(0.3f, 1.8f, 12, 4), true},
            {"cylinder", Mesh::cylinder(0.4f, 1, 12), true},
            {"plane", Mesh::plane(4, 2, 3), false},
            {"quad", Mesh::quad(2, 1), false}};
}

TEST(MeshTest, PrimitivesWindOutwardWithUnitNormals) {
    for (const Named& p : primitives()) {
        SCOPED_TRACE(p.name);
        const Mesh& m = *p.mesh;
        // An empty mesh would pass the loops below without checking anything.
        ASSERT_GT(m.triangleCount(), 0u);
        const auto& pos = m.positions();
        const auto& idx = m.indices();
        for (const glm::vec3& n : m.normals())
            EXPECT_NEAR(glm::length(n), 1, 1e-4);
        int degenerate = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            glm::vec3 a = pos[idx[i]], b = pos[idx[i + 1]], c = pos[idx[i + 2]];
            // The cross product follows the vertex order, so swapping two corners flips its sign.
            // Its length is twice the triangle's area, which makes near zero the test for a
            // collapsed triangle.
            glm::vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) < 1e-7f) {
                ++degenerate;  // the poles of round shapes
                continue;
            }
            glm::vec3 centroid = (a + b + c) / 3.0f;
            // Closed shapes centred on the origin face away from it; flat ones along their
            // normals.
            glm::vec3 outward = p.closed ? centroid : m.normals()[idx[i]];
            EXPECT_GT(glm::dot(face, outward), 0) << "triangle " << i / 3;
            EXPECT_GT(glm::dot(face, m.normals()[idx[i]]), 0) << "triangle " << i / 3;
        }
        // Skipped triangles go unchecked, so at most a quarter of the mesh may be skipped.
        EXPECT_LE(degenerate, static_cast<int>(m.triangleCount() / 4));
    }
}

TEST(MeshTest, PrimitivesHaveTheirSizes) {
    auto box = Mesh::box({1, 2, 3});
    EXPECT_EQ(box->boundsMin(), glm::vec3(-0.5f, -1, -1.5f));
    EXPECT_EQ(box->boundsMax(), glm::vec3(0.5f, 1, 1.5f));
    // The height of 2 includes the round caps: the top is at 1, not at 1 + 0.25.
    auto capsule = Mesh::capsule(0.25f, 2);
    EXPECT_NEAR(capsule->boundsMax().y, 1, 1e-5);
    EXPECT_NEAR(capsule->boundsMin().y, -1, 1e-5);
    EXPECT_NEAR(capsule->boundsMax().x, 0.25f, 1e-5);
    auto plane = Mesh::plane(4, 2);
    EXPECT_EQ(plane->boundsMax(), glm::vec3(2, 0, 1));
    EXPECT_EQ(Mesh::quad()->normals()[0], glm::vec3(0, 0, -1));
}

TEST(MeshTest, CombinePlacesPartsAndKeepsSubMeshesWhenAsked) {
    auto box = Mesh::box();
    auto plane = Mesh::plane(2, 2);
    // The null mesh must be skipped: it adds nothing to the merged totals and gets no sub-mesh in
    // the split result.
    std::vector<CombineInstance> parts = {
        {box, glm::translate(glm::mat4(1), glm::vec3(10, 0, 0))},
        {plane, glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0))},
        {nullptr, glm::mat4(1)}};
    auto merged = Mesh::combine(parts);
    EXPECT_EQ(merged->vertexCount(), box->vertexCount() + plane->vertexCount());
    EXPECT_EQ(merged->triangleCount(), box->triangleCount() + plane->triangleCount());
    EXPECT_EQ(merged->subMeshes().size(), 1u);
    EXPECT_NEAR(merged->boundsMax().x, 10.5f, 1e-5);
    // The plane's up normal turned with it.
    glm::vec3 n = merged->normals()[box->vertexCount()];
    EXPECT_NEAR(n.z, 1, 1e-5);

    // Passing false keeps one range per real part, so the plane's range starts where the box's
    // indices end.
    auto split = Mesh::combine(parts, false);
    auto subs = split->subMeshes();
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].count, box->indices().size());
    EXPECT_EQ(subs[1].first, box->indices().size());
    EXPECT_EQ(subs[1].count, plane->indices().size());
    // Indices of the second part point past the first part's vertices.
    EXPECT_GE(split->indices()[subs[1].first], box->vertexCount());
}

TEST(MeshTest, BadIndicesAreDroppedAndEditsChangeTheVersion) {
    Mesh m;
    // Empty normal and uv lists are filled up to the vertex count, here 3.
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {});
    EXPECT_EQ(m.normals().size(), 3u);
    EXPECT_EQ(m.uvs().size(), 3u);
    std::uint64_t v = m.version();
    // Of the eight indices, 0 1 2 is kept, 0 2 7 goes because only vertices 0 to 2 exist, and the
    // trailing 1 2 is no whole triangle.
    m.setIndices({0, 1, 2, 0, 2, 7, 1, 2});
    EXPECT_NE(m.version(), v);
    EXPECT_EQ(m.indices(), (std::vector<std::uint32_t>{0, 1, 2}));

    // Shrinking the vertices drops the triangles that used the lost ones.
    m.setVertices({{0, 0, 0}, {1, 0, 0}}, {}, {});
    EXPECT_EQ(m.triangleCount(), 0u);
    EXPECT_TRUE(m.subMeshes().empty());
}

}  // namespace
