/*
 * Drives audio sources against the null device and checks both the source's state and the device's
 * log of calls. Sound time moves only when a test calls Audio::step, so positions and endings are
 * exact and need no waiting. Play starts a voice on the installed device, and later calls on the
 * source act on that voice. The exact log comparisons also catch calls that should not have
 * reached the device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

using namespace engine;
using audio_tests::AudioTest;
using Lines = std::vector<std::string>;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class Source : public AudioTest {};

TEST_F(Source, ANonLoopingClipStopsOnceItsLengthHasPlayed) {
    AudioSource& s = source(clip("hit", 0.5));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    Audio::step(0.3f);
    // The total is now 0.49 s of a 0.5 s clip, just short of the end; the next 0.02 s crosses it.
    Audio::step(0.19f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.49, 1e-6);
    Audio::step(0.02f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    // A sound that runs out is logged as "finish", while one cut off by a call is logged as
    // "stop".
    EXPECT_EQ(log(), (Lines{"play hit loop=0", "finish hit"}));
    EXPECT_EQ(Audio::voiceCount(), 0u);
}

TEST_F(Source, PlayRestartsAPlayingSourceFromTheBeginning) {
    AudioSource& s = source(clip("hit", 0.5));
    s.play();
    Audio::step(0.4f);
    // The old voice is stopped before the new one starts, which leaves one voice on the device.
    // Without the restart the 0.5 s clip would have ended during the next step.
    s.play();
    EXPECT_EQ(s.time(), 0);
    Audio::step(0.4f);  // 0.8 s since the first play
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(log(), (Lines{"play hit loop=0", "stop hit", "play hit loop=0"}));
    EXPECT_EQ(device().voices().size(), 1u);
}

TEST_F(Source, ALoopingSourcePlaysOnWithItsPositionWrapped) {
    AudioSource& s = source(clip("music", 0.5), true);
    s.play();
    for (int i = 0; i < 7; ++i)
        Audio::step(0.15f);  // 1.05 s
    EXPECT_TRUE(s.isPlaying());
    // 1.05 s is two whole rounds of 0.5 s plus 0.05 s. The log shows a single play, so wrapping
    // does not start the voice again.
    EXPECT_NEAR(s.time(), 0.05, 1e-5);
    EXPECT_EQ(log(), (Lines{"play music loop=1"}));
}

TEST_F(Source, PauseHoldsThePositionUntilUnPauseOrPlay) {
    AudioSource& s = source(clip("music", 2.0));
    s.play();
    Audio::step(0.5f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    Audio::step(5.0f);  // a paused voice neither advances nor ends
    EXPECT_NEAR(s.time(), 0.5, 1e-6);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    Audio::step(0.25f);
    EXPECT_NEAR(s.time(), 0.75, 1e-6);
    s.pause();
    s.play();  // a paused sound goes on rather than restarting
    EXPECT_NEAR(s.time(), 0.75, 1e-6);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(log(), (Lines{"play music loop=0", "pause music", "resume music", "pause music",
                            "resume music"}));
}

TEST_F(Source, StopEndsTheSoundAndForgetsThePosition) {
    AudioSource& s = source(clip("music", 2.0));
    s.play();
    Audio::step(0.5f);
    s.pause();
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    s.stop();  // stopping a stopped source tells the device nothing
    // Stop has dropped the paused sound, so there is nothing left to resume and the device hears
    // nothing of it.
    s.unPause();
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_EQ(s.time(), 0);
    EXPECT_EQ(log(),
              (Lines{"play music loop=0", "pause music", "stop music", "play music loop=0"}));
}

TEST_F(Source, SetTimeMovesTheSoundOrTheNextStart) {
    AudioSource& s = source(clip("music", 2.0));
    // With no voice yet, the time is kept as the offset for the next start. Playing from 1.5 and
    // stepping 0.6 reaches 2.1, past the 2 s clip, so the sound ends.
    s.setTime(1.5);
    EXPECT_DOUBLE_EQ(s.time(), 1.5);
    s.play();
    EXPECT_DOUBLE_EQ(device().voices().begin()->second.startAt, 1.5);
    Audio::step(0.6f);
    EXPECT_FALSE(s.isPlaying());
    s.play();  // the next play starts from the beginning again
    EXPECT_EQ(s.time(), 0);
    s.setTime(1.0);
    EXPECT_DOUBLE_EQ(s.time(), 1.0);
    // A time that is not a number is ignored and the position stays at 1.0.
    s.setTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(s.time(), 1.0);
    s.setTime(9.0);  // past the end of a non-looping clip: it is over
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Source, ChangingTheLoopFlagKeepsTheSoundWhereItIs) {
    AudioSource& s = source(clip("music", 1.0));
    s.play();
    Audio::step(0.75f);
    // The device is given a new play with the loop flag set, yet the position carries over: 0.75 +
    // 0.5 = 1.25, which wraps to 0.25 in a 1 s clip.
    s.setLoop(true);
    Audio::step(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25, 1e-6);
    EXPECT_EQ(log().back(), "play music loop=1");
}

TEST_F(Source, AMissingClipPlaysSilentlyAndNeverReadsAsPlaying) {
    // Pins the root to a fresh folder with no sound files in it, so the lookup below has to fail.
    assetsRoot();
    AudioSource& s = source(nullptr);
    s.setClip(std::string_view("Effect/Nothing"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Effect/Nothing"));
    // Looping is tried as well because a clip with no length has no end at which a looping voice
    // could wrap.
    for (bool loop : {false, true}) {
        s.setLoop(loop);
        s.play();
        EXPECT_FALSE(s.isPlaying());
        Audio::step(0.1f);
        EXPECT_EQ(s.time(), 0);
    }
    AudioSource& none = source(nullptr);
    none.play();
    EXPECT_FALSE(none.isPlaying());
    EXPECT_TRUE(log().empty());
}

TEST_F(Source, DisablingDeactivatingOrDestroyingTheSourceStopsIt) {
    AudioSource& a = source(clip("a", 5.0), true);
    AudioSource& b = source(clip("b", 5.0), true);
    AudioSource& c = source(clip("c", 5.0), true);
    AudioSource& d = source(clip("d", 5.0), true);
    for (AudioSource* s : {&a, &b, &c, &d})
        s->play();
    // Drops the four play lines so that the final comparison holds only the stops.
    device().clearLog();

    a.setEnabled(false);
    EXPECT_FALSE(a.isPlaying());
    // This clears the engine's messages, not the device's log, so the warning found below must
    // come from the play that follows.
    Log::clear();
    a.play();  // a disabled source does not play
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "disabled audio source"));

    b.gameObject().setActive(false);
    EXPECT_FALSE(b.isPlaying());

    // First a whole object is destroyed, then just a component. A frame runs after each so that
    // the removal has taken effect before the log is read, and the stops come in a known order.
    GameObject::destroy(&c.gameObject());
    frames(1);
    GameObject::destroy(&d);
    frames(1);
    EXPECT_EQ(log(), (Lines{"stop a", "stop b", "stop c", "stop d"}));
    EXPECT_EQ(Audio::voiceCount(), 0u);
}

TEST_F(Source, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject& o = GameObject::create("speaker");
    // The object is inactive while the source is set up. Otherwise the source would be enabled
    // before it had its clip and flag, and there would be nothing to play at that moment.
    o.setActive(false);
    AudioSource& s = o.addComponent<AudioSource>();
    s.setClip(clip("crowd", 3.0));
    s.setPlayOnAwake(true);
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(log(), (Lines{"play crowd loop=0", "stop crowd", "play crowd loop=0"}));

    AudioSource& quiet = source(clip("quiet", 1.0));  // off by default
    quiet.setEnabled(false);
    quiet.setEnabled(true);
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(Source, VolumeAndMuteReachTheDevice) {
    AudioSource& s = source(clip("music", 2.0));
    s.setVolume(0.5f);
    s.play();
    // Reads the first voice on the device, so it may only be called while a voice exists.
    const auto volume = [&] { return device().voices().begin()->second.volume; };
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    s.setMute(true);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    // Volume is limited to the range 0 to 1, so 2 is kept as 1. Mute still holds the device at 0,
    // and the kept value shows once mute is lifted.
    s.setVolume(2.0f);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    s.setMute(false);
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    // A NaN volume changes nothing and sends nothing, which is why the log has no line for it.
    s.setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    s.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_EQ(log(), (Lines{"play music loop=0", "volume music 0.00", "volume music 0.00",
                            "volume music 1.00", "volume music 0.00"}));
}

TEST_F(Source, TheClockIgnoresBadDeltas) {
    AudioSource& s = source(clip("music", 1.0));
    s.play();
    // If added to the clock, NaN would spoil the position for good and infinity would end the clip
    // at once.
    for (float bad : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
        Audio::step(bad);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
}

TEST_F(Source, ANewDeviceStopsEveryVoiceOfTheOldOne) {
    AudioSource& s = source(clip("music", 2.0), true);
    s.play();
    // Installing hands back the previous device, and its voices are stopped before that, so its
    // log and voice list can still be read here. The source is not moved over and has to be played
    // again.
    const auto old = AudioDevice::install(std::make_unique<NullAudioDevice>());
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(static_cast<const NullAudioDevice&>(*old).log().back(), "stop music");
    EXPECT_TRUE(static_cast<const NullAudioDevice&>(*old).voices().empty());
    s.play();
    EXPECT_EQ(NullAudioDevice::installed()->log(), (Lines{"play music loop=1"}));
}
