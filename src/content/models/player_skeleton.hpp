#pragma once

#include <array>
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

// The joints of a player's model, in the order of `kJointNames`. The model faces its local +z;
// its right side is +x, and the ball hand is the left one.
enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmLeft,
    LowerArmLeft,
    HandLeft,
    UpperArmRight,
    LowerArmRight,
    HandRight,
    UpperLegLeft,
    LowerLegLeft,
    FootLeft,
    UpperLegRight,
    LowerLegRight,
    FootRight,
    Count,
};

inline constexpr std::array<std::string_view, static_cast<int>(Joint::Count)> kJointNames = {
    "Hips",       "Spine",  "Chest",      "Neck",       "Head",   "UpperArm_L",
    "LowerArm_L", "Hand_L", "UpperArm_R", "LowerArm_R", "Hand_R", "UpperLeg_L",
    "LowerLeg_L", "Foot_L", "UpperLeg_R", "LowerLeg_R", "Foot_R"};

// The clip that holds the standing pose on every joint.
inline constexpr const char* kStandClip = "Stand";

struct Skeleton {
    std::array<engine::GameObject*, static_cast<int>(Joint::Count)> joints{};
    engine::GameObject& operator[](Joint j) const { return *joints[static_cast<int>(j)]; }
};

// The body's proportions: lengths are scaled by `scale`; the widths are from the body's middle
// to a shoulder and to a hip joint, metres.
struct BodyShape {
    float scale = 1;
    float shoulderWidth = 0.21f;
    float hipWidth = 0.1f;
};

// Builds the joints under the model's root in the standing pose: feet on the ground, arms
// hanging a little away from the body.
Skeleton buildSkeleton(engine::GameObject& root, const BodyShape& shape);

// The path of a joint from the model's root, as clips name their parts.
std::string_view jointPath(Joint joint);

// Registers the standing pose as the clip kStandClip.
void registerSkeletonClips();

}  // namespace content
