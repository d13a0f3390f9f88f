/*
 * Starts and ends the headless engine around each test, with the same seed and a store in memory
 * so that runs repeat.
 */
#include "support/engine_fixture.hpp"

#include "support/test_folder.hpp"

#include "platform/audio/audio_device.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace testing_support {

void EngineTest::SetUp() {
    engine::EngineOptions options;
    options.memoryStore = true;
    options.seed = 1;
    engine::Engine::init(options, std::make_unique<engine::NullBackend>());
    auto device = std::make_unique<engine::NullAudioDevice>();
    // Ownership moves to AudioDevice in the next step; this pointer stays valid until TearDown
    // installs null.
    device_ = device.get();
    engine::AudioDevice::install(std::move(device));
    // Last, so that start-up messages do not count in a test's log checks.
    engine::Log::clear();
}

void EngineTest::TearDown() {
    // The world goes first, while the device its sources use is still installed.
    engine::World::reset();
    engine::AudioDevice::install(nullptr);
    device_ = nullptr;
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void EngineTest::frames(int count, float seconds) {
    engine::Engine::runFrames(count, seconds);
}

std::filesystem::path EngineTest::tempDir() {
    if (tempDir_.empty()) tempDir_ = makeTestFolder("engine");
    return tempDir_;
}

}  // namespace testing_support
