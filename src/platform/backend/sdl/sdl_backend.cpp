/*
 * Opens an SDL2 window with an OpenGL ES context and runs the game's frames against it. create()
 * builds everything into a State; a failing step returns null and State's destructor undoes what
 * was already built. In each frame pollEvents() passes SDL events to the input mapper and acts on
 * its answer, draw() renders into the back buffer, and endFrame() shows it and sleeps off spare
 * time. readPixels() and saveScreenshot() belong between draw() and endFrame().
 */
#include "platform/backend/sdl/sdl_backend.hpp"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/backend/sdl/gl_renderer.hpp"
#include "platform/backend/sdl/sdl_input.hpp"
#include "platform/backend/sdl/sdl_text.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/frame_plan.hpp"
#include "platform/render/png.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/render/texture_library.hpp"
#include "platform/screen/screen.hpp"

namespace engine {

struct SdlBackend::State {
    SdlBackendOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<GlRenderer> renderer;
    SdlInputMapper input;
    std::uint64_t lastDelta = 0;
    std::uint64_t lastFrameEnd = 0;
    bool paused = false;
    bool videoStarted = false;

    // Tears down in order of need: the text callback holds a raw pointer to the fonts, the
    // renderer was built on a reference to them, GL objects need the context, and the context
    // needs the window. Handles are checked because create() may stop halfway.
    ~State() {
        TextRaster::install(nullptr);
        renderer.reset();
        fonts.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Gives the input mapper and Screen the same drawable size, so touch positions and layout stay
    // in step after a resize. A DPI that SDL cannot tell is passed on as 0.
    void updateScreen() {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        if (dw <= 0 || dh <= 0) {
            dw = ww;
            dh = wh;
        }
        input.setSizes(ww, wh, dw, dh);
        float dpi = 0;
        int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0))
            dpi = 0;
        Screen::set(dw, dh, dpi);
    }

    void setPaused(bool value) {
        // Losing focus and being minimised both arrive as FocusLost, so a repeated value is
        // dropped and the world hears of each change once.
        if (!options.pauseOnFocusLoss || paused == value) return;
        paused = value;
        World::get().applicationPause(value);
    }
};

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlBackendOptions& options) {
    auto s = std::make_unique<State>();
    s->options = options;
    // The driver hints must be in place before SDL_InitSubSystem picks a video driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The mouse and the fingers are mapped separately; SDL must not copy one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    s->videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::max(options.width, 1), h = std::max(options.height, 1);
    // With multisampling first, then without if the driver has none.
    for (int samples : {std::max(options.msaaSamples, 0), 0}) {
        // The sample count is part of the window's pixel format, so a retry needs a new window.
        // With msaaSamples = 4 the passes use 4, then 0; with 0 the first pass is already the
        // last.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (s->window) s->context = SDL_GL_CreateContext(s->window);
        // After the pass without samples an open window is kept even if its context failed, so the
        // checks below can tell the two failures apart.
        if (s->context || samples == 0) break;
        if (s->window) SDL_DestroyWindow(s->window);
        s->window = nullptr;
    }
    if (!s->window) {
        Log::error(std::string("SDL window did not open: ") + SDL_GetError());
        return nullptr;
    }
    if (!s->context) {
        Log::error(std::string("OpenGL ES 3.0 context did not start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(s->window, s->context);
    if (options.vsync) SDL_GL_SetSwapInterval(1);

    s->fonts = std::make_unique<SdlFonts>();
    s->renderer = std::make_unique<GlRenderer>(*s->fonts);
    if (!s->renderer->valid()) {
        Log::error("the GL renderer's shaders did not build");
        return nullptr;
    }
    SdlFonts* fonts = s->fonts.get();
    // The fonts render white with the coverage in alpha; the colour replaces the white and its
    // alpha scales the coverage, e.g. 128 * 128 / 255 = 64. The captured pointer holds because
    // State uninstalls this callback before it frees the fonts.
    TextRaster::install([fonts](std::string_view text, int size, Color32 c) {
        Image image = fonts->render(text, "DejaVuSans", size);
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = c.r;
            image.pixels[i + 1] = c.g;
            image.pixels[i + 2] = c.b;
            image.pixels[i + 3] = static_cast<std::uint8_t>(image.pixels[i + 3] * c.a / 255);
        }
        return image;
    });
    // Pictures with words made before the fonts were at hand are made again.
    TextureLibrary::clearCache();
    // The first scene lays itself out for the real screen size.
    s->updateScreen();
    s->lastDelta = SDL_GetPerformanceCounter();
    s->lastFrameEnd = s->lastDelta;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(s)));
}

