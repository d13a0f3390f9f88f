#include "input_fixture.hpp"

namespace input_test {
namespace {

// Whether the finger of the last touch read is still on the screen, which the flags cannot tell
// once an earlier release has left touchEnd raised.
TEST_F(InputTest, TheFingerIsDownFromItsBeginningToItsRelease) {
    down({100, 100});
    up({100, 100});
    frame();
    down({200, 100});  // touchEnd is still raised by the first release
    move({200, 300});
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_TRUE(GameLogic::fingerIsDown);

    // The direction switch forgets the finger state, not the finger.
    GameLogic::currentFingerState = Finger::FINGER_STATE_NULL;
    frame();
    EXPECT_TRUE(GameLogic::fingerIsDown);

    up({200, 300});
    EXPECT_FALSE(GameLogic::fingerIsDown);
}

TEST_F(InputTest, ACancelledFingerIsNotDown) {
    down({100, 100});
    cancel();
    EXPECT_FALSE(GameLogic::fingerIsDown);
}

TEST_F(InputTest, AFingerLiftedWhileTouchesAreNotReadIsNotDown) {
    down({100, 100});
    GameState::currentGameState = Match::GAME_PAUSE;
    up({100, 100});
    frame();
    EXPECT_FALSE(GameLogic::fingerIsDown);
    GameState::currentGameState = Match::GAME_RUNNING;
    frame();
    EXPECT_FALSE(GameLogic::fingerIsDown);
}

TEST_F(InputTest, AFingerNotReadIsNotDown) {
    GameLogic::inputEnable = false;
    down({100, 100});
    GameLogic::inputEnable = true;
    frame();
    EXPECT_FALSE(GameLogic::fingerIsDown);
    EXPECT_FALSE(GameLogic::touchBegin);
}

}  // namespace
}  // namespace input_test
