/*
 * Puts made-up events on SDL's queue and checks what the backend turns them into: touches, keys,
 * pause notices or the end of polling. A test calls start first, which creates the backend and
 * leaves an empty queue and a fresh Input. It then pushes events and calls step, which polls them
 * and takes the input snapshot for one frame. Input is read after that step, since begin, move and
 * end phases are told apart per snapshot.
 */
#ifdef TENNIS_HAVE_SDL

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/screen/screen.hpp"
#include "support/engine_fixture.hpp"
#include "support/gl_driver_leaks.hpp"

using namespace engine;

namespace {

// Keeps the notices in the order they came, true for a pause and false for a resume.
class PauseRecorder : public Component {
public:
    std::vector<bool> notices;
    void onApplicationPause(bool paused) override { notices.push_back(paused); }
};

class SdlEventsTest : public testing_support::EngineTest {
protected:
    // Called by each test rather than from SetUp, because the focus option has to be known when
    // the backend is created.
    void start(bool pauseOnFocusLoss = false) {
        SdlBackendOptions options;
        options.offscreen = true;
        options.width = 400;
        options.height = 240;
        options.maxFramesPerSecond = 0;
        options.pauseOnFocusLoss = pauseOnFocusLoss;
        backend_ = SdlBackend::create(options);
        ASSERT_TRUE(backend_);
        testing_support::keepGlDriverLoaded();
        backend_->pollEvents();  // whatever the window said at start
        // Comes after the poll, so that anything those first events fed into Input is dropped too.
        Input::reset();
    }
    void TearDown() override {
        backend_.reset();
        EngineTest::TearDown();
    }
    // SDL copies the event into its queue, so a local one may be passed. The call returns 1 only
    // when the event was queued; 0 means that a filter dropped it.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // An ordinary mouse id. SDL marks mouse events that it makes from touches with
        // SDL_TOUCH_MOUSEID instead.
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    }
    // SDL gives finger positions as fractions of the window from its top-left corner, not in
    // pixels.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
    // Everything pushed since the last step lands in the same snapshot, so presses and releases
    // that must be seen apart need a step between them.
    void step() {
        ASSERT_TRUE(backend_->pollEvents());
        Input::snapshot(1.0f / 60);
    }

    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlEventsTest, MouseDrivesTheFirstTouchFromTheBottomLeftAndIsNotAlsoTheMouse) {
    start();
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::getTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, glm::vec2(100, 240 - 1 - 50));
    // The press has become a touch; if it also counted as a mouse button, code that reads both
    // would act twice.
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButton(0));

    motion(120, 40);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // SDL's y fell from 50 to 40, which is 10 pixels upward once y counts from the bottom.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(20, 10));

    mouse(SDL_MOUSEBUTTONUP, 120, 40);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for one snapshot and is gone at the next.
    step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Moving without a press is no touch.
    motion(10, 10);
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventsTest, RealTouchesGetIdsApartFromTheMouse) {
    start();
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL's finger ids can be any 64-bit number; the touch gets a small id of its own, here 1, as
    // the mouse holds 0.
    finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.25f);
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    Touch t = Input::getTouch(1);
    EXPECT_EQ(t.fingerId, 1);
    EXPECT_NEAR(t.position.x, 200, 1e-3);
    // 0.25 * 240 = 60 rows from the top, counted from the last row, 239.
    EXPECT_NEAR(t.position.y, 239 - 60, 1e-3);
    finger(SDL_FINGERUP, 987654321, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    // The first step reports the lifted finger as ended alongside the new one; the second drops
    // it, leaving the mouse and the new touch.
    step();
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 2);  // a new press, a new id
}

TEST_F(SdlEventsTest, KeysMapToEscapeAndThePlayButton) {
    start();
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_SPACE);
    step();
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(Input::getButtonDown("Play"));
    // Both are let go first, so that the other pair of keys below gives fresh presses rather than
    // adding to held ones.
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_SPACE);
    step();
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
    EXPECT_TRUE(Input::getButtonUp("Play"));

    key(SDL_KEYDOWN, SDLK_AC_BACK);
    key(SDL_KEYDOWN, SDLK_RETURN);
    step();
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(Input::getButtonDown("Play"));
}

TEST_F(SdlEventsTest, ClosingTheWindowEndsThePolling) {
    start();
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    // Polled directly, because step expects polling to go on.
    EXPECT_FALSE(backend_->pollEvents());
}

TEST_F(SdlEventsTest, FocusLossPausesOnlyWhenAskedTo) {
    auto& recorder = GameObject::create("recorder").addComponent<PauseRecorder>();
    start(false);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    step();
    EXPECT_TRUE(recorder.notices.empty());

    // Releases the old backend before start creates another; assigning over it would have the two
    // alive at once for a moment.
    backend_.reset();
    start(true);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);  // already paused: no second notice
    step();
    window(SDL_WINDOWEVENT_RESTORED);
    step();
    EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventsTest, ScreenKnowsTheWindowSizeFromTheStart) {
    start();
    EXPECT_EQ(Screen::width(), backend_->drawableWidth());
    EXPECT_EQ(Screen::height(), backend_->drawableHeight());
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 240);
    // Zero passes as well, since an offscreen display may have no density to report.
    EXPECT_GE(Screen::dpi(), 0);
}

}  // namespace

#endif
