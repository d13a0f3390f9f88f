#pragma once

#include "services/audio_name.hpp"

// The press sounds of the screen buttons, on whichever sound player the scene has: the match
// player in a match, the menu player in the menus. An absent player is skipped.
namespace button_sounds {

// ButtonPress of the match player, else of the menu player.
void click();
// BuyProps of the menu player, else of the match player.
void buyProps();
// A sound of the menu player only.
void menuOnly(AudioNameUI name);

}  // namespace button_sounds
