/*
 * Keeps lists of looping sources free of duplicates and starts or stops a list as a whole. Sources
 * are matched by address, so two with the same clip count as different.
 */
#include "services/audio_loop_list.hpp"

#include <algorithm>

namespace audio_loops {

bool contains(const AudioLoopList& list, const engine::AudioSource& source) {
    // An entry whose source has gone reads null and matches no source.
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry.get() == &source; });
}

void addOnce(AudioLoopList& list, engine::AudioSource& source) {
    if (!contains(list, source)) list.emplace_back(&source);
}

void remove(AudioLoopList& list, const engine::AudioSource& source) {
    std::erase_if(list, [&](const auto& entry) { return entry.get() == &source; });
}

void playAll(const AudioLoopList& list) {
    for (const auto& source : list)
        if (source) source->play();
}

void stopAll(const AudioLoopList& list) {
    // Stopping leaves the entries in place for playAll.
    for (const auto& source : list)
        if (source) source->stop();
}

void stopIfPlaying(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->isPlaying()) source->stop();
}

}  // namespace audio_loops
