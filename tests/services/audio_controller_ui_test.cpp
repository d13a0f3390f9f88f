/*
 * Checks the menu's sound player as its registered template builds it. A test gets the player from
 * build(), sets the saved music and sound switches through GameData, asks for sounds by name, and
 * then looks at the player's sources and loop lists or at the null device. Time moves only through
 * frames(), so playing positions can be worked out in advance.
 */
#include <gtest/gtest.h>

#include "content/services/service_templates.hpp"
#include "data/game_data.hpp"
#include "platform/audio/assets.hpp"
#include "platform/core/templates.hpp"
#include "services/audio_controller_ui.hpp"
#include "services_fixture.hpp"

namespace {

class MenuPlayer : public services_test::ServicesTest {
protected:
    // The base set-up comes first because it starts the engine. The asset root and the templates
    // must be in place before a test calls build().
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Assets::setRoot(TENNIS_SOURCE_DIR "/assets");
        engine::AudioClips::clear();
        content::registerServiceTemplates();
    }
    void TearDown() override {
        // The base tear-down resets the world, so the sources are gone before the clips they play
        // are cleared.
        ServicesTest::TearDown();
        engine::AudioClips::clear();
        engine::Assets::setRoot({});
    }

    AudioControllerUI& build() {
        engine::GameObject* made = engine::Templates::instantiate("AudioControllerUI");
        EXPECT_NE(made, nullptr);
        return *made->getComponent<AudioControllerUI>();
    }
};

// MainMenu_Button is a name without a source. Slot 0 of willPauseAudioList and slot 0 of
// isAudioPlayingList belong together: the menu music and its playing flag.
TEST_F(MenuPlayer, TheTemplateMakesAPlayerWithItsFiveSoundsAndALoopingMusic) {
    AudioControllerUI& player = build();
    EXPECT_EQ(AudioControllerUI::instance.get(), &player);
    for (auto name : {AudioNameUI::MainMenu, AudioNameUI::ButtonPress, AudioNameUI::BackButton,
                      AudioNameUI::Coin, AudioNameUI::BuyProps}) {
        auto source = player.sourceOf(name);
        ASSERT_TRUE(source) << static_cast<int>(name);
        EXPECT_GT(source->clip()->length(), 0) << source->clip()->name();
        EXPECT_EQ(source->loop(), name == AudioNameUI::MainMenu) << source->clip()->name();
    }
    EXPECT_FALSE(player.sourceOf(AudioNameUI::MainMenu_Button));
    EXPECT_EQ(player.willPauseAudioList[0], player.audioMenu);
    EXPECT_FALSE(player.isAudioPlayingList[0]);
}

// A request made while music is off is not lost: the source stays silent but enters the music loop
// list, and TurnOnMusic starts it from there.
TEST_F(MenuPlayer, MusicAskedForWhileOffStartsWithTheSwitchAndLoops) {
    AudioControllerUI& player = build();
    GameData::saveMusic(-1);
    player.PlaySound(AudioNameUI::MainMenu);
    EXPECT_FALSE(player.audioMenu->isPlaying());
    ASSERT_EQ(player.currentLoopAudioList_Music.size(), 1u);
    EXPECT_TRUE(player.currentLoopAudioList_Effect.empty());

    GameData::saveMusic(1);
    player.TurnOnMusic();
    EXPECT_TRUE(player.audioMenu->isPlaying());
    const double length = player.audioMenu->clip()->length();
    // Runs past the clip's end, so a source that still plays must have looped. A 10 second clip
    // gives 20 + 4 frames of half a second, which is 12 seconds.
    frames(static_cast<int>(length / 0.5) + 4, 0.5f);
    EXPECT_TRUE(player.audioMenu->isPlaying());

    player.TurnOffMusic();
    EXPECT_FALSE(player.audioMenu->isPlaying());
}

TEST_F(MenuPlayer, EachSwitchGovernsOnlyItsOwnKind) {
    AudioControllerUI& player = build();
    GameData::saveMusic(-1);
    player.PlaySound(AudioNameUI::ButtonPress);
    EXPECT_TRUE(player.audioButtonPress->isPlaying());

    GameData::saveMusic(1);
    GameData::saveSound(-1);
    player.PlaySound(AudioNameUI::Coin);
    player.PlaySound(AudioNameUI::MainMenu);
    EXPECT_FALSE(player.audioCoin->isPlaying());
    EXPECT_TRUE(player.audioMenu->isPlaying());
}

TEST_F(MenuPlayer, OnlyTheClickRestartsAndTheMainMenuButtonPlaysNothing) {
    AudioControllerUI& player = build();
    player.PlaySound(AudioNameUI::MainMenu_Button);
    EXPECT_TRUE(device().log().empty());

    for (auto name : {AudioNameUI::MainMenu, AudioNameUI::ButtonPress, AudioNameUI::BackButton,
                      AudioNameUI::Coin, AudioNameUI::BuyProps}) {
        auto source = player.sourceOf(name);
        player.PlaySound(name);
        // One frame of 0.03 s separates the two outcomes: a restarted source is back near 0, one
        // left alone stands near 0.03, and the limit of 0.02 lies between them.
        frames(1, 0.03f);
        player.PlaySound(name);
        const bool restarted = source->time() < 0.02;
        EXPECT_EQ(restarted, name == AudioNameUI::ButtonPress) << source->clip()->name();
        EXPECT_TRUE(source->isPlaying()) << source->clip()->name();
    }
}

TEST_F(MenuPlayer, StoppingTheMusicForgetsItsLoopAndStopAllSilencesEverything) {
    AudioControllerUI& player = build();
    player.PlaySound(AudioNameUI::MainMenu);
    // Stopping must also drop the music from the loop list, or the later TurnOnMusic would start
    // it again.
    player.StopSound(AudioNameUI::MainMenu);
    EXPECT_FALSE(player.audioMenu->isPlaying());
    player.TurnOnMusic();
    EXPECT_FALSE(player.audioMenu->isPlaying());

    player.PlaySound(AudioNameUI::MainMenu);
    player.PlaySound(AudioNameUI::Coin);
    player.PlaySound(AudioNameUI::BackButton);
    player.StopAllSounds();
    EXPECT_TRUE(device().voices().empty());
    EXPECT_TRUE(player.currentLoopAudioList_Music.empty());
    player.TurnOnMusic();
    EXPECT_FALSE(player.audioMenu->isPlaying());
}

TEST_F(MenuPlayer, PauseKeepsTheMusicsPlaceAndResumeGoesOnFromIt) {
    AudioControllerUI& player = build();
    // Nothing was paused yet, so resuming must not start music that never played.
    player.ResumeSounds();
    EXPECT_FALSE(player.audioMenu->isPlaying());

    player.PlaySound(AudioNameUI::MainMenu);
    frames(4, 0.25f);
    player.PauseSounds();
    EXPECT_TRUE(player.isAudioPlayingList[0]);
    EXPECT_FALSE(player.audioMenu->isPlaying());
    const double at = player.audioMenu->time();
    EXPECT_GT(at, 0.9);
    // Another second passes during the pause. Had the position moved on, it would be near 2
    // seconds instead of the stored value near 1.
    frames(4, 0.25f);
    player.ResumeSounds();
    EXPECT_TRUE(player.audioMenu->isPlaying());
    EXPECT_NEAR(player.audioMenu->time(), at, 1e-6);
}

}  // namespace
