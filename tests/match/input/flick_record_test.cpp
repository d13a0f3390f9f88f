/*
 * Checks the record that SetFingerPara makes from a flick's start, end and time. Pixel distance
 * divided by the screen's dpi gives inches, and inches divided by the time give the speed, with a
 * speed of zero for flicks that are too short or too quick. The tables cover the fields, the
 * limits and the sign of the steering angle. Further tests feed in NaN and a real finger that
 * rests on its way, where the input code supplies the positions and the time.
 */
#include <cmath>
#include <ostream>

#include "input_fixture.hpp"
#include "platform/screen/screen.hpp"

namespace input_test {
namespace {

struct FlickCase {
    const char* name;
    glm::vec3 start;
    glm::vec3 end;
    float time;
    // A value of 0 stands for a platform that reports none.
    float dpi;  // what the platform reports
    // In pixels; x keeps its sign, but y is the absolute distance, and touchUp tells whether the
    // flick went down.
    glm::vec3 direction;
    bool touchUp;
    float inches;
    // Inches per second.
    float speed;
};

// Googletest finds this by its name and prints the case's name on a failure instead of the raw
// bytes of the struct.
void PrintTo(const FlickCase& c, std::ostream* os) {
    *os << c.name;
}

class FlickRecordTest : public testing_support::EngineTest,
                        public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickRecordTest, FillsEveryField) {
    const FlickCase& c = GetParam();
    // The screen comes first because the record converts pixels to inches while it is being
    // filled.
    engine::Screen::set(800, 480, c.dpi);
    GameLogic::fingerPara flick;
    flick.SetFingerPara(c.start, c.end, c.time);

    EXPECT_EQ(flick.direction, c.direction);
    EXPECT_EQ(flick.fingerTouchUp, c.touchUp);
    EXPECT_NEAR(flick.actualLength, c.inches, 1e-5f);
    EXPECT_FLOAT_EQ(flick.touchTime, c.time);
    EXPECT_NEAR(flick.speed, c.speed, 1e-4f);
}

// UpAndRight moves (60, 80), which is 100 pixels or 1 inch at 100 dpi, and in 0.25 s that makes 4
// inches per second. Both limits are inclusive: exactly 0.01 inch in 0.5 s still gives 0.02, and
// exactly 0.01 s over 3 inches gives 300, while values just below give 0. With a dpi of 0,
// 235.3703 pixels count as one inch.
INSTANTIATE_TEST_SUITE_P(
    Flicks, FlickRecordTest,
    ::testing::Values(
        FlickCase{
            "TapWithoutMovement", {300, 200, 0}, {300, 200, 0}, 0.5f, 100, {0, 0, 0}, true, 0, 0},
        FlickCase{"UpAndRight", {100, 100, 0}, {160, 180, 0}, 0.25f, 100, {60, 80, 0}, true, 1, 4},
        FlickCase{"StraightDownKeepsAPositiveY",
                  {400, 300, 0},
                  {400, 100, 0},
                  0.5f,
                  100,
                  {0, 200, 0},
                  false,
                  2,
                  4},
        FlickCase{"SidewaysCountsAsUp",
                  {400, 300, 0},
                  {250, 300, 0},
                  0.5f,
                  100,
                  {-150, 0, 0},
                  true,
                  1.5f,
                  3},
        FlickCase{"PlatformWithoutDpiUsesTheFallback",
                  {0, 0, 0},
                  {0, 235.3703f, 0},
                  0.5f,
                  0,
                  {0, 235.3703f, 0},
                  true,
                  1,
                  2},
        FlickCase{"ShorterThanAHundredthOfAnInchHasNoSpeed",
                  {0, 0, 0},
                  {0.99f, 0, 0},
                  0.5f,
                  100,
                  {0.99f, 0, 0},
                  true,
                  0.0099f,
                  0},
        FlickCase{"AHundredthOfAnInchHasItsSpeed",
                  {0, 0, 0},
                  {0, 1, 0},
                  0.5f,
                  100,
                  {0, 1, 0},
                  true,
                  0.01f,
                  0.02f},
        FlickCase{"QuickerThanAHundredthOfASecondHasNoSpeed",
                  {0, 0, 0},
                  {0, 300, 0},
                  0.0099f,
                  100,
                  {0, 300, 0},
                  true,
                  3,
                  0},
        FlickCase{"AHundredthOfASecondHasItsSpeed",
                  {0, 0, 0},
                  {0, 300, 0},
                  0.01f,
                  100,
                  {0, 300, 0},
                  true,
                  3,
                  300},
        FlickCase{"DepthOfThePositionsIsDropped",
                  {0, 0, 4},
                  {30, 40, -3},
                  1,
                  50,
                  {30, 40, 0},
                  true,
                  1,
                  1}),
    [](const ::testing::TestParamInfo<FlickCase>& info) { return std::string(info.param.name); });

struct AngleCase {
    const char* name;
    glm::vec3 end;  // from (400, 240)
    bool negative;
};

class FlickAngleTest : public testing_support::EngineTest,
                       public ::testing::WithParamInterface<AngleCase> {};

// The shot computation steers by atan(x / y) of the direction: a flick towards the left of the
// screen is negative whether it went up or down.
TEST_P(FlickAngleTest, LeftOfTheScreenIsNegative) {
    const AngleCase& c = GetParam();
    GameLogic::fingerPara flick;
    flick.SetFingerPara({400, 240, 0}, c.end, 0.2f);
    // As y is never negative, the sign comes from x alone. LeftDown gives (-100, 140) and a
    // negative angle; with a signed y it would be -100 / -140, which is positive and would steer
    // to the right.
    const float angle = std::atan(flick.direction.x / flick.direction.y);
    EXPECT_EQ(angle < 0, c.negative) << angle;
    // An angle of zero would also pass as not negative, so the cases to the right need this check.
    EXPECT_NE(angle, 0);
}

INSTANTIATE_TEST_SUITE_P(Flicks, FlickAngleTest,
                         ::testing::Values(AngleCase{"LeftUp", {300, 400, 0}, true},
                                           AngleCase{"LeftDown", {300, 100, 0}, true},
                                           AngleCase{"RightUp", {500, 400, 0}, false},
                                           AngleCase{"RightDown", {500, 100, 0}, false}),
                         [](const ::testing::TestParamInfo<AngleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlickRecord, UnusableInputsGiveARecordWithoutSpeed) {
    const float nan = std::nanf("");
    GameLogic::fingerPara flick;
    flick.SetFingerPara({nan, 0, 0}, {10, 10, 0}, 0.5f);
    // One NaN coordinate clears the whole direction. NaN equals nothing, not even itself, so this
    // comparison also proves that none is left in it.
    EXPECT_EQ(flick.direction, glm::vec3(0));
    EXPECT_EQ(flick.speed, 0);

    flick.SetFingerPara({0, 0, 0}, {0, 300, 0}, nan);
    EXPECT_EQ(flick.touchTime, 0);
    EXPECT_EQ(flick.speed, 0);
    // No dpi is set in this test, so the length is asked to be finite and not to have a certain
    // value.
    EXPECT_TRUE(std::isfinite(flick.actualLength));
}

// A finger that rests part of the way: only its moving frames count, so the speed comes out
// above distance over the whole time the finger was down.
TEST_F(InputTest, RestingFramesDoNotSlowTheFlick) {
    // At 100 dpi the 100 pixels travelled below are exactly one inch.
    engine::Screen::set(800, 480, 100);
    down({400, 100});
    move({400, 150});
    for (int i = 0; i < 6; ++i)
        frame();  // resting
    move({400, 200});
    up({400, 200});

    GameLogic::finger_para.SetFingerPara(GameLogic::touchStartPosition,
                                         GameLogic::touchMovedPosition, GameLogic::fingerTouchTime);
    const GameLogic::fingerPara& flick = GameLogic::finger_para;
    // Two frames moved the finger, so two frames of game time are counted; the touch down and the
    // six resting frames add nothing.
    EXPECT_NEAR(flick.touchTime, 2 * frameTime(), 1e-6f);
    EXPECT_NEAR(flick.actualLength, 1, 1e-6f);
    EXPECT_NEAR(flick.speed, 1 / (2 * frameTime()), 1e-2f);
    // Nine frames pass from the touch down to the last move. Counting them all would give a speed
    // 4.5 times lower.
    EXPECT_GT(flick.speed, 1 / (9 * frameTime()));
}

}  // namespace
}  // namespace input_test
