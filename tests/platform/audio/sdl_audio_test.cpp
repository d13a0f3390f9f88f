/*
 * Runs the SDL mixer device behind the engine's audio calls, and is built only when
 * TENNIS_HAVE_SDL is defined. Tests open the device on a chosen driver, start voices through Audio
 * or a source, and then ask the device whether its channels are playing. Unlike the null device,
 * the mixer runs in real time, so the clips are long enough not to end during a test.
 */
#ifdef TENNIS_HAVE_SDL

#include "platform/backend/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixture.hpp"
#include "platform/core/log.hpp"

using namespace engine;
using audio_tests::AudioTest;

class SdlAudio : public AudioTest {
protected:
    // The mixer on SDL's dummy driver (or on a driver name that does not exist), installed as
    // the engine's device.
    SdlAudioDevice& open(const char* driver = "dummy") {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // SDL reads SDL_AUDIODRIVER when its audio starts up, so the variable has to be set before
        // the device is built.
        auto device = std::make_unique<SdlAudioDevice>();
        // Taken before the move: the device stays at the same address on the heap, so the
        // reference holds until another device is installed.
        SdlAudioDevice& ref = *device;
        AudioDevice::install(std::move(device));
        return ref;
    }
    void TearDown() override {
        // Removes the SDL device while the driver variable is still set, and before the base
        // fixture takes the engine down.
        AudioDevice::install(nullptr);
        ::unsetenv("SDL_AUDIODRIVER");
        AudioTest::TearDown();
    }
    // A sawtooth from -10000 to 9600 that repeats every 50 samples, or 441 times a second.
    static AudioClipPtr tone(double seconds) {
        std::vector<std::int16_t> samples(std::size_t(seconds * 22050));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t((i % 50) * 400 - 10000);
        return std::make_shared<AudioClip>("tone", std::move(samples), 22050, 1);
    }
};

TEST_F(SdlAudio, AVoiceSoundsUntilPausedOrStopped) {
    SdlAudioDevice& device = open();
    ASSERT_TRUE(device.isOpen());
    const VoiceId voice = Audio::start(tone(30), true, 0.5f);
    EXPECT_TRUE(device.isPlaying(voice));
    Audio::pause(voice);
    EXPECT_FALSE(device.isPlaying(voice));
    Audio::resume(voice);
    EXPECT_TRUE(device.isPlaying(voice));
    Audio::setVolume(voice, 0.1f);
    Audio::stop(voice);
    EXPECT_FALSE(device.isPlaying(voice));
}

TEST_F(SdlAudio, ChannelsGrowWithTheVoicesAndFreeOnStop) {
    SdlAudioDevice& device = open();
    ASSERT_TRUE(device.isOpen());
    const AudioClipPtr clip = tone(30);
    std::vector<VoiceId> voices;
    // Start offsets run from 0 to 9.75 s, so even the last voice has over 20 s of its 30 s clip
    // left when it is checked.
    for (int i = 0; i < 40; ++i)
        voices.push_back(Audio::start(clip, false, 0.1f, i * 0.25));
    EXPECT_GE(device.channelCount(), 40);
    for (VoiceId v : voices)
        EXPECT_TRUE(device.isPlaying(v)) << v;
    const int channels = device.channelCount();
    for (VoiceId v : voices)
        Audio::stop(v);
    for (int i = 0; i < 40; ++i)
        voices[std::size_t(i)] = Audio::start(clip, true, 0.1f);
    // The second round of 40 fits in the channels freed by the stops; a higher count would mean
    // that stopped voices keep theirs.
    EXPECT_EQ(device.channelCount(), channels);
    for (VoiceId v : voices)
        EXPECT_TRUE(device.isPlaying(v)) << v;
}

TEST_F(SdlAudio, PlaysTheGamesSoundFiles) {
    SdlAudioDevice& device = open();
    ASSERT_TRUE(device.isOpen());
    // Uses the assets of the source tree instead of a temporary folder, so the named files must
    // exist there.
    Assets::setRoot(std::filesystem::path(TENNIS_SOURCE_DIR) / "assets");
    AudioSource& s = source(AudioClips::load("Menu/MainMenu"), true);
    s.play();
    ASSERT_TRUE(s.isPlaying());
    const VoiceId voice = Audio::start(AudioClips::load("Umpire/Deuce"), false, 1.0f);
    EXPECT_TRUE(device.isPlaying(voice));
    EXPECT_FALSE(Log::contains(LogLevel::Warning, ""));
}

TEST_F(SdlAudio, WithoutAnAudioDeviceItWarnsOnceAndStaysSilent) {
    // Counts warnings of whatever text, so an extra one from any later call would show.
    const auto warnings = [] {
        int n = 0;
        for (const LogEntry& e : Log::entries())
            n += e.level == LogLevel::Warning;
        return n;
    };
    SdlAudioDevice& device = open("no-such-driver");
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(warnings(), 1);
    AudioSource& s = source(tone(1.0));
    s.play();
    s.pause();
    s.unPause();
    s.setVolume(0.3f);
    EXPECT_TRUE(s.isPlaying());  // the engine's clock runs on
    // The total of 1.5 s passes the 1 s clip, so the source ends by the engine's clock even with
    // no device open.
    Audio::step(1.5f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(warnings(), 1);
}

#endif  // TENNIS_HAVE_SDL
