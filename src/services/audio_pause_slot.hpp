#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"

// The sound players' pause slot: a source paused while the game is paused and played again on
// resume if it had been sounding (or had got past its first moment).
namespace audio_pause {

void pause(const engine::Ref<engine::AudioSource>& slot, bool& wasPlaying);
void resume(const engine::Ref<engine::AudioSource>& slot, bool wasPlaying);

}  // namespace audio_pause
