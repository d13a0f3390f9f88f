/*
 * Passes the answer from pause to resume through the caller's flag, as neither function keeps
 * state.
 */
#include "services/audio_pause_slot.hpp"

namespace audio_pause {

void pause(const engine::Ref<engine::AudioSource>& slot, bool& wasPlaying) {
    wasPlaying = false;
    if (!slot) return;
    // A source stopped at 0.5 still counts, so resume() will play it.
    wasPlaying = slot->isPlaying() || slot->time() > 0.01;
    if (wasPlaying) slot->pause();
}

void resume(const engine::Ref<engine::AudioSource>& slot, bool wasPlaying) {
    if (wasPlaying && slot) slot->play();
}

}  // namespace audio_pause
