#pragma once

#include <array>

#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "services/audio_loop_list.hpp"
#include "services/audio_name.hpp"

// The menu scene's sound player, made from the template "AudioControllerUI": the menu music
// under the stored music switch and the menu's button sounds under the sound switch.
class AudioControllerUI final : public engine::Component {
public:
    static constexpr int WILL_PAUSE_AUDIO_COUNT = 1;

    // The player that loaded last; empty once its scene has gone.
    static inline engine::Ref<AudioControllerUI> instance;

    engine::Ref<engine::AudioSource> audioMenu;
    engine::Ref<engine::AudioSource> audioButtonPress;
    engine::Ref<engine::AudioSource> audioBackButton;
    engine::Ref<engine::AudioSource> audioCoin;
    engine::Ref<engine::AudioSource> audioBuyProps;

    AudioLoopList currentLoopAudioList_Music;
    AudioLoopList currentLoopAudioList_Effect;
    // The pause slot holds the menu music from load on.
    std::array<engine::Ref<engine::AudioSource>, WILL_PAUSE_AUDIO_COUNT> willPauseAudioList;
    std::array<bool, WILL_PAUSE_AUDIO_COUNT> isAudioPlayingList{};
    bool IsMusicMenuPlaying = false;
    bool IsButtonPressPlaying = false;

    void awake() override;

    void PlaySound(AudioNameUI name);
    void StopSound(AudioNameUI name);
    void StopAllSounds();
    void TurnOffEffect();
    void TurnOnEffect();
    void TurnOffMusic();
    void TurnOnMusic();
    void PauseSounds();
    void ResumeSounds();

    // The source that plays the name; empty for MainMenu_Button and names outside the table.
    engine::Ref<engine::AudioSource> sourceOf(AudioNameUI name) const;
};
