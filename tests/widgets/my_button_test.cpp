/*
 * Checks MyButton from input to outcome: where it can be hit, how touches and the mouse move it
 * between its states, when it reports a click, and what a press changes in look and sound. Most
 * tests create a button, run a frame so that it is set up, feed input and read button_state and
 * isClicked. Others call changeState directly to see the look without any input. Tables hold the
 * cases where many combinations matter, with a fresh button for each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/screen/camera.hpp"
#include "widgets/my_button.hpp"
#include "widgets_fixture.hpp"

namespace {

using State = MyButton::ButtonState;
using Look = MyButton::ButtonActiveType;
using Voice = MyButton::ButtonVoice;

class Button : public widgets_test::WidgetsTest {};

// Inside points of a button at (0.25, 0.5) with a 100 x 50 inset on 800 x 480: (200..300,
// 240..290).
constexpr glm::vec2 kIn{250, 260};
// On the same height as kIn but 50 pixels beyond the right edge, so a move between the two crosses
// just that edge.
constexpr glm::vec2 kOut{350, 260};

TEST_F(Button, OnABigScreenTheHitRectangleGrowsAndTakesAllFourEdges) {
    useScreen(1600, 960);
    MyButton& b = button({0.25f, 0.5f}, {30, 20, 100, 50});
    b.offset = 4;
    frames(1);
    // The screen is twice 800 x 480, so the inset (30, 20, 100, 50) doubles. The pressed offset is
    // added after that and is not scaled: 40 + 4 = 44.
    EXPECT_EQ(b.normalPixelInset, (engine::Rect{60, 40, 200, 100}));
    EXPECT_EQ(b.activedPixelInset, (engine::Rect{60, 44, 200, 100}));
    EXPECT_EQ(b.getComponent<engine::ScreenTexture>()->pixelInset(), b.normalPixelInset);

    // From the object's place (400, 480) to (600, 580); the inset's own offsets play no part.
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    // Points on the edges count as inside, half a pixel further does not. The last point, (650,
    // 550), would be a hit if the inset's offset (60, 40) moved the rectangle.
    for (const Case& c :
         {Case{{400, 480}, true}, Case{{600, 580}, true}, Case{{500, 530}, true},
          Case{{399.5f, 530}, false}, Case{{600.5f, 530}, false}, Case{{500, 479.5f}, false},
          Case{{500, 580.5f}, false}, Case{{650, 550}, false}})
        EXPECT_EQ(b.isInside(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST_F(Button, ARenderCameraPlacesTheRectangleInItsViewport) {
    MyButton& b = button({0.25f, 0.5f});
    auto& camera = engine::GameObject::create("list").addComponent<engine::Camera>();
    camera.setRect({0.5f, 0, 0.5f, 0.5f});
    b.renderCamera = engine::Ref<engine::Camera>(camera);
    frames(1);
    // (0.5 + 0.25 * 0.5, 0.5 * 0.5) of the screen: (500, 120) up to (600, 170).
    EXPECT_TRUE(b.isInside({500, 120}));
    EXPECT_TRUE(b.isInside({600, 170}));
    // This point hits the button when no camera is set, so a miss shows that the viewport replaces
    // the full screen.
    EXPECT_FALSE(b.isInside({250, 260}));
}

TEST_F(Button, AButtonShownBeforeTheScreenWasMeasuredStillGetsItsRealSize) {
    useScreen(1600, 960);
    engine::GameObject& screen = engine::GameObject::create("screen");
    // The parent is switched off before the button is added, so the button gets no chance to set
    // itself up in the usual way before show().
    screen.setActive(false);
    auto& texture = picture("button", {0.25f, 0.5f}, {0, 0, 100, 50}, &screen);
    MyButton& b = texture.gameObject().addComponent<MyButton>();
    // Without this the test would prove nothing, because the screen would already have been
    // measured.
    ASSERT_FALSE(GlobalDefine::initPara);
    b.show();
    EXPECT_EQ(b.normalPixelInset, (engine::Rect{0, 0, 200, 100}));
    // The real rectangle runs from (400, 480) to (600, 580). At the unscaled size it would end at
    // (500, 530) and miss this point.
    EXPECT_TRUE(b.isInside({590, 570}));
}

TEST_F(Button, TouchSequencesPressAndClickOnlyForAPressThatBeganInside) {
    // d: finger down, m: moved, u: lifted, c: cancelled.
    struct Step {
        char kind;
        glm::vec2 p{0};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Needs one entry for each step, since the loop reads both lists with the same index.
        std::vector<State> states;  // after each step
        bool clicked;
    };
    auto d = [](glm::vec2 p) { return Step{'d', p}; };
    auto m = [](glm::vec2 p) { return Step{'m', p}; };
    auto u = [](glm::vec2 p) { return Step{'u', p}; };
    auto c = [] { return Step{'c'}; };
    const State N = State::NORMAL, A = State::ACTIVED;
    // The place of the first touch decides whether a press can start, and the state at the end
    // decides the click. Sliding off drops the press but sliding back restores it, so "slides off
    // and back" goes A, N, A, N and clicks. A cancel counts like a lift: it clicks while the
    // button is pressed and does nothing after the finger has slid off.
    const std::vector<Case> cases = {
        {"slides on from outside", {d(kOut), m(kIn), u(kIn)}, {N, N, N}, false},
        {"slides off and back", {d(kIn), m(kOut), m(kIn), u(kIn)}, {A, N, A, N}, true},
        {"released outside", {d(kIn), m(kOut), u(kOut)}, {A, N, N}, false},
        {"cancelled inside", {d(kIn), c()}, {A, N}, true},
        {"cancelled after sliding off", {d(kIn), m(kOut), c()}, {A, N, N}, false},
        {"a tap", {d(kIn), u(kIn)}, {A, N}, true},
    };
    for (const Case& k : cases) {
        MyButton& b = button({0.25f, 0.5f});
        frames(1);
        for (std::size_t i = 0; i < k.steps.size(); ++i) {
            const Step& step = k.steps[i];
            if (step.kind == 'd') down(step.p);
            if (step.kind == 'm') move(step.p);
            if (step.kind == 'u') up(step.p);
            if (step.kind == 'c') cancel();
            EXPECT_EQ(b.button_state, k.states[i]) << k.name << ", step " << i;
        }
        EXPECT_EQ(b.isClicked, k.clicked) << k.name;
        // Whichever way a sequence ends, no touch may stay registered, or it would carry over into
        // the next press.
        EXPECT_FALSE(b.isTouchEnter) << k.name;
        engine::GameObject::destroy(&b.gameObject());
        // The frame lets the destruction take effect, so that the old button does not share the
        // next case's input.
        frames(1);
    }
}

TEST_F(Button, TheMousePathPressesAndClicksLikeATouch) {
    MyButton& b = button({0.25f, 0.5f});
    frames(1);
    // The first half presses outside and drags in, which must neither press nor click. Each mouse
    // event is followed by a frame, because the button reads the mouse while a frame runs.
    engine::InputFeed::mouseMove(kOut);
    engine::InputFeed::mouseButton(0, true);
    frames(1);
    engine::InputFeed::mouseMove(kIn);
    frames(1);
    EXPECT_EQ(b.button_state, State::NORMAL);
    engine::InputFeed::mouseButton(0, false);
    frames(1);
    EXPECT_FALSE(b.isClicked);

    // The pointer still rests on kIn from the move above, so this press begins inside.
    engine::InputFeed::mouseButton(0, true);
    frames(1);
    EXPECT_EQ(b.button_state, State::ACTIVED);
    engine::InputFeed::mouseMove(kOut);
    frames(1);
    EXPECT_EQ(b.button_state, State::NORMAL);
    engine::InputFeed::mouseMove(kIn);
    frames(1);
    EXPECT_EQ(b.button_state, State::ACTIVED);
    engine::InputFeed::mouseButton(0, false);
    frames(1);
    EXPECT_EQ(b.button_state, State::NORMAL);
    EXPECT_TRUE(b.isClicked);
}

TEST_F(Button, TheClickFlagWaitsForTheOwnerToClearIt) {
    MyButton& b = button({0.25f, 0.5f});
    tap(kIn);
    // Frames alone do not clear the flag. An owner that reads it without resetting it would see
    // the same click again.
    frames(10);
    EXPECT_TRUE(b.isClicked);
    b.isClicked = false;
    frames(10);
    EXPECT_FALSE(b.isClicked);
    tap(kIn);
    EXPECT_TRUE(b.isClicked);
}

TEST_F(Button, WithTwoTouchesOnlyAButtonThatAllowsThemFollowsTheSecond) {
    for (bool twoTouch : {false, true}) {
        MyButton& b = button({0.25f, 0.5f});
        b.isTwoTouch = twoTouch;
        frames(1);
        // Finger 0 rests outside and finger 1 lands inside, so a press here can only come from the
        // second touch.
        down(kOut, 0);
        down(kIn, 1);
        EXPECT_EQ(b.button_state, twoTouch ? State::ACTIVED : State::NORMAL) << twoTouch;
        up(kIn, 1);
        EXPECT_EQ(b.isClicked, twoTouch) << twoTouch;
        // Lifts the remaining finger, so that the next part begins with no touch down.
        up(kOut, 0);

        // The first touch inside while a second is down counts for neither kind.
        b.isClicked = false;
        down(kIn, 0);
        down(kOut, 1);
        up(kOut, 1);
        EXPECT_FALSE(b.isClicked) << twoTouch;
        // Comes after the check and just clears the last finger before the next round.
        up(kIn, 0);
        engine::GameObject::destroy(&b.gameObject());
        frames(1);
    }
}

TEST_F(Button, ADisabledButtonKeepsItsLookAndNeverClicks) {
    MyButton& b = button({0.25f, 0.5f});
    frames(1);
    // Set directly and not through changeState, so that no look is applied and the texture check
    // below sees whether input changes it.
    b.button_state = State::DISABLE;
    auto& texture = *b.getComponent<engine::ScreenTexture>();
    tap(kIn);
    // The mouse is tried as well as the touch, since each has its own path to a click.
    engine::InputFeed::mouseMove(kIn);
    engine::InputFeed::mouseButton(0, true);
    frames(1);
    engine::InputFeed::mouseButton(0, false);
    frames(1);
    EXPECT_FALSE(b.isClicked);
    EXPECT_EQ(b.button_state, State::DISABLE);
    EXPECT_EQ(texture.texture().path(), "Texture/normal");
    EXPECT_TRUE(device().log().empty());
}

TEST_F(Button, AHiddenButtonSetsNoFlag) {
    MyButton& b = button({0.25f, 0.5f});
    frames(1);
    // The tap made while hidden leaves no flag behind, and after show() a new tap works again.
    b.hide();
    tap(kIn);
    EXPECT_FALSE(b.isClicked);
    b.show();
    tap(kIn);
    EXPECT_TRUE(b.isClicked);
}

TEST_F(Button, TheDefaultLookRaisesThePressedTextureAndTheMatchPlayerClicksOnce) {
    matchPlayer();
    menuPlayer();
    MyButton& b = button({0.25f, 0.5f});
    b.offset = 4;
    auto& texture = *b.getComponent<engine::ScreenTexture>();
    down(kIn);
    EXPECT_EQ(texture.texture().path(), "Texture/pressed");
    // The pressed inset is the normal one raised by offset, 0 + 4, and the release puts it back to
    // 0.
    EXPECT_EQ(texture.pixelInset(), (engine::Rect{0, 4, 100, 50}));
    // Both players are there, but a plain button press is heard from the match player alone.
    EXPECT_EQ(sounding(), (std::vector<std::string>{"match.ButtonPress"}));
    up(kIn);
    EXPECT_EQ(texture.texture().path(), "Texture/normal");
    EXPECT_EQ(texture.pixelInset(), (engine::Rect{0, 0, 100, 50}));
    EXPECT_EQ(texture.color(), (engine::Color32{128, 128, 128, 128}));
}

TEST_F(Button, EachLookChangesWhatItsTableSays) {
    struct Seen {
        std::string texture;
        engine::Color32 color;
        glm::vec3 scale;
        float insetY;
    };
    struct Case {
        Look look;
        Seen pressed;
        Seen released;
    };
    // The button starts with tint and not with grey, so that a look which leaves the colour alone
    // can be told from one that resets it.
    const engine::Color32 grey{128, 128, 128, 128}, dark{64, 64, 64, 128}, tint{10, 20, 30, 128};
    const glm::vec3 start{0.5f, 0.5f, 0}, pressedScale{0.01f, 0.01f, 0}, zero{0, 0, 0};
    // A press raises the inset by 4 in each of these looks and otherwise changes just the property
    // the look is named for. The release then sets texture, colour, scale and inset together,
    // whichever of them the press had changed: the scale goes to zero and not back to start. NONE
    // is the exception, as its release touches nothing and the inset stays at 4.
    const std::vector<Case> cases = {
        {Look::NONE, {"Texture/normal", tint, start, 4}, {"Texture/normal", tint, start, 4}},
        {Look::CHANGE_SCALE,
         {"Texture/normal", tint, pressedScale, 4},
         {"Texture/normal", grey, zero, 0}},
        {Look::CHANGE_COLOR, {"Texture/normal", dark, start, 4}, {"Texture/normal", grey, zero, 0}},
        {Look::CHANGE_TEXTURE,
         {"Texture/pressed", tint, start, 4},
         {"Texture/normal", grey, zero, 0}},
    };
    for (const Case& c : cases) {
        MyButton& b = button({0.25f, 0.5f});
        b.button_actived_type = c.look;
        b.offset = 4;
        auto& texture = *b.getComponent<engine::ScreenTexture>();
        texture.setColor(tint);
        b.transform().setLocalScale(start);
        frames(1);
        auto check = [&](const Seen& s, const char* when) {
            EXPECT_EQ(texture.texture().path(), s.texture) << int(c.look) << when;
            EXPECT_EQ(texture.color(), s.color) << int(c.look) << when;
            EXPECT_EQ(b.transform().localScale(), s.scale) << int(c.look) << when;
            EXPECT_EQ(texture.pixelInset().y, s.insetY) << int(c.look) << when;
        };
        // The state is changed without input, so the checks see the effect of the look and nothing
        // of the hit test.
        b.changeState(State::ACTIVED);
        check(c.pressed, " pressed");
        b.changeState(State::NORMAL);
        check(c.released, " released");
        engine::GameObject::destroy(&b.gameObject());
        frames(1);
    }
}

TEST_F(Button, TheExtendLookCallsTheOwnersCallbacksWithTheButtonsNumber) {
    // Created just to take number 0, so that the callbacks of the second button must report 1 and
    // a fixed 0 would be noticed.
    MyButton& first = button({0.25f, 0.5f});
    MyButton& b = button({0.25f, 0.5f});
    b.button_actived_type = Look::EXTEND;
    std::vector<std::string> calls;
    b.activedMethod = [&](int id) { calls.push_back("actived " + std::to_string(id)); };
    b.normalMethod = [&](int id) { calls.push_back("normal " + std::to_string(id)); };
    frames(1);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(MyButton::idCount, 2);
    b.changeState(State::ACTIVED);
    // Asking for the state the button already has is no change, so the callback does not run a
    // second time.
    b.changeState(State::ACTIVED);
    b.changeState(State::NORMAL);
    b.changeState(State::DISABLE);  // no callback set for it
    EXPECT_EQ(calls, (std::vector<std::string>{"actived 1", "normal 1"}));
}

TEST_F(Button, EachVoiceAsksThePlayersThatArePresent) {
    struct Case {
        Voice voice;
        // match and menu say which players exist in the case; pressSound is the button's own sound
        // switch.
        bool match, menu, pressSound;
        std::vector<std::string> heard;
    };
    // With a match player present, each press sounds its ButtonPress, even for the voice NONE.
    // Coin and BuyPorps add a sound from the menu player. Without that player BuyPorps falls back
    // to the match player, while Coin adds nothing. A ButtonPress without a match player comes
    // from the menu player instead. With the press sound off the extra voice is silent too, as the
    // last row shows.
    const std::vector<Case> cases = {
        {Voice::ButtonPress, true, true, true, {"match.ButtonPress"}},
        {Voice::ButtonPress, false, true, true, {"menu.ButtonPress"}},
        {Voice::Coin, true, true, true, {"match.ButtonPress", "menu.Coin"}},
        {Voice::Coin, true, false, true, {"match.ButtonPress"}},
        {Voice::BuyPorps, true, true, true, {"match.ButtonPress", "menu.BuyProps"}},
        {Voice::BuyPorps, true, false, true, {"match.BuyProps", "match.ButtonPress"}},
        {Voice::MainButtonVoice, false, true, true, {"menu.ButtonPress"}},
        {Voice::NONE, true, true, true, {"match.ButtonPress"}},
        {Voice::ButtonPress, false, false, true, {}},
        {Voice::Coin, true, true, false, {}},
    };
    for (const Case& c : cases) {
        // Removes the players of the previous case; otherwise a row that expects a missing player
        // would still find one.
        engine::World::reset();
        if (c.match) matchPlayer();
        if (c.menu) menuPlayer();
        MyButton& b = button({0.25f, 0.5f});
        b.buttonVoice = c.voice;
        b.isPressSound = c.pressSound;
        down(kIn);
        std::vector<std::string> heard = c.heard;
        // The rows are not written in sorted order: "match.BuyProps" stands before
        // "match.ButtonPress" but sorts after it. The test compares which sounds play, not which
        // came first.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(sounding(), heard) << int(c.voice) << " match " << c.match << " menu " << c.menu;
        up(kIn);
    }
}

}  // namespace
