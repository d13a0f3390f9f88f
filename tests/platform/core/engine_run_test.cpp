#include <gtest/gtest.h>

#include "platform/backend/backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// A window that the user closes after a few frames.
class ClosingBackend final : public Backend {
public:
    explicit ClosingBackend(int openFrames) : left_(openFrames) {}
    bool pollEvents() override { return left_-- > 0; }
    void draw() override {}
    void endFrame() override {}
    float frameDelta() override { return 1.0f / 60; }

private:
    int left_;
};

class Writer : public Component {
public:
    int updates = 0;
    void update() override { PlayerPrefs::setInt("frames", ++updates); }
};

using EngineRun = testing_support::EngineTest;

TEST_F(EngineRun, ClosingTheWindowEndsTheRunAndFlushesTheStore) {
    EngineOptions options;
    options.dataDir = tempDir();
    options.seed = 1;
    Engine::init(options, std::make_unique<ClosingBackend>(3));
    GameObject::create("writer").addComponent<Writer>();
    Engine::run();
    // The closing frame still runs, and what it wrote is on disk without any other save.
    PlayerPrefs::open(tempDir() / PlayerPrefs::kFileName);
    EXPECT_EQ(PlayerPrefs::getInt("frames"), 4);
}

}  // namespace
