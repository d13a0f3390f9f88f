/*
 * Plays the match's sounds by name. PlaySound finds the source through sourceOf, notes it in the
 * effect list when it loops, and starts it if the stored sound switch is on. TurnOffEffect and
 * TurnOnEffect then work on that list alone, so one-shot sounds are not affected by them. Code
 * elsewhere reaches the player through instance, which awake sets.
 */
#include "services/audio_controller.hpp"

#include "data/game_data.hpp"
#include "services/audio_pause_slot.hpp"

void AudioController::awake() {
    instance = engine::Ref<AudioController>(this);
    isAudioPlayingList[0] = false;
}

engine::Ref<engine::AudioSource> AudioController::sourceOf(AudioName name) const {
    switch (name) {
        case AudioName::ButtonPress:
            return audioButtonPress;
        case AudioName::BuyProps:
            return audioBuyProps;
        case AudioName::Clamp:
            return audioClamp;
        case AudioName::Surprise:
            return audioSurprise;
        case AudioName::TennisLand:
            return audioTennisLand;
        case AudioName::HitTennis:
            return audioHitTennis;
        case AudioName::HitOut:
            return audioHitOut;
        case AudioName::TennisCrapNet:
            return audioTennisCrapNet;
        case AudioName::LoseGame_1:
            return audioLoseGame_1;
        case AudioName::LoseGame_2:
            return audioLoseGame_2;
        case AudioName::WinGland:
            return audioWinGland;
        case AudioName::WinOneGame:
            return audioWinOneGame;
        case AudioName::Advatange:
            return audioAdvantage;
        case AudioName::All:
            return audioAll;
        case AudioName::Deuce:
            return audioDeuce;
        case AudioName::Double:
            return audioDouble;
        case AudioName::Fault:
            return audioFault;
        case AudioName::Out:
            return audioOut;
        case AudioName::Receiver:
            return audioReceiver;
        case AudioName::Scores0:
            return audioScores0;
        case AudioName::Scores15:
            return audioScores15;
        case AudioName::Scores30:
            return audioScores30;
        case AudioName::Scores40:
            return audioScores40;
        case AudioName::Server:
            return audioServer;
    }
    // Reached only by a value that has no case. Without a default label the compiler can warn when
    // a new AudioName is left out above.
    return {};
}

void AudioController::PlaySound(AudioName name) {
    engine::AudioSource* source = sourceOf(name).get();
    // These two start again even while still sounding. For the others a repeated request is
    // dropped: TennisLand asked for twice within its clip is started once.
    const bool restarts = name == AudioName::ButtonPress || name == AudioName::HitTennis;
    if (!source || (!restarts && source->isPlaying())) return;
    // Remembered even while the sound is off, so that switching it on starts the loop.
    if (source->loop()) audio_loops::addOnce(currentLoopAudioList_Effect, *source);
    if (GameData::readSound()) source->play();
}

void AudioController::StopSound(AudioName) {}

void AudioController::StopAllSounds() {
    // Forgetting the loops keeps a later TurnOnEffect or TurnOnMusic from bringing back a sound
    // that was ended here.
    currentLoopAudioList_Effect.clear();
    currentLoopAudioList_Music.clear();
    // The list holds the addresses of the handles, so they are not copied; an empty handle is
    // skipped by stopIfPlaying.
    for (const auto* source : {&audioButtonPress, &audioClamp, &audioSurprise, &audioTennisLand,
                               &audioHitTennis, &audioTennisCrapNet, &audioLoseGame_1,
                               &audioLoseGame_2, &audioWinGland, &audioWinOneGame, &audioBuyProps})
        audio_loops::stopIfPlaying(*source);
}

void AudioController::TurnOffEffect() {
    // The entries stay in the list, which is how TurnOnEffect knows what to start again.
    audio_loops::stopAll(currentLoopAudioList_Effect);
}

void AudioController::TurnOnEffect() {
    audio_loops::playAll(currentLoopAudioList_Effect);
}

void AudioController::TurnOffMusic() {
    // PlaySound puts loops only into the effect list, so this acts only on sources that other code
    // added to the music list.
    audio_loops::stopAll(currentLoopAudioList_Music);
}

void AudioController::TurnOnMusic() {
    audio_loops::playAll(currentLoopAudioList_Music);
}

void AudioController::PauseSounds() {
    // Pausing and resuming must be given the same slot and flag, since the flag carries the state
    // from one to the other.
    audio_pause::pause(willPauseAudioList[0], isAudioPlayingList[0]);
}

void AudioController::ResumeSounds() {
    audio_pause::resume(willPauseAudioList[0], isAudioPlayingList[0]);
}
