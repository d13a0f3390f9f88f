/*
 * Simulates finger input and checks the static GameLogic registers it leaves behind: the begin and
 * end flags, the start and moved positions, the touch time and the finger state. The flags stay
 * raised until something lowers them, so several tests clear or overwrite a register by hand to
 * tell a fresh event from an old one. The last test uses no finger and checks what adding a
 * GameLogic component does to leftover values.
 */
#include "input_fixture.hpp"

namespace input_test {
namespace {

TEST_F(InputTest, ABeginningTouchRaisesTouchBeginAndTakesItsPlace) {
    // A stale time, so that the zero expected below has to come from the touch itself.
    GameLogic::fingerTouchTime = 3;
    down({120, 340});

    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    expectPositions({120, 340}, {120, 340});
    EXPECT_EQ(GameLogic::fingerTouchTime, 0);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
    expectUnrated();
}

TEST_F(InputTest, MovesFollowTheFingerAndCountOnlyMovingFrames) {
    down({100, 100});
    move({110, 130});
    frame();  // resting
    move({130, 190});

    expectPositions({100, 100}, {130, 190});
    // The two moves add one frame each, while the resting frame between them adds nothing.
    EXPECT_NEAR(GameLogic::fingerTouchTime, 2 * frameTime(), 1e-6f);
    EXPECT_FALSE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
}

TEST_F(InputTest, TheTimeIsGameTime) {
    // At double speed a single move adds two frame lengths; an unscaled clock would give half of
    // the expected time.
    engine::Time::setTimeScale(2);
    down({100, 100});
    move({100, 150});
    EXPECT_NEAR(GameLogic::fingerTouchTime, 2 * kFrameSeconds, 1e-6f);
}

TEST_F(InputTest, AReleaseRaisesTouchEndAndIsRated) {
    down({100, 100});
    move({140, 200});
    GameControl::Tennis->setPosition({0.5f, 1, 23});  // the ball comes on before the release
    up({150, 260});

    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_TRUE(GameLogic::touchBegin);  // nothing consumed it
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_ENDED);
    expectRated();
    // The release point is not a move.
    expectPositions({100, 100}, {140, 200});
}

TEST_F(InputTest, ACancelledTouchIsNeitherReleasedNorRated) {
    down({100, 100});
    move({100, 200});
    cancel();
    // One more frame, so that an end event or a rating arriving late would also be caught.
    frame();

    EXPECT_FALSE(GameLogic::touchEnd);
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
    expectPositions({100, 100}, {100, 200});
    expectUnrated();
}

// The flags are single events: a second touch before a consumer takes the first only replaces
// the positions and restarts the time.
TEST_F(InputTest, ASecondTouchReplacesTheFirstWithoutASecondEvent) {
    down({100, 100});
    move({100, 200});
    up({100, 200});
    // Wipes whatever the first release left, so that the check at the end speaks for the second
    // touch alone.
    GameLogic::bestHitTime = kUnrated;
    down({600, 50});

    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);  // raised until consumed
    expectPositions({600, 50}, {600, 50});
    EXPECT_EQ(GameLogic::fingerTouchTime, 0);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
    expectUnrated();
}

TEST_F(InputTest, OnlyTheFirstFingerIsRead) {
    down({100, 100}, 0);
    // With the flag lowered, a begin event wrongly raised by finger 1 would show.
    GameLogic::touchBegin = false;  // consumed
    down({500, 300}, 1);
    move({520, 380}, 1);
    up({520, 380}, 1);

    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    expectPositions({100, 100}, {100, 100});
    EXPECT_EQ(GameLogic::fingerTouchTime, 0);
    expectUnrated();

    // The first finger is still followed after the other one has come and gone.
    up({100, 100}, 0);
    EXPECT_TRUE(GameLogic::touchEnd);
}

TEST_F(InputTest, TheMatchSceneStartsTheRegistersAtZero) {
    // Non-zero leftovers, as an earlier match could leave in static fields.
    GameLogic::touchStartPosition = {1, 2, 0};
    GameLogic::touchMovedPosition = {3, 4, 0};
    GameLogic::fingerTouchTime = 0.7f;
    engine::GameObject::create("GameLogic2").addComponent<GameLogic>();
    frame();

    expectPositions({0, 0}, {0, 0});
    EXPECT_EQ(GameLogic::fingerTouchTime, 0);
}

}  // namespace
}  // namespace input_test
