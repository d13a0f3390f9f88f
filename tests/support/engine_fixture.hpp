#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/null_audio_device.hpp"

namespace testing_support {

// A fresh headless engine for each test: null backend, a fresh null sound device, an in-memory
// preference store, a seeded random generator and an empty world.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of the given real length (60 fps by default).
    void frames(int count, float seconds = 1.0f / 60.0f);
    // A folder of its own for this test, removed at its end.
    std::filesystem::path tempDir();
    // The sound device of this test: its log says what was played.
    engine::NullAudioDevice& device() const { return *device_; }

private:
    std::filesystem::path tempDir_;
    engine::NullAudioDevice* device_ = nullptr;
};

}  // namespace testing_support
