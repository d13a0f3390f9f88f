/*
 * Feeds raw finger, key, button and mouse events and checks what the per-frame queries report.
 * Events fed through InputFeed show up in Input only after the next frame, so each test feeds,
 * runs a frame and then reads. When one finger, key or button changes several times between two
 * frames, the changes are spread over successive frames, one each, so that none is lost.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

using InputFrames = testing_support::EngineTest;

// With no touches this reads an empty touch, so a test that expects none has to check touchCount
// instead.
TouchPhase firstPhase() {
    return Input::getTouch(0).phase;
}

}  // namespace

TEST_F(InputFrames, TouchGoesThroughItsPhasesWithMovementSinceThePreviousFrame) {
    InputFeed::fingerDown(0, {100, 50});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(firstPhase(), TouchPhase::Began);
    // A new touch has no earlier position to measure from, so its movement is zero.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(0));
    frames(1);
    EXPECT_EQ(firstPhase(), TouchPhase::Stationary);
    InputFeed::fingerMove(0, {110, 80});
    frames(1);
    EXPECT_EQ(firstPhase(), TouchPhase::Moved);
    // From (100, 50) to (110, 80) is (10, 30), measured against the previous frame.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(10, 30));
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(110, 80));
    InputFeed::fingerUp(0, {110, 80});
    frames(1);
    // An ended touch is still listed for this one frame and leaves the list at the next.
    EXPECT_EQ(firstPhase(), TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    InputFeed::fingerDown(0, {5, 5});
    // Both events come before any frame. Applied together they would cancel out and the tap would
    // never be seen, so the lift waits a frame.
    InputFeed::fingerUp(0, {5, 5});
    frames(1);
    EXPECT_EQ(firstPhase(), TouchPhase::Began);
    frames(1);
    EXPECT_EQ(firstPhase(), TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, TouchesKeepTheOrderTheirFingersWentDownAndCancelIsReported) {
    // The finger numbers run against the order of touching, so sorting by number would fail here.
    InputFeed::fingerDown(3, {1, 1});
    frames(1);
    InputFeed::fingerDown(1, {2, 2});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    InputFeed::fingerCancel(3);
    frames(1);
    // A cancelled touch is reported for one frame like an ended one, and then the later finger
    // moves up to index 0.
    EXPECT_EQ(firstPhase(), TouchPhase::Cancelled);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(5).fingerId, 0);  // out of range reads an empty touch
}

TEST_F(InputFrames, KeysAndButtonsReportPressAndReleaseForOneFrame) {
    InputFeed::key(Key::Escape, true);
    frames(1);
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(Input::getKey(Key::Escape));
    frames(1);
    // The press is reported for one frame only, while the held state lasts until the release.
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    EXPECT_TRUE(Input::getKey(Key::Escape));
    InputFeed::key(Key::Escape, false);
    frames(1);
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
    frames(1);
    EXPECT_FALSE(Input::getKeyUp(Key::Escape));

    // A press and release between two frames: the release is seen one frame later.
    InputFeed::button("Play", true);
    InputFeed::button("Play", false);
    frames(1);
    EXPECT_TRUE(Input::getButtonDown("Play"));
    // The release is already queued but must not show in the same frame as the press.
    EXPECT_FALSE(Input::getButtonUp("Play"));
    frames(1);
    EXPECT_TRUE(Input::getButtonUp("Play"));
    EXPECT_FALSE(Input::getButton("Play"));
}

TEST_F(InputFrames, MouseButtonAndPosition) {
    InputFeed::mouseMove({30, 40});
    InputFeed::mouseButton(0, true);
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 40));
    // The pointer is not moved again; only the button changes in this frame.
    InputFeed::mouseButton(0, false);
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(1));
}

TEST_F(InputFrames, AFingerLiftedAndPutDownAgainWithinOneFrameEndsThenBeginsAnew) {
    InputFeed::fingerDown(0, {10, 10});
    frames(1);
    InputFeed::fingerUp(0, {10, 10});
    // The finger number is reused at once, so the old touch has to finish before the new one can
    // take its place.
    InputFeed::fingerDown(0, {40, 60});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(firstPhase(), TouchPhase::Ended);
    // The ending touch keeps the old position; the new one shows only with the new touch.
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(10, 10));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(firstPhase(), TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).position, glm::vec2(40, 60));
    InputFeed::fingerUp(0, {40, 60});
    frames(1);
    EXPECT_EQ(firstPhase(), TouchPhase::Ended);
}

TEST_F(InputFrames, EachChangeOfAKeyWithinOneFrameIsSeenInAFrameOfItsOwn) {
    InputFeed::key(Key::Escape, true);
    frames(1);
    // Released and pressed again between two frames.
    InputFeed::key(Key::Escape, false);
    InputFeed::key(Key::Escape, true);
    frames(1);
    // Only the release is applied in this frame, so the key reads as up although the last event
    // fed was a press.
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    EXPECT_FALSE(Input::getKey(Key::Escape));
    frames(1);
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    EXPECT_FALSE(Input::getKeyUp(Key::Escape));
    EXPECT_TRUE(Input::getKey(Key::Escape));
    // A press, a release and a press: three frames.
    InputFeed::key(Key::Escape, false);
    // Lets the release take effect, so the key is up before the button sequence starts.
    frames(1);
    InputFeed::button("Play", true);
    InputFeed::button("Play", false);
    InputFeed::button("Play", true);
    std::vector<std::string> seen;
    // Three changes take three frames; the fourth shows that nothing is left over or repeated.
    for (int i = 0; i < 4; ++i) {
        frames(1);
        // A frame that reported both at once would give "downup" and fail the comparison.
        seen.push_back(std::string(Input::getButtonDown("Play") ? "down" : "") +
                       (Input::getButtonUp("Play") ? "up" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", ""}));
}
