#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/backend.hpp"
#include "platform/render/image.hpp"

namespace engine {

struct SdlBackendOptions {
    int width = 800;
    int height = 480;
    bool fullscreen = false;
    std::string title = "Tennis";
    // Renders without a display through SDL's "offscreen" video driver (EGL on mesa): tests,
    // screenshots and benchmarks.
    bool offscreen = false;
    // Phone-like builds pause the game when the window loses focus or is minimised.
    bool pauseOnFocusLoss = false;
    bool vsync = true;
    // Multisampling smooths edges and keeps thin court lines from breaking up; 0 for none.
    // Without support for it the window opens without.
    int msaaSamples = 4;
    // endFrame sleeps so that frames come no faster than this; 0 for no cap.
    int maxFramesPerSecond = 60;
};

// The desktop window: SDL2 with an OpenGL ES 3.0 context. Events become input (the mouse is the
// first touch, finger 0; real touches are fingers from 1 on; Escape and the Android back key
// are Key::Escape; Space and Enter are the button "Play"), window size changes reach Screen,
// and draw() renders the scene with the GL renderer.
class SdlBackend final : public Backend {
public:
    // Null, with the reason in the log, when SDL, the window or the GL context cannot start.
    static std::unique_ptr<SdlBackend> create(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pollEvents() override;
    void draw() override;
    void endFrame() override;
    float frameDelta() override;

    // The picture drawn by the last draw() (before endFrame shows it), rows from the top.
    Image readPixels() const;
    bool saveScreenshot(const std::filesystem::path& path) const;

    int drawableWidth() const;
    int drawableHeight() const;
    // The GL renderer's name, e.g. "llvmpipe" when mesa renders in software.
    std::string rendererName() const;

private:
    struct State;
    explicit SdlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace engine
