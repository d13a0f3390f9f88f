/*
 * Builds one named child object carrying an audio source with its clip, volume and looping set,
 * and returns a reference for the caller to keep.
 */
#include "content/services/sound_source.hpp"

#include "platform/core/game_object.hpp"

namespace content {

engine::Ref<engine::AudioSource> addSoundSource(engine::GameObject& parent, std::string name,
                                                std::string_view clipPath, float volume,
                                                bool loop) {
    // The name was taken by value, so it can be moved on.
    engine::GameObject& object = engine::GameObject::create(std::move(name), &parent);
    auto& source = object.addComponent<engine::AudioSource>();
    source.setClip(clipPath);
    source.setVolume(volume);
    source.setLoop(loop);
    return engine::Ref<engine::AudioSource>(source);
}

}  // namespace content
