/*
 * Checks when the match listens to touches and to the Play button. Reading needs both a match
 * state that allows it and GameLogic::inputEnable, and the table runs the same touch and the same
 * button tap through combinations of the two. The single tests cover a release that falls into a
 * pause and the way the Play button works beside a finger.
 */
#include <ostream>

#include "input_fixture.hpp"

namespace input_test {
namespace {

struct GateCase {
    const char* name;
    Match match;
    bool inputEnable;
    // The expected result: whether input gets through in this combination.
    bool read;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class InputGateTest : public InputTest, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        // The base comes first because it puts the match in play with input enabled, which would
        // overwrite the values of the case.
        InputTest::SetUp();
        GameState::currentGameState = GetParam().match;
        GameLogic::inputEnable = GetParam().inputEnable;
    }
};

TEST_P(InputGateTest, TouchesAreReadOnlyInPlay) {
    const bool read = GetParam().read;
    down({200, 100});
    move({220, 180});
    EXPECT_EQ(GameLogic::touchBegin, read);
    EXPECT_EQ(GameLogic::touchMovedPosition, read ? glm::vec3(220, 180, 0) : glm::vec3(0));
    EXPECT_EQ(GameLogic::currentFingerState,
              read ? Finger::FINGER_STATE_MOVE : Finger::FINGER_STATE_NULL);

    up({220, 180});
    EXPECT_EQ(GameLogic::touchEnd, read);
    // The release is what rates the hit, so an unread release leaves the marker value in place.
    EXPECT_EQ(GameLogic::bestHitTime != kUnrated, read);
}

TEST_P(InputGateTest, PlayIsReadOnlyInPlay) {
    tapPlay();
    EXPECT_EQ(GameLogic::touchBegin, GetParam().read);
    EXPECT_EQ(GameLogic::touchEnd, GetParam().read);
}

// The states between points and after a point still read input. The last case has a running match
// and is closed by inputEnable alone.
INSTANTIATE_TEST_SUITE_P(
    MatchStates, InputGateTest,
    ::testing::Values(GateCase{"Running", Match::GAME_RUNNING, true, true},
                      GateCase{"BetweenPoints", Match::GAME_NULL, true, true},
                      GateCase{"PointOver", Match::GAME_OVER, true, true},
                      GateCase{"PauseMenu", Match::GAME_PAUSE, true, false},
                      GateCase{"Intro", Match::GAME_WAITING_SERVE, true, false},
                      GateCase{"InputOff", Match::GAME_RUNNING, false, false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, AReleaseDuringThePauseIsLost) {
    down({200, 100});
    GameState::currentGameState = Match::GAME_PAUSE;
    up({200, 100});
    GameState::currentGameState = Match::GAME_RUNNING;
    frame();

    // The begin was read before the pause and stays. As the release was not seen, the finger state
    // is still that of a moving finger and nothing was rated.
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_MOVE);
    expectUnrated();
}

TEST_F(InputTest, PlayReleasedWithoutTouchesIsACompleteTap) {
    // This complete touch leaves known positions behind, against which the button tap is checked.
    down({100, 100});
    move({300, 200});
    up({300, 200});
    GameLogic::touchBegin = GameLogic::touchEnd = false;  // consumed
    GameLogic::bestHitTime = kUnrated;

    engine::InputFeed::button("Play", true);
    frame();
    EXPECT_FALSE(GameLogic::touchBegin);  // the press alone is nothing
    engine::InputFeed::button("Play", false);
    frame();

    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::fingerTouchTime, 0);
    expectRated();
    // The button has no place on the screen, so the positions of the earlier touch stay as they
    // were.
    expectPositions({100, 100}, {300, 200});
    EXPECT_EQ(GameLogic::currentFingerState, Finger::FINGER_STATE_ENDED);
    EXPECT_FALSE(GameLogic::fingerIsDown);
}

TEST_F(InputTest, PlayReleasedWhileAFingerIsDownIsIgnored) {
    down({100, 100});
    // No release has been sent, so the finger is still down while its begin flag is already
    // cleared; a flag raised after this could only come from the button.
    GameLogic::touchBegin = false;  // consumed
    tapPlay();

    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    expectUnrated();
}

}  // namespace
}  // namespace input_test
