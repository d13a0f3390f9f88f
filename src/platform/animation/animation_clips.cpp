/*
 * Keeps one map from names to shared clips for the whole process, behind static functions.
 * Clearing or replacing an entry drops only the map's hold on a clip, so whoever still shares it
 * can go on playing it.
 */
#include "platform/animation/animation_clips.hpp"

#include <map>
#include <utility>

#include "platform/core/log.hpp"

namespace engine {

namespace {

// Built on first use, so it is ready even for calls made during static initialisation. std::less<>
// lets lookups take a string_view without making a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& library() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    return clips;
}

}  // namespace

void AnimationClips::add(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::warning("Animation clips: no clip given for \"" + name + "\"");
        return;
    }
    library()[std::move(name)] = std::move(clip);
}

void AnimationClips::add(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::warning("Animation clips: no clip given");
        return;
    }
    // Copied first, since the name lives in the clip and the pointer is moved away in the next
    // call.
    std::string name = clip->name();
    add(std::move(name), std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimationClips::get(std::string_view name) {
    auto found = library().find(name);
    if (found != library().end()) return found->second;
    Log::warning("Animation clips: no clip \"" + std::string(name) + "\"");
    return nullptr;
}

bool AnimationClips::contains(std::string_view name) {
    return library().contains(name);
}

void AnimationClips::clear() {
    library().clear();
}

}  // namespace engine
