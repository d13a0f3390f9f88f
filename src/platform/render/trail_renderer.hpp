#pragma once

#include <deque>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace engine {

// A ribbon behind a moving object: after every frame it records the object's world position
// (a new point once the object has moved minVertexDistance from the last one), keeps the points
// of the last `time` seconds of game time, and draws them as a band facing the camera, from
// startWidth at the object to endWidth at the oldest point, fading out with age.
class TrailRenderer final : public Component {
public:
    struct Point {
        glm::vec3 position;
        double time;
    };

    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds > 0 ? seconds : 0; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    void setWidth(float width) { startWidth_ = endWidth_ = width; }
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float d) { minVertexDistance_ = d > 0 ? d : 0; }
    bool emitting() const { return emitting_; }
    void setEmitting(bool emitting) { emitting_ = emitting; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Forgets every point: a jump of the object then starts a new trail.
    void clear();
    // The kept points, oldest first, and the object's current position as the head.
    const std::deque<Point>& points() const { return points_; }

    // The band seen from a camera at `eye`, in world coordinates; empty with fewer than two
    // points.
    std::shared_ptr<Mesh> buildRibbon(const glm::vec3& eye) const;

    void onEnable() override { clear(); }
    void lateUpdate() override;

private:
    void prune(double now);

    float time_ = 0.5f;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.0f;
    float minVertexDistance_ = 0.05f;
    bool emitting_ = true;
    std::shared_ptr<Material> material_;
    std::deque<Point> points_;
    bool hasHead_ = false;
    Point head_{};
};

}  // namespace engine
