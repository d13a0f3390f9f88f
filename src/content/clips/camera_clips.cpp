#include "content/clips/camera_clips.hpp"

#include <memory>
#include <vector>

#include "match/main_camera.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animation_clips.hpp"
#include "platform/core/transform.hpp"

namespace content {

void registerCameraClips() {
    // The intro joins the camera's own start and play poses.
    using C = MainCamera;
    struct Key {
        float time;
        glm::vec3 position;
        glm::vec3 euler;
    };
    const Key keys[] = {
        {0, C::kPlayerStartPosition, C::kPlayerStartRotation},
        // A breath at the start while the players walk on.
        {1.0f, C::kPlayerStartPosition + glm::vec3(0, 0.35f, 1.2f), C::kPlayerStartRotation},
        // Up beside the court, looking down at the net.
        {2.6f, {8.5f, 4.2f, 22}, {20.2f, 224, 0}},
        {kCameraIntroLength, C::kPlayHighPosition, C::kPlayHighRotation},
    };
    std::vector<engine::Keyframe<glm::vec3>> positions;
    std::vector<engine::Keyframe<glm::quat>> rotations;
    for (const Key& k : keys) {
        positions.push_back({k.time, k.position});
        rotations.push_back({k.time, engine::Transform::fromEuler(k.euler)});
    }
    auto clip = std::make_shared<engine::AnimationClip>(kCameraIntroClip, kCameraIntroLength,
                                                        engine::WrapMode::ClampForever);
    clip->position("", std::move(positions)).rotation("", std::move(rotations));
    engine::AnimationClips::add(clip);
}

}  // namespace content
