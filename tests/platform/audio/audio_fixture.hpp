#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/assets.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/audio/wav.hpp"
#include "platform/core/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace audio_tests {

// A headless engine with a fresh null audio device and an empty clip library.
class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioClips::clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioClips::clear();
        engine::Assets::setRoot({});
    }

    // A clip of the given length made in code, at 1000 frames a second so lengths are exact.
    static engine::AudioClipPtr clip(std::string name, double seconds) {
        std::vector<std::int16_t> samples(std::size_t(seconds * 1000), 1000);
        return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples), 1000, 1);
    }

    engine::AudioSource& source(engine::AudioClipPtr clip, bool loop = false) {
        auto& s = engine::GameObject::create("speaker").addComponent<engine::AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        return s;
    }

    const std::vector<std::string>& log() const { return device().log(); }

    // An assets folder of this test's own, pinned as the root.
    std::filesystem::path assetsRoot() {
        const auto root = tempDir() / "assets";
        std::filesystem::create_directories(root / "sounds");
        engine::Assets::setRoot(root);
        return root;
    }
    void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

private:
};

}  // namespace audio_tests
