#include "content/models/player_skeleton.hpp"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/models/mesh_tools.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animation_clips.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

struct JointLayout {
    Joint joint;
    Joint parent;  // Count for the model's root
    float height;  // above the parent, before the body's scale
    // Sideways from the parent, as a share of the body's shoulder or hip width.
    float shoulders;
    float hips;
    glm::vec3 rest;  // Euler degrees of the standing pose
};

// Hanging arms turn out a little from the shoulders and bend a little at the elbows; the racket
// hand's forearm comes forward to hold the racket off the leg.
constexpr JointLayout kJoints[] = {
    {Joint::Hips, Joint::Count, 0.95f, 0, 0, {0, 0, 0}},
    {Joint::Spine, Joint::Hips, 0.08f, 0, 0, {0, 0, 0}},
    {Joint::Chest, Joint::Spine, 0.25f, 0, 0, {0, 0, 0}},
    {Joint::Neck, Joint::Chest, 0.22f, 0, 0, {0, 0, 0}},
    {Joint::Head, Joint::Neck, 0.08f, 0, 0, {0, 0, 0}},
    {Joint::UpperArmLeft, Joint::Chest, 0.17f, -1, 0, {0, 0, -8}},
    {Joint::LowerArmLeft, Joint::UpperArmLeft, -0.3f, 0, 0, {-15, 0, 0}},
    {Joint::HandLeft, Joint::LowerArmLeft, -0.27f, 0, 0, {0, 0, 0}},
    {Joint::UpperArmRight, Joint::Chest, 0.17f, 1, 0, {0, 0, 10}},
    {Joint::LowerArmRight, Joint::UpperArmRight, -0.3f, 0, 0, {-35, 0, 0}},
    {Joint::HandRight, Joint::LowerArmRight, -0.27f, 0, 0, {0, 0, 0}},
    {Joint::UpperLegLeft, Joint::Hips, -0.05f, 0, -1, {0, 0, -2}},
    {Joint::LowerLegLeft, Joint::UpperLegLeft, -0.44f, 0, 0, {0, 0, 0}},
    {Joint::FootLeft, Joint::LowerLegLeft, -0.455f, 0, 0, {0, 0, 2}},
    {Joint::UpperLegRight, Joint::Hips, -0.05f, 0, 1, {0, 0, 2}},
    {Joint::LowerLegRight, Joint::UpperLegRight, -0.44f, 0, 0, {0, 0, 0}},
    {Joint::FootRight, Joint::LowerLegRight, -0.455f, 0, 0, {0, 0, -2}},
};

glm::vec3 offsetOf(const JointLayout& layout, const BodyShape& shape) {
    return {layout.shoulders * shape.shoulderWidth + layout.hips * shape.hipWidth,
            layout.height * shape.scale, 0};
}

const JointLayout& layoutOf(Joint joint) {
    for (const JointLayout& layout : kJoints)
        if (layout.joint == joint) return layout;
    return kJoints[0];
}

}  // namespace

Skeleton buildSkeleton(engine::GameObject& root, const BodyShape& shape) {
    Skeleton skeleton;
    for (const JointLayout& layout : kJoints) {
        engine::GameObject& parent = layout.parent == Joint::Count ? root : skeleton[layout.parent];
        skeleton.joints[static_cast<int>(layout.joint)] =
            &addNode(parent, std::string(kJointNames[static_cast<int>(layout.joint)]),
                     offsetOf(layout, shape), layout.rest);
    }
    return skeleton;
}

std::string_view jointPath(Joint joint) {
    // Built once: every joint's chain of names from the root.
    static const auto paths = [] {
        std::array<std::string, static_cast<int>(Joint::Count)> out;
        for (const JointLayout& layout : kJoints) {
            std::string name(kJointNames[static_cast<int>(layout.joint)]);
            out[static_cast<int>(layout.joint)] =
                layout.parent == Joint::Count ? name
                                              : out[static_cast<int>(layout.parent)] + "/" + name;
        }
        return out;
    }();
    return paths[static_cast<int>(joint)];
}

void registerSkeletonClips() {
    auto stand = std::make_shared<engine::AnimationClip>(kStandClip, 1.0f, engine::WrapMode::Loop);
    for (int j = 0; j < static_cast<int>(Joint::Count); ++j) {
        const glm::vec3 rest = layoutOf(static_cast<Joint>(j)).rest;
        stand->eulerAngles(std::string(jointPath(static_cast<Joint>(j))), {{0, rest}, {1, rest}});
    }
    engine::AnimationClips::add(stand);
}

}  // namespace content
