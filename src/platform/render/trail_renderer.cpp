/*
 * Records where a moving object has been and turns that into a camera-facing strip of triangles.
 * lateUpdate drops expired points, refreshes the head and adds a point after enough movement;
 * buildRibbon reads that state without changing it, so it can be called once per camera. Point
 * order, oldest to newest, carries through expiry, texture coordinates and vertex numbering.
 */
#include "platform/render/trail_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"

namespace engine {

void TrailRenderer::clear() {
    points_.clear();
    hasHead_ = false;
}

void TrailRenderer::prune(double now) {
    // Points are appended in time order, so the scan can stop at the first one young enough.
    while (!points_.empty() && now - points_.front().time > time_)
        points_.pop_front();
}

void TrailRenderer::lateUpdate() {
    double now = Time::time();
    prune(now);
    glm::vec3 p = transform().position();
    // A NaN position would poison the whole band; skip the frame instead.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    // The head follows the object even while emission is off or the move is too small for a new
    // point.
    head_ = {p, now};
    hasHead_ = true;
    if (!emitting_) return;
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance_)
        points_.push_back({p, now});
}

std::shared_ptr<Mesh> TrailRenderer::buildRibbon(const glm::vec3& eye) const {
    std::vector<Point> line(points_.begin(), points_.end());
    // A head lying on the last point would add a zero-length segment.
    if (hasHead_ && (line.empty() || line.back().position != head_.position)) line.push_back(head_);
    auto mesh = std::make_shared<Mesh>();
    if (line.size() < 2 || time_ <= 0) return mesh;

    double newest = line.back().time;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec3& p = line[i].position;
        glm::vec3 along =
            line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position;
        glm::vec3 toEye = eye - p;
        glm::vec3 side = glm::cross(along, toEye);
        float len = glm::length(side);
        // The cross product vanishes when the trail runs straight at the eye or its points
        // coincide; a fixed side then avoids dividing by zero.
        side = len > 1e-6f ? side / len : glm::vec3(0, 1, 0);
        // Fraction of the trail's life used up: 0 at the object, 1 at the oldest kept point.
        float age = std::clamp(static_cast<float>((newest - line[i].time) / time_), 0.0f, 1.0f);
        float half = 0.5f * (startWidth_ + (endWidth_ - startWidth_) * age);
        float u = static_cast<float>(i) / (line.size() - 1);
        glm::vec3 n = len > 1e-6f ? glm::normalize(toEye) : glm::vec3(0, 0, -1);
        for (int s = 0; s < 2; ++s) {
            positions.push_back(p + side * (s == 0 ? -half : half));
            normals.push_back(n);
            uvs.push_back({u, static_cast<float>(s)});
            colors.push_back({1, 1, 1, 1 - age});
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
        // Point i owns vertices 2i and 2i + 1; for i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
        std::uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    mesh->setVertices(std::move(positions), std::move(normals), std::move(uvs), std::move(colors));
    mesh->setIndices(std::move(indices));
    return mesh;
}

}  // namespace engine
