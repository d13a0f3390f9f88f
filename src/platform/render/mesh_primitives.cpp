/*
 * Generates the basic solids and flat shapes as indexed triangles. Each shape appends vertices to
 * a Builder, joins them by the returned indices and lets build() hand the arrays to a Mesh. Round
 * shapes are rows of vertices around the y axis stitched by ringBand, which depends on the exact
 * order in which the rows were added. Vertices are repeated wherever a normal or texture
 * coordinate has to differ at the same point. Corner order decides which side faces out, so it
 * must survive any change.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/mesh.hpp"

namespace engine {

namespace {

// Gathers vertices and triangles; quads take their corners counter-clockwise around the
// outward normal.
struct Builder {
    // Parallel arrays: entry i of each describes vertex i.
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    // Returns the new vertex's index. Indices are consecutive, which callers use to compute
    // positions in a grid instead of storing them.
    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Splits along the a–c diagonal; both triangles keep the winding of the quad.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Call once, last: the arrays are moved out. Vertices go first because setIndices drops
    // triangles whose vertices do not exist yet.
    std::shared_ptr<Mesh> build() {
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices(std::move(positions), std::move(normals), std::move(uvs));
        mesh->setIndices(std::move(indices));
        return mesh;
    }
};

constexpr float kPi = std::numbers::pi_v<float>;

// A grid of rings round the y axis: ring i has `segments` + 1 vertices (the seam repeats), and
// rings run from the top down.
void ringBand(Builder& b, std::uint32_t first, int rings, int segments) {
    auto at = [&](int i, int j) {
        return first + static_cast<std::uint32_t>(i * (segments + 1) + j);
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j)
            b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
}

}  // namespace

// Gives each face four vertices of its own, 24 in all, because the three faces meeting at a corner
// need different normals.
std::shared_ptr<Mesh> Mesh::box(glm::vec3 size) {
    Builder b;
    glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 n, u, v;
    };
    // Each face has a normal n and two edge directions with u × v = n, which makes the corner
    // order below counter-clockwise seen from outside.
    const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        auto corner = [&](float su, float sv, glm::vec2 uv) {
            // The sum is a corner of the cube from -1 to 1; multiplying by the half size stretches
            // it to the box.
            return b.vertex((f.n + f.u * su + f.v * sv) * h, f.n, uv);
        };
        std::uint32_t a = corner(-1, -1, {0, 0}), c1 = corner(1, -1, {1, 0});
        std::uint32_t c2 = corner(1, 1, {1, 1}), d = corner(-1, 1, {0, 1});
        b.quad(a, c1, c2, d);
    }
    return b.build();
}

// Rows run from the pole at theta 0 to the pole at pi; the defaults give 17 rows of 25, so 425
// vertices. At the poles a whole row shares one point, so one triangle of each quad there has no
// area.
std::shared_ptr<Mesh> Mesh::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    for (int i = 0; i <= rings; ++i) {
        float theta = kPi * i / rings;
        // The `<=` adds a vertex at the starting angle again, with texture coordinate 1 instead of
        // 0; sharing one vertex would squeeze the whole texture backwards into the last segment.
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
            b.vertex(n * radius, n,
                     {static_cast<float>(j) / segments, 1 - static_cast<float>(i) / rings});
        }
    }
    ringBand(b, 0, rings, segments);
    return b.build();
}

// Builds a sphere cut at its equator, with the halves moved apart along y. Both halves have a rim
// row, and the band between the two rims forms the straight side.
std::shared_ptr<Mesh> Mesh::capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    // A smaller height would make `half` negative and push the caps through each other.
    height = std::max(height, 2 * radius);
    float half = height * 0.5f - radius;
    Builder b;
    // Rings of the upper cap down to its rim, then of the lower cap from its rim.
    int total = 2 * (rings + 1);
    for (int r = 0; r < total; ++r) {
        bool upper = r <= rings;
        // With 8 rings, row 8 ends the upper cap at pi / 2, row 9 starts the lower cap at the same
        // angle, and row 17 reaches pi.
        float theta =
            upper ? 0.5f * kPi * r / rings : 0.5f * kPi * (1 + float(r - rings - 1) / rings);
        float offset = upper ? half : -half;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
            glm::vec3 p = n * radius + glm::vec3(0, offset, 0);
            // The v coordinate follows real height, from 1 at the top to 0 at the bottom, so a
            // texture is not stretched across the straight side.
            b.vertex(p, n, {static_cast<float>(j) / segments, 0.5f + p.y / height});
        }
    }
    // One band fewer than there are rows.
    ringBand(b, 0, total - 1, segments);
    return b.build();
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float half = height * 0.5f;
    for (int i = 0; i < 2; ++i) {
        float y = i == 0 ? half : -half;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            glm::vec3 n(std::cos(phi), 0, std::sin(phi));
            b.vertex(n * radius + glm::vec3(0, y, 0), n,
                     {static_cast<float>(j) / segments, i == 0 ? 1.0f : 0.0f});
        }
    }
    // Must run while the two side rows are the sole vertices, starting at 0; the caps come after.
    ringBand(b, 0, 1, segments);
    // The caps repeat the rim with vertical normals, which keeps the edge sharp.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? half : -half;
        glm::vec3 n(0, cap == 0 ? 1 : -1, 0);
        std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
        // The rim vertices added next follow the centre directly.
        std::uint32_t first = centre + 1;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            glm::vec2 c(std::cos(phi), std::sin(phi));
            b.vertex({c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (int j = 0; j < segments; ++j) {
            std::uint32_t p = first + j, q = first + j + 1;
            // Increasing angle turns from +x towards +z, which is clockwise seen from above, so
            // the top cap swaps p and q to face up.
            if (cap == 0)
                b.triangle(centre, q, p);
            else
                b.triangle(centre, p, q);
        }
    }
    return b.build();
}

// Lays out (cells + 1)² vertices row by row along z, so cells 2 gives 9 vertices and 8 triangles.
std::shared_ptr<Mesh> Mesh::plane(float width, float depth, int cells) {
    cells = std::max(cells, 1);
    Builder b;
    for (int k = 0; k <= cells; ++k) {
        for (int i = 0; i <= cells; ++i) {
            float u = static_cast<float>(i) / cells, v = static_cast<float>(k) / cells;
            b.vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    }
    // Must match the order of the loops above: k picks the row, i the place in it.
    auto at = [cells](int i, int k) { return static_cast<std::uint32_t>(k * (cells + 1) + i); };
    for (int k = 0; k < cells; ++k)
        for (int i = 0; i < cells; ++i)
            b.quad(at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
    return b.build();
}

std::shared_ptr<Mesh> Mesh::quad(float width, float height) {
    Builder b;
    float w = width * 0.5f, h = height * 0.5f;
    glm::vec3 n(0, 0, -1);
    std::uint32_t a = b.vertex({-w, -h, 0}, n, {0, 0}), c1 = b.vertex({w, -h, 0}, n, {1, 0});
    std::uint32_t c2 = b.vertex({w, h, 0}, n, {1, 1}), d = b.vertex({-w, h, 0}, n, {0, 1});
    // Goes up the left side first, so the winding agrees with the -z normal; a, c1, c2, d would
    // face +z.
    b.quad(a, d, c2, c1);
    return b.build();
}

}  // namespace engine
