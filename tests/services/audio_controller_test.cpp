/*
 * Tests the player of match sounds through a table with one row for each sound. A row ties a name
 * to its source, its clip and the expected reaction, so a single loop can check them all. Playing
 * depends on the saved sound setting: while it is off, single sounds are dropped and loops are
 * remembered in a list, from which TurnOnEffect starts them. Time advances by frames, 60 to a
 * second, and the clips last one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "services/audio_controller.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Source = engine::Ref<engine::AudioSource> AudioController::*;

// The field is a pointer to a member, so a row names a source without belonging to a player;
// player.*s.field then reaches that source in any given player. The clip name is the key by which
// plays counts the starts.
struct Slot {
    AudioName name;
    Source field;
    const char* clip;
    bool restarts;
    bool stoppedByStopAll;
};

// Every sound of the match player, with the source that plays it and how it reacts.
const std::vector<Slot>& slots() {
    using A = AudioController;
    // A new sound needs a row here, or the loops below pass over it. The last column is true for
    // the first twelve rows except HitOut, and false for the umpire's calls.
    static const std::vector<Slot> table = {
        {AudioName::ButtonPress, &A::audioButtonPress, "ButtonPress", true, true},
        {AudioName::BuyProps, &A::audioBuyProps, "BuyProps", false, true},
        {AudioName::Clamp, &A::audioClamp, "Clamp", false, true},
        {AudioName::Surprise, &A::audioSurprise, "Surprise", false, true},
        {AudioName::TennisLand, &A::audioTennisLand, "TennisLand", false, true},
        {AudioName::HitTennis, &A::audioHitTennis, "HitTennis", true, true},
        {AudioName::HitOut, &A::audioHitOut, "HitOut", false, false},
        {AudioName::TennisCrapNet, &A::audioTennisCrapNet, "TennisCrapNet", false, true},
        {AudioName::LoseGame_1, &A::audioLoseGame_1, "LoseGame_1", false, true},
        {AudioName::LoseGame_2, &A::audioLoseGame_2, "LoseGame_2", false, true},
        {AudioName::WinGland, &A::audioWinGland, "WinGland", false, true},
        {AudioName::WinOneGame, &A::audioWinOneGame, "WinOneGame", false, true},
        {AudioName::Advatange, &A::audioAdvantage, "Advantage", false, false},
        {AudioName::All, &A::audioAll, "All", false, false},
        {AudioName::Deuce, &A::audioDeuce, "Deuce", false, false},
        {AudioName::Double, &A::audioDouble, "Double", false, false},
        {AudioName::Fault, &A::audioFault, "Fault", false, false},
        {AudioName::Out, &A::audioOut, "Out", false, false},
        {AudioName::Receiver, &A::audioReceiver, "Receiver", false, false},
        {AudioName::Scores0, &A::audioScores0, "Scores0", false, false},
        {AudioName::Scores15, &A::audioScores15, "Scores15", false, false},
        {AudioName::Scores30, &A::audioScores30, "Scores30", false, false},
        {AudioName::Scores40, &A::audioScores40, "Scores40", false, false},
        {AudioName::Server, &A::audioServer, "Server", false, false},
    };
    return table;
}

class MatchPlayer : public ServicesTest {
protected:
    // A match player with a 1-second clip on each of its 24 sources.
    AudioController& build() {
        engine::GameObject& root = engine::GameObject::create("AudioController");
        auto& player = root.addComponent<AudioController>();
        // Each source gets the clip name from its row, so a test can tell which sound was started.
        for (const Slot& s : slots())
            player.*s.field = makeSource(s.clip, 1.0, false, &root);
        return player;
    }
};

TEST_F(MatchPlayer, LoadingRegistersTheLastPlayerAndItsGoneOnceItsSceneIs) {
    AudioController& first = build();
    EXPECT_EQ(AudioController::instance.get(), &first);
    AudioController& second = build();
    EXPECT_EQ(AudioController::instance.get(), &second);
    engine::GameObject::destroy(&second.gameObject());
    frames(1);
    // The first player still exists, but it does not take over again: the instance is simply
    // empty.
    EXPECT_FALSE(AudioController::instance);
}

TEST_F(MatchPlayer, OnlyTheClickAndTheRacketStartAgainWhenAskedWhilePlaying) {
    AudioController& player = build();
    for (const Slot& s : slots()) {
        player.PlaySound(s.name);
        frames(6);  // 0.1 s in
        player.PlaySound(s.name);
        // A restarted sound counts two starts; the others ignore the second request while they
        // play.
        EXPECT_EQ(plays(s.clip), s.restarts ? 2 : 1) << s.clip;
        EXPECT_TRUE((player.*s.field)->isPlaying()) << s.clip;
        // After 6 frames an untouched clip stands at about 0.1 s, while a restarted one is back
        // near 0. The limit of 0.05 lies between the two.
        EXPECT_EQ((player.*s.field)->time() < 0.05, s.restarts) << s.clip;
    }
}

TEST_F(MatchPlayer, WithTheSoundOffOnlyTheLoopsAskedForMeanwhileStartWhenItIsSwitchedOn) {
    AudioController& player = build();
    // The loop flag has to be set before PlaySound, because with the sound off it decides whether
    // a request is remembered or dropped.
    player.audioClamp->setLoop(true);
    GameData::saveSound(-1);
    player.PlaySound(AudioName::HitTennis);
    player.PlaySound(AudioName::Clamp);
    player.PlaySound(AudioName::Clamp);
    EXPECT_TRUE(device().voices().empty());
    // Clamp was asked for twice but is listed once, and HitTennis, which does not loop, is not
    // listed.
    ASSERT_EQ(player.currentLoopAudioList_Effect.size(), 1u);

    GameData::saveSound(1);
    // Saving the setting does not start anything by itself; this call plays the loops that were
    // remembered.
    player.TurnOnEffect();
    EXPECT_TRUE(player.audioClamp->isPlaying());
    EXPECT_FALSE(player.audioHitTennis->isPlaying());
    EXPECT_TRUE(player.currentLoopAudioList_Music.empty());

    player.TurnOffEffect();
    EXPECT_FALSE(player.audioClamp->isPlaying());
}

TEST_F(MatchPlayer, StopAllSoundsEndsTheRallyButLetsTheUmpireAndTheOutCallFinish) {
    AudioController& player = build();
    player.audioClamp->setLoop(true);
    for (const Slot& s : slots())
        player.PlaySound(s.name);
    frames(6);
    player.StopAllSounds();
    for (const Slot& s : slots())
        EXPECT_EQ((player.*s.field)->isPlaying(), !s.stoppedByStopAll) << s.clip;
    // Clamp must leave the list as well as fall silent, or the next TurnOnEffect would bring it
    // back.
    EXPECT_TRUE(player.currentLoopAudioList_Effect.empty());

    // The calls run out by themselves, and no forgotten loop comes back with the switch.
    frames(60);
    // 66 frames, or 1.1 s, have passed since the start, so the one-second calls are over. A sound
    // heard after this line could only come from the list of loops.
    player.TurnOnEffect();
    for (const Slot& s : slots())
        EXPECT_FALSE((player.*s.field)->isPlaying()) << s.clip;
}

TEST_F(MatchPlayer, AMissingSourceOrAnUnknownNamePlaysAndChangesNothing) {
    auto& player = engine::GameObject::create("AudioController").addComponent<AudioController>();
    player.PlaySound(AudioName::Deuce);
    // The name is cast from a plain number, so a value that is too high and a negative one both
    // have to be turned away before they are used to find a source.
    player.PlaySound(static_cast<AudioName>(24));
    player.PlaySound(static_cast<AudioName>(-1));
    player.StopAllSounds();
    player.StopSound(AudioName::Deuce);
    player.PauseSounds();
    player.ResumeSounds();
    // An empty device log shows that stopping, pausing and resuming did not touch the audio device
    // either.
    EXPECT_TRUE(device().log().empty());
    EXPECT_TRUE(player.currentLoopAudioList_Effect.empty());
    EXPECT_FALSE(player.isAudioPlayingList[0]);

    // A source whose object has gone counts as missing too.
    player.audioDeuce = makeSource("Deuce");
    engine::GameObject::destroy(&player.audioDeuce->gameObject());
    frames(1);
    player.PlaySound(AudioName::Deuce);
    EXPECT_EQ(plays("Deuce"), 0);
}

}  // namespace
