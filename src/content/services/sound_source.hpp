#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"

namespace engine {
class GameObject;
}

namespace content {

// A child object named after the source, with an audio source playing the clip at the
// resource path (assets/sounds/<path>.wav).
engine::Ref<engine::AudioSource> addSoundSource(engine::GameObject& parent, std::string name,
                                                std::string_view clipPath, float volume = 1,
                                                bool loop = false);

}  // namespace content
