#pragma once

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kMenuSoundPlayerTemplate = "AudioControllerUI";

// Registers the menu sound player's template "AudioControllerUI".
void registerServiceTemplates();

// The match scene's sound player with its 24 sources, under the parent (a root when null).
engine::GameObject& buildAudioController(engine::GameObject* parent = nullptr);

// The ads component, the native bridge and the native side's callback receiver, each on a root
// object of its own that persists across scene loads; a later copy removes itself.
void buildHostServices();

}  // namespace content
