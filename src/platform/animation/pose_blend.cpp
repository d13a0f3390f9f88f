#include "platform/animation/pose_blend.hpp"

namespace engine {

namespace {

// q and -q are the same rotation; summing them as they come could cancel out, so each one is
// taken on the side of the first.
glm::quat sameSide(const glm::quat& q, const glm::quat& reference) {
    return glm::dot(q, reference) < 0 ? -q : q;
}

}  // namespace

void PoseBlend::clear() {
    *this = PoseBlend();
}

void PoseBlend::addVector(const glm::vec3& value, float weight) {
    if (!(weight > 0)) return;
    vector_ += value * weight;
    weight_ += weight;
}

void PoseBlend::addRotation(const glm::quat& value, float weight) {
    if (!(weight > 0)) return;
    if (weight_ <= 0) firstRotation_ = value;
    rotation_ += sameSide(value, firstRotation_) * weight;
    weight_ += weight;
}

void PoseBlend::addScalar(float value, float weight) {
    if (!(weight > 0)) return;
    scalar_ += value * weight;
    weight_ += weight;
}

void PoseBlend::addFlag(bool value, float weight) {
    if (!(weight > 0)) return;
    if (weight_ <= 0 || weight > flagWeight_) {
        flag_ = value;
        flagWeight_ = weight;
    }
    weight_ += weight;
}

glm::vec3 PoseBlend::vector(const glm::vec3& current) const {
    if (weight_ >= 1) return vector_ / weight_;
    return vector_ + current * (1 - weight_);
}

glm::quat PoseBlend::rotation(const glm::quat& current) const {
    glm::quat sum = rotation_;
    if (weight_ < 1) sum += sameSide(current, firstRotation_) * (1 - weight_);
    float norm = glm::length(sum);
    // Weights too small to give a direction leave the part as it is.
    if (!(norm > 1e-6f)) return current;
    return sum / norm;
}

float PoseBlend::scalar(float current) const {
    if (weight_ >= 1) return scalar_ / weight_;
    return scalar_ + current * (1 - weight_);
}

}  // namespace engine
