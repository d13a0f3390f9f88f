/*
 * Builds the match's sound object: a root with an AudioController and, for each sound, a source
 * made by addSoundSource and stored in one of the controller's fields. The controller can then
 * reach a sound through its field without searching by name. Loudness is settled here at three
 * levels: 1 by default, 0.9 for the umpire and 0.7 for the crowd.
 */
#include "content/services/service_templates.hpp"
#include "content/services/sound_source.hpp"
#include "platform/core/game_object.hpp"
#include "services/audio_controller.hpp"

namespace content {
namespace {

// The crowd and the umpire are a little under the ball and the racket, which carry the play.
constexpr float kCrowdVolume = 0.7f;
constexpr float kUmpireVolume = 0.9f;

}  // namespace

// The parent is passed straight on to the new root. The match scene calls this without one.
engine::GameObject& buildAudioController(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("AudioController", parent);
    auto& p = root.addComponent<AudioController>();
    // Holds `root` by reference, which is fine because it is used only inside this function.
    auto add = [&root](const char* name, const char* clip, float volume = 1) {
        return addSoundSource(root, name, clip, volume);
    };
    // The first string names the source and repeats the field's name; the second picks the clip. A
    // swapped clip path would still compile and play the wrong sound.
    p.audioButtonPress = add("audioButtonPress", "Effect/ButtonPress");
    p.audioBuyProps = add("audioBuyProps", "Effect/BuyProps");
    p.audioClamp = add("audioClamp", "Effect/Clamp", kCrowdVolume);
    p.audioSurprise = add("audioSurprise", "Effect/Surprise", kCrowdVolume);
    p.audioTennisLand = add("audioTennisLand", "Effect/TennisLand");
    p.audioHitTennis = add("audioHitTennis", "Effect/HitTennis");
    p.audioHitOut = add("audioHitOut", "Effect/HitOut");
    p.audioTennisCrapNet = add("audioTennisCrapNet", "Effect/TennisCrapNet");
    p.audioLoseGame_1 = add("audioLoseGame_1", "Effect/LoseGame_1");
    p.audioLoseGame_2 = add("audioLoseGame_2", "Effect/LoseGame_2");
    p.audioWinGland = add("audioWinGland", "Effect/WinGland");
    p.audioWinOneGame = add("audioWinOneGame", "Effect/WinOneGame");
    // The umpire's volume is given on each line from here on. A call added without it would play
    // at 1, louder than the other calls.
    p.audioAdvantage = add("audioAdvantage", "Umpire/Advantage", kUmpireVolume);
    p.audioAll = add("audioAll", "Umpire/All", kUmpireVolume);
    p.audioDeuce = add("audioDeuce", "Umpire/Deuce", kUmpireVolume);
    p.audioDouble = add("audioDouble", "Umpire/DoubleFault", kUmpireVolume);
    p.audioFault = add("audioFault", "Umpire/Fault", kUmpireVolume);
    p.audioOut = add("audioOut", "Umpire/Out", kUmpireVolume);
    p.audioReceiver = add("audioReceiver", "Umpire/Receiver", kUmpireVolume);
    // The fields go by points and the clips by the spoken word, so 0 is "Love" and 15 is
    // "Fifteen".
    p.audioScores0 = add("audioScores0", "Umpire/Love", kUmpireVolume);
    p.audioScores15 = add("audioScores15", "Umpire/Fifteen", kUmpireVolume);
    p.audioScores30 = add("audioScores30", "Umpire/Thirty", kUmpireVolume);
    p.audioScores40 = add("audioScores40", "Umpire/Forty", kUmpireVolume);
    p.audioServer = add("audioServer", "Umpire/Server", kUmpireVolume);
    return root;
}

}  // namespace content
