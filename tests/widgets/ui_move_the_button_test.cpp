/*
 * Drives an on/off slider switch with simulated touches and checks three things that must agree:
 * the stored setting, the place of the knob and the label shown. A touch that begins on the track
 * flips the setting on release, and the knob then glides to the matching end over several frames.
 * Settings are stored as 1 for on and -1 for off, and one that was never stored reads as on. The
 * later tests add a menu player to see the music and sound switches act on it at once.
 */
#include <gtest/gtest.h>

#include "data/game_data.hpp"
#include "platform/store/prefs.hpp"
#include "widgets/ui_move_the_button.hpp"
#include "widgets_fixture.hpp"

namespace {

using Type = UI_MoveTheButton::buttonType;

constexpr glm::vec2 kOnTrack{600, 170};  // the track covers (512..692, 144..200)
constexpr glm::vec2 kElsewhere{100, 100};

class Switch : public widgets_test::WidgetsTest {
protected:
    // Init comes last because it reads the type and places the knob and labels through the
    // references set above it. The knob starts at 0.7, between the off end at 0.673 and the on end
    // at 0.8, so a test can tell whether Init moved it.
    UI_MoveTheButton& build(Type type) {
        engine::GameObject& root = engine::GameObject::create("switch");
        auto& s = root.addComponent<UI_MoveTheButton>();
        s.currentType = type;
        s.inputEnable = true;
        s.guiMyButton = engine::Ref<engine::ScreenTexture>(
            picture("track", {0.64f, 0.3f}, {0, 0, 180, 56}, &root));
        s.guiTextureDes = engine::Ref<engine::ScreenTexture>(
            picture("knob", {0.7f, 0.31f}, {0, 0, 40, 50}, &root));
        s.guiOn = engine::Ref<engine::ScreenTexture>(
            picture("on", {0.66f, 0.32f}, {0, 0, 40, 20}, &root));
        s.guiOff = engine::Ref<engine::ScreenTexture>(
            picture("off", {0.74f, 0.32f}, {0, 0, 40, 20}, &root));
        s.Init();
        return s;
    }
    static float knobX(const UI_MoveTheButton& s) {
        return s.guiTextureDes->transform().position().x;
    }
    // Both labels are checked, so a switch showing both or neither satisfies neither helper.
    static bool showsOn(const UI_MoveTheButton& s) {
        return s.guiOn->enabled() && !s.guiOff->enabled();
    }
    static bool showsOff(const UI_MoveTheButton& s) {
        return !s.guiOn->enabled() && s.guiOff->enabled();
    }
    void settle() { frames(30); }  // longer than any glide
};

TEST_F(Switch, InitPlacesTheKnobAndLabelByTheStoredSetting) {
    struct Case {
        Type type;
        const char* key;
    };
    for (const Case& c : {Case{Type::TheSound, "game_sound"}, Case{Type::TheMusic, "game_music"},
                          Case{Type::TheBreak, "if_tie_break"}}) {
        for (int stored : {1, -1}) {
            engine::PlayerPrefs::setInt(c.key, stored);
            UI_MoveTheButton& s = build(c.type);
            EXPECT_FLOAT_EQ(knobX(s), stored > 0 ? 0.8f : 0.673f) << c.key << stored;
            EXPECT_EQ(showsOn(s), stored > 0) << c.key << stored;
            EXPECT_EQ(showsOff(s), stored < 0) << c.key << stored;
            EXPECT_FLOAT_EQ(s.guiTextureDes->transform().position().y, 0.31f);
        }
    }
    // A switch with no setting behind it has no end to go to, so the knob stays where build put
    // it.
    UI_MoveTheButton& none = build(Type::NULL_);
    EXPECT_FLOAT_EQ(knobX(none), 0.7f);
}

TEST_F(Switch, ATapTogglesTheStoredSettingAndTheKnobGlidesToTheNewEnd) {
    UI_MoveTheButton& s = build(Type::TheBreak);
    ASSERT_TRUE(GameData::readIsTieBreak());
    tap(kOnTrack);
    EXPECT_EQ(engine::PlayerPrefs::getInt("if_tie_break", 0), -1);
    // The setting is stored at once, but the knob is still under way after the frames of the tap,
    // strictly between its two ends.
    EXPECT_TRUE(s.runTrigger);
    EXPECT_LT(knobX(s), 0.8f);
    EXPECT_GT(knobX(s), 0.673f);
    settle();
    EXPECT_FALSE(s.runTrigger);
    EXPECT_FLOAT_EQ(knobX(s), 0.673f);
    EXPECT_TRUE(showsOff(s));

    tap(kOnTrack);
    EXPECT_EQ(engine::PlayerPrefs::getInt("if_tie_break", 0), 1);
    settle();
    EXPECT_FLOAT_EQ(knobX(s), 0.8f);
    EXPECT_TRUE(showsOn(s));
}

TEST_F(Switch, ADragMovesTheKnobWithinItsEndsButTheReleaseDecidesByTheStoredValue) {
    GameData::saveSound(-1);
    UI_MoveTheButton& s = build(Type::TheSound);
    // Inside the left edge of the track, which starts at 512, so that the touch counts as begun on
    // the switch.
    down({520, 170});
    move({560, 170});  // the first movement only starts the drag
    EXPECT_FLOAT_EQ(knobX(s), 0.673f);
    move({600, 170});
    // The knob moves at twice the speed of the finger: 40 pixels of 800 are 0.05, doubled to 0.1,
    // which gives 0.773.
    EXPECT_NEAR(knobX(s), 0.673f + 2 * 40 / 800.0f, 1e-5);
    // Another 190 pixels would add 0.475, but the knob is held at the on end.
    move({790, 170});
    EXPECT_FLOAT_EQ(knobX(s), 0.8f);
    // The release is outside the track, which ends at 692, and still toggles because the touch
    // began inside. The setting goes from -1 to 1.
    up({790, 170});
    EXPECT_EQ(engine::PlayerPrefs::getInt("game_sound", 0), 1);
    settle();

    // Dragged all the way to the on end and released there, an on switch still turns off.
    down({680, 170});
    move({690, 170});
    move({700, 170});
    up({700, 170});
    EXPECT_EQ(engine::PlayerPrefs::getInt("game_sound", 0), -1);
    settle();
    EXPECT_FLOAT_EQ(knobX(s), 0.673f);
}

TEST_F(Switch, ATouchThatBeganElsewhereChangesNothing) {
    UI_MoveTheButton& s = build(Type::TheSound);
    down(kElsewhere);
    move(kOnTrack);
    up(kOnTrack);
    // The default of 0 comes back, so nothing was written at all; a toggle would have left 1 or
    // -1.
    EXPECT_EQ(engine::PlayerPrefs::getInt("game_sound", 0), 0);
    EXPECT_FALSE(s.runTrigger);
}

TEST_F(Switch, ACancelledTouchIsForgottenSoTheNextTouchElsewhereFlipsNothing) {
    UI_MoveTheButton& s = build(Type::TheSound);
    down(kOnTrack);
    // If the press were still remembered, the release of the following tap would flip the setting.
    cancel();
    tap(kElsewhere);
    EXPECT_EQ(engine::PlayerPrefs::getInt("game_sound", 0), 0);
    EXPECT_FALSE(s.runTrigger);
    EXPECT_TRUE(GameData::readSound());
}

TEST_F(Switch, ATouchLostWhileTheSwitchWasHiddenIsForgottenToo) {
    UI_MoveTheButton& s = build(Type::TheSound);
    down(kOnTrack);
    // A hidden switch gets no frames and so misses the release. The press must be dropped by the
    // time it is shown again.
    s.gameObject().setActive(false);
    up(kOnTrack);
    s.gameObject().setActive(true);
    tap(kElsewhere);
    EXPECT_TRUE(GameData::readSound());
}

TEST_F(Switch, WhileInputIsOffItNeitherTogglesNorGlides) {
    UI_MoveTheButton& s = build(Type::TheSound);
    s.SetButtonEnable(false);
    tap(kOnTrack);
    EXPECT_TRUE(GameData::readSound());
    s.SetButtonEnable(true);
    tap(kOnTrack);
    // Switching input off in mid-glide freezes the knob. runTrigger stays set, which marks the
    // glide as unfinished rather than done.
    s.SetButtonEnable(false);
    const float x = knobX(s);
    settle();
    EXPECT_FLOAT_EQ(knobX(s), x);
    EXPECT_TRUE(s.runTrigger);
}

TEST_F(Switch, TheMusicSwitchStartsTheMenuMusicEvenIfItWasNeverAskedFor) {
    // Stored before build, because Init reads it. The player is created but not told to play, so
    // the tap itself has to start the music.
    GameData::saveMusic(-1);
    AudioControllerUI& menu = menuPlayer();
    build(Type::TheMusic);
    tap(kOnTrack);
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_TRUE(menu.audioMenu->isPlaying());
    settle();
    tap(kOnTrack);
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_FALSE(menu.audioMenu->isPlaying());
}

TEST_F(Switch, TheSoundSwitchStopsAndRestartsTheLoopingEffects) {
    AudioControllerUI& menu = menuPlayer();
    // Looped, so that the effect is still sounding when the tap comes and counts as one to restart
    // later.
    menu.audioCoin->setLoop(true);
    menu.PlaySound(AudioNameUI::Coin);
    build(Type::TheSound);
    tap(kOnTrack);
    EXPECT_FALSE(menu.audioCoin->isPlaying());
    settle();
    tap(kOnTrack);
    EXPECT_TRUE(menu.audioCoin->isPlaying());
}

TEST_F(Switch, WithoutAMenuPlayerTheSwitchStillStoresItsSetting) {
    // No player was created here, so the switch has to cope without one. The unset setting reads
    // as on, and one tap stores off.
    build(Type::TheMusic);
    tap(kOnTrack);
    EXPECT_FALSE(GameData::readMusic());
}

}  // namespace
