/*
 * Picks a sound player afresh on each call by testing the instances in a fixed order, so at most
 * one player is asked per call.
 */
#include "widgets/button_sounds.hpp"

#include "services/audio_controller.hpp"
#include "services/audio_controller_ui.hpp"

namespace button_sounds {

void click() {
    if (AudioController::instance)
        AudioController::instance->PlaySound(AudioName::ButtonPress);
    else if (AudioControllerUI::instance)
        AudioControllerUI::instance->PlaySound(AudioNameUI::ButtonPress);
}

// The order is the reverse of click(): with both players present, the menu player gets this sound.
void buyProps() {
    if (AudioControllerUI::instance)
        AudioControllerUI::instance->PlaySound(AudioNameUI::BuyProps);
    else if (AudioController::instance)
        AudioController::instance->PlaySound(AudioName::BuyProps);
}

void menuOnly(AudioNameUI name) {
    if (AudioControllerUI::instance) AudioControllerUI::instance->PlaySound(name);
}

}  // namespace button_sounds
