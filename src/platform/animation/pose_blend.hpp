#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Mixes what the playing states give one animated property in a frame, by their weights. Below
// a total weight of 1 the property's current value makes up the rest, so a clip fading in
// starts from the pose the part already has; above 1 the weights are scaled down to 1.
class PoseBlend {
public:
    void clear();
    bool empty() const { return weight_ <= 0; }
    float weight() const { return weight_; }

    void addVector(const glm::vec3& value, float weight);
    void addRotation(const glm::quat& value, float weight);
    void addScalar(float value, float weight);
    // Flags do not mix: the heaviest state that keys one decides it.
    void addFlag(bool value, float weight);

    glm::vec3 vector(const glm::vec3& current) const;
    glm::quat rotation(const glm::quat& current) const;
    float scalar(float current) const;
    bool flag() const { return flag_; }

private:
    float weight_ = 0;
    glm::vec3 vector_{0};
    glm::quat rotation_{0, 0, 0, 0};
    glm::quat firstRotation_{1, 0, 0, 0};
    float scalar_ = 0;
    bool flag_ = false;
    float flagWeight_ = 0;
};

}  // namespace engine
