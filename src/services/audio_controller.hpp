#pragma once

#include <array>

#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "services/audio_loop_list.hpp"
#include "services/audio_name.hpp"

// The match scene's sound player: one source per AudioName, played under the stored sound
// switch. Looping sources are remembered so that the switch can stop and restart them.
class AudioController final : public engine::Component {
public:
    static constexpr int WILL_PAUSE_AUDIO_COUNT = 1;

    // The player that loaded last; empty once its scene has gone.
    static inline engine::Ref<AudioController> instance;

    engine::Ref<engine::AudioSource> audioButtonPress;
    engine::Ref<engine::AudioSource> audioBuyProps;
    engine::Ref<engine::AudioSource> audioClamp;
    engine::Ref<engine::AudioSource> audioSurprise;
    engine::Ref<engine::AudioSource> audioTennisLand;
    engine::Ref<engine::AudioSource> audioHitTennis;
    engine::Ref<engine::AudioSource> audioHitOut;
    engine::Ref<engine::AudioSource> audioTennisCrapNet;
    engine::Ref<engine::AudioSource> audioLoseGame_1;
    engine::Ref<engine::AudioSource> audioLoseGame_2;
    engine::Ref<engine::AudioSource> audioWinGland;
    engine::Ref<engine::AudioSource> audioWinOneGame;
    engine::Ref<engine::AudioSource> audioAdvantage;
    engine::Ref<engine::AudioSource> audioAll;
    engine::Ref<engine::AudioSource> audioDeuce;
    engine::Ref<engine::AudioSource> audioDouble;
    engine::Ref<engine::AudioSource> audioFault;
    engine::Ref<engine::AudioSource> audioOut;
    engine::Ref<engine::AudioSource> audioReceiver;
    engine::Ref<engine::AudioSource> audioScores0;
    engine::Ref<engine::AudioSource> audioScores15;
    engine::Ref<engine::AudioSource> audioScores30;
    engine::Ref<engine::AudioSource> audioScores40;
    engine::Ref<engine::AudioSource> audioServer;

    AudioLoopList currentLoopAudioList_Music;
    AudioLoopList currentLoopAudioList_Effect;
    // The pause slot and its was-playing flag; the match player leaves the slot empty.
    std::array<engine::Ref<engine::AudioSource>, WILL_PAUSE_AUDIO_COUNT> willPauseAudioList;
    std::array<bool, WILL_PAUSE_AUDIO_COUNT> isAudioPlayingList{};
    bool IsMusicMenuPlaying = false;
    bool IsButtonPressPlaying = false;

    void awake() override;

    void PlaySound(AudioName name);
    void StopSound(AudioName name);
    // Ends the rally's sounds; the umpire's calls and the out call finish by themselves.
    void StopAllSounds();
    void TurnOffEffect();
    void TurnOnEffect();
    void TurnOffMusic();
    void TurnOnMusic();
    void PauseSounds();
    void ResumeSounds();

    // The source that plays the name; empty for a name outside the table.
    engine::Ref<engine::AudioSource> sourceOf(AudioName name) const;
};
