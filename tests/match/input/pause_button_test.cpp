/*
 * Checks that a tap on the pause button is not taken for play. A touch that begins inside
 * GameLogic::pauseButtonRect while the score display is shown is ignored from its begin to its
 * release, and the registers keep what the previous touch left there. The exception is the time
 * before the player's serve, when the tap's flick is recorded but touchBegin stays down, so no
 * toss starts. The remaining tests cover touches beside the button, the touch that follows, and a
 * button that is hidden, destroyed or not yet measured.
 */
#include <string>

#include "input_fixture.hpp"
#include "screens/match/playing_ui.hpp"

namespace input_test {
namespace {

// Inside the rectangle set in SetUp, which spans 730 to 790 across and 420 to 470 up; the other
// point is well outside it.
constexpr glm::vec2 kOnPause{760, 450};
constexpr glm::vec2 kOffPause{400, 200};

// The score display is up with its pause button in the top right corner.
class PauseButtonTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        scoreDisplay_ = engine::GameObject::create("Playing_UI").addComponent<Playing_UI>();
        // Set after the base set-up, which empties the rectangle.
        GameLogic::pauseButtonRect = {730, 420, 60, 50};
    }
    engine::GameObject& scoreDisplay() const { return scoreDisplay_->gameObject(); }

private:
    engine::Ref<Playing_UI> scoreDisplay_;
};

class PauseButtonByRallyTest : public PauseButtonTest, public ::testing::WithParamInterface<Rally> {
protected:
    void SetUp() override {
        PauseButtonTest::SetUp();
        // The base set-up leaves the ball running to the player, so the rally state of the case
        // has to be set last.
        TennisState::SetCurrentState(GetParam());
    }
};

// Neither a serve nor a return: the tap's begin, flick and release all pass unread.
TEST_P(PauseButtonByRallyTest, ATapOnItIsNotATouch) {
    // A complete touch beforehand leaves known positions and an ended finger state, so any trace
    // of the pause tap would show.
    down({100, 100});
    move({100, 200});
    up({100, 200});
    GameLogic::touchBegin = GameLogic::touchEnd = false;  // consumed
    GameLogic::bestHitTime = kUnrated;
    frame();

    down(kOnPause);
    // The finger also moves, to (740, 420), so that there is a flick to be ignored and not just a
    // tap.
    move(kOnPause + glm::vec2(-20, -30));
    up(kOnPause + glm::vec2(-20, -30));

    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    expectUnrated();
    expectPositions({100, 100}, {100, 200});
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_ENDED);
    EXPECT_FALSE(GameLogic::fingerIsDown);
}

// The counterpart in the same rally states: it is the place of the touch that blocks it, not the
// state of the rally.
TEST_P(PauseButtonByRallyTest, ATouchBesideItIsATouch) {
    down(kOffPause);
    EXPECT_TRUE(GameLogic::touchBegin);
    up(kOffPause);
    EXPECT_TRUE(GameLogic::touchEnd);
    expectRated();
}

struct RallyName {
    std::string operator()(const ::testing::TestParamInfo<Rally>& info) const {
        switch (info.param) {
            case Rally::TENNIS_STATE_PLAYER_HAS_NOT_SERVE:
                return "PlayerToServe";
            case Rally::TENNIS_STATE_PLAYER_IS_SERVING:
                return "PlayerServing";
            case Rally::TENNIS_STATE_AIPLAYER_IS_SERVING:
                return "OpponentServing";
            case Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE:
                return "OpponentServeComing";
            case Rally::TENNIS_STATE_IS_RUNNING_TO_AI:
                return "BallGoingAway";
            case Rally::TENNIS_STATE_IS_RUNNING_TO_ME:
                return "BallComing";
            case Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
                return "ReturnArmed";
            default:
                // A state without a name of its own gets its number, which keeps test names unique
                // and free of characters that googletest rejects.
                return "State" + std::to_string(static_cast<int>(info.param));
        }
    }
};

// The state before the player's serve is left out because a tap on the button is treated
// differently there; it has its own test below.
INSTANTIATE_TEST_SUITE_P(RallyStates, PauseButtonByRallyTest,
                         ::testing::Values(Rally::TENNIS_STATE_PLAYER_IS_SERVING,
                                           Rally::TENNIS_STATE_AIPLAYER_IS_SERVING,
                                           Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE,
                                           Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
                                           Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
                                           Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE),
                         RallyName{});

// Before the serve the tap only starts no toss: its positions, time and release are read.
TEST_F(PauseButtonTest, BeforeTheServeATapOnItKeepsItsFlickButStartsNoToss) {
    TennisState::SetCurrentState(Rally::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
    down({100, 100});
    up({100, 100});
    GameLogic::touchBegin = GameLogic::touchEnd = false;  // consumed
    GameLogic::bestHitTime = kUnrated;
    frame();

    const glm::vec2 end = kOnPause + glm::vec2(-20, -30);
    down(kOnPause);
    // This is the one part held back: the finger state and the time start as for any other touch.
    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
    EXPECT_FLOAT_EQ(GameLogic::fingerTouchTime, 0);
    move(end);
    expectPositions(kOnPause, end);
    // The touch down counts as zero, and the one moving frame adds one frame of game time.
    EXPECT_FLOAT_EQ(GameLogic::fingerTouchTime, frameTime());
    up(end);

    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_ENDED);
    expectRated();
}

// A touch armed the return and is still waiting for its stroke: a pause tap meanwhile leaves it
// as it was.
TEST_F(PauseButtonTest, ATapOnItKeepsThePendingTouch) {
    down({100, 100});
    move({90, 180});
    up({90, 180});
    // The flags are not cleared here, because the touch is still pending. The rating is, since the
    // first release has set it, and a new rating by the pause tap would otherwise go unnoticed.
    GameLogic::bestHitTime = kUnrated;
    frame();

    down(kOnPause);
    up(kOnPause);

    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    expectPositions({100, 100}, {90, 180});
    expectUnrated();
}

// Ignoring ends with the finger that began on the button; the next one is read again, including
// its movement.
TEST_F(PauseButtonTest, TheNextTouchIsReadAgain) {
    down(kOnPause);
    up(kOnPause);
    frame();
    down(kOffPause);
    move(kOffPause + glm::vec2(0, 50));
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(kOffPause + glm::vec2(0, 50), 0));
}

TEST_F(PauseButtonTest, NoButtonWithoutAShownScoreDisplay) {
    // A hidden display has no button to protect, so the same place counts as an ordinary touch.
    scoreDisplay().setActive(false);
    down(kOnPause);
    EXPECT_TRUE(GameLogic::touchBegin);
    up(kOnPause);

    // Cleared so that the last check proves the tap after the destruction and not the one before
    // it.
    GameLogic::touchBegin = false;
    engine::GameObject::destroy(&scoreDisplay());
    frame();
    down(kOnPause);
    EXPECT_TRUE(GameLogic::touchBegin);
}

TEST_F(InputTest, NoButtonUntilItsRectangleIsKnown) {
    engine::GameObject::create("Playing_UI").addComponent<Playing_UI>();
    // The rectangle is still empty and lies at the origin, so this is the one point that a
    // careless test of its bounds would take for the button.
    down({0, 0});
    EXPECT_TRUE(GameLogic::touchBegin);
}

}  // namespace
}  // namespace input_test
