/*
 * Plays the menu's music and button sounds, each kind under its own stored switch. PlaySound sorts
 * looping sources into a music and an effect list, and the TurnOn and TurnOff methods act on one
 * list each, so music and effects can be switched separately.
 */
#include "services/audio_controller_ui.hpp"

#include "data/game_data.hpp"
#include "services/audio_pause_slot.hpp"

void AudioControllerUI::awake() {
    instance = engine::Ref<AudioControllerUI>(this);
    // Copied once at load; giving audioMenu another source later would leave the old one in the
    // slot.
    willPauseAudioList[0] = audioMenu;
    isAudioPlayingList[0] = false;
}

engine::Ref<engine::AudioSource> AudioControllerUI::sourceOf(AudioNameUI name) const {
    switch (name) {
        case AudioNameUI::MainMenu:
            return audioMenu;
        case AudioNameUI::ButtonPress:
            return audioButtonPress;
        case AudioNameUI::BackButton:
            return audioBackButton;
        case AudioNameUI::Coin:
            return audioCoin;
        case AudioNameUI::BuyProps:
            return audioBuyProps;
        case AudioNameUI::MainMenu_Button:
            break;
    }
    return {};
}

void AudioControllerUI::PlaySound(AudioNameUI name) {
    engine::AudioSource* source = sourceOf(name).get();
    // Only the button press may restart while sounding; asking for the menu music again lets it
    // play on.
    if (!source || (name != AudioNameUI::ButtonPress && source->isPlaying())) return;
    const bool music = name == AudioNameUI::MainMenu;
    // Remembered even while its switch is off, so that switching it on starts the loop.
    if (source->loop())
        audio_loops::addOnce(music ? currentLoopAudioList_Music : currentLoopAudioList_Effect,
                             *source);
    // The music switch governs MainMenu alone; every other name follows the sound switch.
    if (music ? GameData::readMusic() : GameData::readSound()) source->play();
}

void AudioControllerUI::StopSound(AudioNameUI name) {
    // Only the menu music can be stopped by name; other names change nothing.
    if (name != AudioNameUI::MainMenu || !audioMenu) return;
    audioMenu->stop();
    // If it stayed listed, the next TurnOnMusic would start the music again.
    audio_loops::remove(currentLoopAudioList_Music, *audioMenu);
}

void AudioControllerUI::StopAllSounds() {
    if (audioMenu) audioMenu->stop();
    // With both lists emptied, turning a switch on afterwards restarts nothing.
    currentLoopAudioList_Effect.clear();
    currentLoopAudioList_Music.clear();
    for (const auto* source :
         {&audioMenu, &audioButtonPress, &audioBackButton, &audioCoin, &audioBuyProps})
        audio_loops::stopIfPlaying(*source);
}

void AudioControllerUI::TurnOffEffect() {
    audio_loops::stopAll(currentLoopAudioList_Effect);
}

void AudioControllerUI::TurnOnEffect() {
    audio_loops::playAll(currentLoopAudioList_Effect);
}

void AudioControllerUI::TurnOffMusic() {
    audio_loops::stopAll(currentLoopAudioList_Music);
}

void AudioControllerUI::TurnOnMusic() {
    audio_loops::playAll(currentLoopAudioList_Music);
}

void AudioControllerUI::PauseSounds() {
    audio_pause::pause(willPauseAudioList[0], isAudioPlayingList[0]);
}

void AudioControllerUI::ResumeSounds() {
    audio_pause::resume(willPauseAudioList[0], isAudioPlayingList[0]);
}
