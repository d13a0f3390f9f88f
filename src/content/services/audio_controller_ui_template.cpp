#include "content/services/service_templates.hpp"
#include "content/services/sound_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "services/audio_controller_ui.hpp"

namespace content {
namespace {

// The music sits under the button sounds so that a press stays audible over it; it loops, since
// the music switch stops and restarts it through the music loop list.
constexpr float kMusicVolume = 0.55f;

void buildMenuSoundPlayer(engine::GameObject& root) {
    auto& player = root.addComponent<AudioControllerUI>();
    player.audioMenu = addSoundSource(root, "audioMenu", "Menu/MainMenu", kMusicVolume, true);
    player.audioButtonPress = addSoundSource(root, "audioButtonPress", "Effect/ButtonPress");
    player.audioBackButton = addSoundSource(root, "audioBackButton", "Menu/BackButton");
    player.audioCoin = addSoundSource(root, "audioCoin", "Menu/Coin");
    player.audioBuyProps = addSoundSource(root, "audioBuyProps", "Effect/BuyProps");
}

}  // namespace

void registerServiceTemplates() {
    engine::Templates::add(kMenuSoundPlayerTemplate, buildMenuSoundPlayer);
}

}  // namespace content
