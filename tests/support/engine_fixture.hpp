#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh headless engine for each test: null backend, an in-memory preference store, a seeded
// random generator and an empty world.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of the given real length (60 fps by default).
    void frames(int count, float seconds = 1.0f / 60.0f);
    // A folder of its own for this test, removed at its end.
    std::filesystem::path tempDir();

private:
    std::filesystem::path tempDir_;
};

}  // namespace testing_support