SdlBackend::SdlBackend(std::unique_ptr<State> state) : s_(std::move(state)) {}

SdlBackend::~SdlBackend() = default;

// Drains the whole queue even after a quit event. False comes only from the call that saw the
// quit, so the caller has to remember it.
bool SdlBackend::pollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (s_->input.handle(e)) {
            case SdlEventResult::Quit:
                open = false;
                break;
            case SdlEventResult::Resized:
                s_->updateScreen();
                break;
            case SdlEventResult::FocusLost:
                // Held fingers are cancelled before the pause is announced, since their releases
                // may not reach a window without focus.
                if (s_->options.pauseOnFocusLoss) s_->input.cancelAll();
                s_->setPaused(true);
                break;
            case SdlEventResult::FocusGained:
                s_->setPaused(false);
                break;
            case SdlEventResult::None:
                break;
        }
    }
    return open;
}

void SdlBackend::draw() {
    SDL_GL_MakeCurrent(s_->window, s_->context);
    FramePlan plan = planFrame();
    s_->renderer->draw(plan, drawableWidth(), drawableHeight());
}

void SdlBackend::endFrame() {
    SDL_GL_SwapWindow(s_->window);
    int cap = s_->options.maxFramesPerSecond;
    std::uint64_t frequency = SDL_GetPerformanceFrequency();
    if (cap > 0) {
        // Sleep off what is left of the frame so an idle menu does not spin a core.
        std::uint64_t budget = frequency / static_cast<std::uint64_t>(cap);
        std::uint64_t now = SDL_GetPerformanceCounter();
        std::uint64_t spent = now - s_->lastFrameEnd;
        if (spent < budget) {
            // Rounds the rest of the budget to whole milliseconds. With a 1 GHz counter and a cap
            // of 60 the budget is 16,666,666 ticks; after 6,000,000 spent, 10,666,666 remain and
            // the sleep is 11 ms.
            auto ms = static_cast<Uint32>(((budget - spent) * 1000 + frequency / 2) / frequency);
            if (ms > 0) SDL_Delay(ms);
        }
    }
    s_->lastFrameEnd = SDL_GetPerformanceCounter();
}

// Seconds since the previous call, sleep in endFrame() included. Each call moves the mark, so a
// second call in the same frame would return almost nothing and shorten the next delta.
float SdlBackend::frameDelta() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - s_->lastDelta) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    s_->lastDelta = now;
    return static_cast<float>(seconds);
}

int SdlBackend::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s_->window, &w, &h);
    return w;
}

int SdlBackend::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s_->window, &w, &h);
    return h;
}

std::string SdlBackend::rendererName() const {
    // glGetString gives null when no context is current; the name is then empty.
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

Image SdlBackend::readPixels() const {
    int w = drawableWidth(), h = drawableHeight();
    Image image(w, h);
    if (image.empty()) return image;
    std::vector<std::uint8_t> raw(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // Bytes in one RGBA row. With h = 3, picture rows 0, 1 and 2 are copied from GL rows 2, 1 and
    // 0.
    std::size_t stride = static_cast<std::size_t>(w) * 4;
    // GL reads from the bottom row up; pictures keep the top row first.
    for (int y = 0; y < h; ++y)
        std::memcpy(&image.pixels[y * stride], &raw[(h - 1 - y) * stride], stride);
    return image;
}

bool SdlBackend::saveScreenshot(const std::filesystem::path& path) const {
    return writePng(path, readPixels());
}

}  // namespace engine
