#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animation_clip.hpp"

namespace engine {

// The process's clips by name, so that content builds each clip once and every model that
// plays it shares it.
class AnimationClips {
public:
    // Replaces a clip of the same name.
    static void add(std::string name, std::shared_ptr<const AnimationClip> clip);
    // Under the clip's own name.
    static void add(std::shared_ptr<const AnimationClip> clip);
    // Empty, with a warning in the log, when no clip has the name.
    static std::shared_ptr<const AnimationClip> get(std::string_view name);
    static bool contains(std::string_view name);
    static void clear();
};

}  // namespace engine
