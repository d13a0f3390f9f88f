#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.hpp"

namespace engine {

// A flat surface through a point of the object, facing the object's up. An infinite plane is
// solid below its surface, like the ground; a bounded one is made of thin rectangles (panels)
// in the object's x-z plane, stretched by its scale, that block from both sides. Its panels
// act as one collider: one enabled flag, one material, one contact at a time.
class PlaneCollider final : public Collider {
public:
    // A rectangle of a bounded plane: its centre and its extent along the object's x and z,
    // both measured from the collider's centre.
    struct Panel {
        glm::vec2 centre{0};
        glm::vec2 size{0};
    };

    bool infinite() const { return !panels_; }
    void setInfinite() { panels_.reset(); }
    // One rectangle round the centre. Negative or non-finite parts of the size count as in
    // BoxCollider.
    void setSize(const glm::vec2& size);
    // The extent of the rectangle round all the panels; zero for an infinite plane.
    glm::vec2 size() const;
    // Any outline made of rectangles, such as steps; a panel with a non-finite centre is left
    // out with a warning, and without panels the plane touches nothing.
    void setPanels(const std::vector<Panel>& panels);
    const std::vector<Panel>& panels() const;
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center) { center_ = center; }

    collide::Shape worldShape() const override;

private:
    std::optional<std::vector<Panel>> panels_;
    glm::vec3 center_{0};
};

}  // namespace engine
