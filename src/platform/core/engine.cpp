/*
 * Sets up the engine's services around one backend and drives the frame loop. init() resets shared
 * state and hooks input, physics, animation, labels and drawing into the World, whose frame() then
 * runs them. It must come before any frame, and shutdown() ends the session.
 */
#include "platform/core/engine.hpp"

#include "platform/animation/animation.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/host/native_bridge.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics.hpp"
#include "platform/screen/gui.hpp"
#include "platform/store/prefs.hpp"

namespace engine {
namespace {

std::unique_ptr<Backend>& backendSlot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// Set when the backend reports a quit and kept until the next init(), which ends both loops.
bool closed = false;

}  // namespace

void Engine::init(const EngineOptions& options, std::unique_ptr<Backend> backend) {
    backendSlot() = std::move(backend);
    closed = false;
    World::reset();
    Input::reset();
    Application::clearQuit();
    Random::seed(options.seed ? *options.seed : static_cast<std::uint32_t>(Clock::ticks()));
    if (options.memoryStore)
        PlayerPrefs::open({});
    else
        PlayerPrefs::open(
            (options.dataDir.empty() ? PlayerPrefs::defaultFolder() : options.dataDir) /
            PlayerPrefs::kFileName);

    World& world = World::get();
    world.setInputStep([] {
        Input::snapshot(Time::unscaledDeltaTime());
        NativeBridge::deliverQueued();
    });
    Physics::install();
    world.setAnimationStep([] { Animation::stepAll(Time::deltaTime()); });
    world.setLabelStepBegin([] { Gui::beginFrame(); });
    world.setDrawStep([] {
        if (backendSlot()) backendSlot()->draw();
    });
}

// The world goes before the backend, so objects being destroyed still find it in place.
void Engine::shutdown() {
    PlayerPrefs::save();
    World::reset();
    backendSlot().reset();
}

Backend& Engine::backend() {
    return *backendSlot();
}

// Events are polled first so that this frame's input step sees them, and endFrame() comes last to
// show what was drawn. A quit still lets the frame finish.
void Engine::frame(std::optional<float> realDelta) {
    Backend& b = backend();
    if (!b.pollEvents()) closed = true;
    float delta = realDelta ? *realDelta : b.frameDelta();
    World::get().frame(delta);
    // Sound plays in real time, uncapped, so the clocks keep up with what is heard.
    Audio::step(delta);
    b.endFrame();
}

// Passes a fixed delta, so the backend's clock is not read and game time does not depend on the
// machine's speed.
void Engine::runFrames(int count, float realDelta) {
    for (int i = 0; i < count && !closed && !Application::quitRequested(); ++i)
        frame(realDelta);
}

// Zero or a negative maxFrames means no limit.
void Engine::run(std::int64_t maxFrames) {
    backend().frameDelta();  // start the clock now, not at start-up
    for (std::int64_t n = 0;
         !closed && !Application::quitRequested() && (maxFrames <= 0 || n < maxFrames); ++n)
        frame();
    if (closed) Log::debug("window closed");
    PlayerPrefs::save();
}

}  // namespace engine
