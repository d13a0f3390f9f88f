#pragma once

#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"

// The looping sources that a sound switch stops and starts again. A source whose scene has gone
// reads empty and is skipped.
using AudioLoopList = std::vector<engine::Ref<engine::AudioSource>>;

namespace audio_loops {

bool contains(const AudioLoopList& list, const engine::AudioSource& source);
void addOnce(AudioLoopList& list, engine::AudioSource& source);
void remove(AudioLoopList& list, const engine::AudioSource& source);
void playAll(const AudioLoopList& list);
void stopAll(const AudioLoopList& list);
// Stops the source when it is sounding.
void stopIfPlaying(const engine::Ref<engine::AudioSource>& source);

}  // namespace audio_loops
