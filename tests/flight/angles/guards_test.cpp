// What the tables do without a ball body and with inputs that are not numbers: never a NaN or an
// infinite angle or timing, and no hit where there is no usable ball.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "angle_tables_fixture.hpp"

namespace angles_test {
namespace {

using THF = TennisHitForce;

// NaN compares unequal to everything, itself included, so the tests below look for it with
// isfinite or by an exact comparison with the expected value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Every input a table reads besides the ball body.
struct Inputs {
    // These defaults are all finite, so a test that overwrites one field knows which input caused
    // a failure.
    glm::vec3 ball{kCentreX, 1.2f, kPlayerBack};
    glm::vec3 velocity{0, 2, 0};
    glm::vec3 aim{kCentreX, 0, 5};
    glm::vec3 player{kCentreX, 0, 27};
    glm::vec3 flick{100, 0, 100};
    float speed = 10;
};

// Hides the tables' different signatures behind one call, so a test can run the same inputs
// through each of them. The name only labels failures.
struct Table {
    std::string name;
    std::function<float(const Inputs&)> run;
};

// The smash is asked for with the slice pattern and the flat drive as the player's, so the flat
// drive's flick-speed bonus is part of what gets checked.
std::vector<Table> allTables() {
    return {
        {"smash",
         [](const Inputs& in) {
             return THF::HighPressureSetRacketAgle(in.ball, in.player, Pattern::HIT_BACKSPIN);
         }},
        {"block", [](const Inputs& in) { return THF::BlockSetAngle(in.ball); }},
        {"volley", [](const Inputs& in) { return THF::VolleySetAngle(in.ball, in.aim); }},
        {"topspin", [](const Inputs& in) { return THF::TopspinSetAngle(in.ball, in.aim); }},
        {"flat",
         [](const Inputs& in) {
             // The flat table gets the flick speed from this register and not as an argument, so
             // it has to be written before the call.
             GameLogic::finger_para.speed = in.speed;
             return THF::ZhengPaiSetAngle(in.ball, in.aim, in.player, in.flick, true);
         }},
        {"slice", [](const Inputs& in) { return THF::BackspinSetAngle(in.ball, in.aim); }},
        {"flat serve",
         [](const Inputs& in) { return THF::ServeZhengpaiSetAngle(in.ball, in.velocity); }},
        {"slice serve",
         [](const Inputs& in) { return THF::ServeBackspinSetAngle(in.ball, in.velocity); }},
    };
}

// The expected angles are the height stage alone. The topspin table gives 86 at 1.395 m with the
// back band's -1, so 87 remains without a body, and the aim at the net still takes off 3.
TEST_F(AngleTablesTest, WithoutABallBodyTheBallDepthStageIsLeftOut) {
    GameControl::Tennis.reset();
    EXPECT_NEAR(THF::TopspinSetAngle(ballAtHeight(1.395f), aimAt(kNet)), 87 - 3, kTol);
    EXPECT_NEAR(
        THF::HighPressureSetRacketAgle(ballAtHeight(1), kPlayerFarBack, Pattern::HIT_ZHENGPAI), 90,
        kTol);
    EXPECT_NEAR(THF::BlockSetAngle(ballAtHeight(1.645f)), 97.5f, kTol);
    EXPECT_NEAR(THF::VolleySetAngle(ballAtHeight(1.2f), kNoAim), 90, kTol);
    EXPECT_NEAR(THF::BackspinSetAngle(ballAtHeight(2.1142135f), kNoAim), 86.5f, kTol);
}

TEST_F(AngleTablesTest, AHeightThatIsNotANumberIsNoHit) {
    for (const float y : {kNaN, kInf, -kInf}) {
        for (const Table& table : allTables()) {
            SCOPED_TRACE(testing::Message() << table.name << " at height " << y);
            Inputs in;
            in.ball.y = y;
            THF::playerRacketHitVelocity = {1, 2, 3};
            // A table that doesn't rate the timing leaves the 7, which passes as finite. Only a
            // NaN or infinity written by the table fails.
            GameLogic::bestHitTime = 7;
            EXPECT_EQ(table.run(in), 0);
            EXPECT_TRUE(std::isfinite(GameLogic::bestHitTime));
        }
        SCOPED_TRACE(testing::Message() << "height " << y);
        // The drive tables also drop the racket velocity, as for a ball too low.
        THF::playerRacketHitVelocity = {1, 2, 3};
        THF::TopspinSetAngle({kCentreX, y, kPlayerBack}, kNoAim);
        EXPECT_EQ(THF::playerRacketHitVelocity, glm::vec3(0));
        // A toss that is not a number is rated as one off its apex.
        THF::ServeZhengpaiSetAngle({kCentreX, y, 26}, {0, 2, 0});
        // The toss rises at 2 m/s, so it is rated early, just like a rising toss below the
        // net-clearing height.
        EXPECT_EQ(GameLogic::bestHitTime, -1);
        // Here the bad number is the vertical speed, at a height where the slice serve otherwise
        // gives an angle.
        EXPECT_EQ(THF::ServeBackspinSetAngle({kCentreX, 2.6f, 26}, {0, y, 0}), 0);
    }
}

TEST_F(AngleTablesTest, InputsThatAreNotNumbersNeverGiveANaN) {
    // 3e38 is finite but close to the largest float, so squaring or scaling it overflows to
    // infinity. The net line makes a distance to the net exactly zero, and the remaining values
    // are ordinary ones that let a bad input reach the later stages.
    const std::vector<float> specials = {kNaN, kInf, -kInf, 3e38f, -3e38f, 0, 1.2f, kNet, 23};
    // Each kind of input on its own, and all of them at once.
    const std::vector<std::function<void(Inputs&, float)>> slots = {
        [](Inputs& in, float s) { in.ball.z = s; },
        [](Inputs& in, float s) { in.ball.x = s; },
        [](Inputs& in, float s) { in.velocity.y = s; },
        [](Inputs& in, float s) {
            // With s = 0 the whole aim vector is zero, while the slot that sets only z keeps x on
            // the centre line.
            in.aim = {s, 0, s};
        },
        [](Inputs& in, float s) { in.aim.z = s; },
        [](Inputs& in, float s) { in.player.z = s; },
        [](Inputs& in, float s) {
            in.flick = {s, s, s};
        },
        [](Inputs& in, float s) { in.speed = s; },
        [](Inputs& in, float s) {
            in.ball.z = in.aim.z = in.player.z = in.velocity.y = in.speed = s;
            in.flick = glm::vec3(s);
        },
    };
    // Four body depths, eight tables, nine heights, nine values and nine slots make 23328 calls,
    // so a message is built only when a call fails.
    for (const float bodyZ : {float(kPlayerBack), 3e38f, -3e38f, kNet}) {
        ballBodyAt(bodyZ);
        for (const Table& table : allTables()) {
            for (const float y : specials) {
                for (const float s : specials) {
                    for (size_t slot = 0; slot < slots.size(); ++slot) {
                        // Fresh inputs for each call keep one slot's value from leaking into the
                        // next. The timing and racket velocity registers are not reset, so a bad
                        // value can be reported again by later calls; start from the first
                        // failure.
                        Inputs in;
                        in.ball.y = y;
                        slots[slot](in, s);
                        const float angle = table.run(in);
                        if (std::isfinite(angle) && std::isfinite(GameLogic::bestHitTime) &&
                            finite(THF::playerRacketHitVelocity)) {
                            continue;
                        }
                        ADD_FAILURE() << table.name << ": angle " << angle << " timing "
                                      << GameLogic::bestHitTime << " at height " << y << ", input "
                                      << slot << " = " << s << ", ball body z " << bodyZ;
                    }
                }
            }
        }
    }
}

TEST_F(AngleTablesTest, FiniteInputsGiveFiniteAngles) {
    for (const Table& table : allTables()) {
        // About 58,000 combinations run per table, so failures are counted and reported once per
        // table.
        int failures = 0;
        for (float bodyZ = -5; bodyZ <= 35; bodyZ += 0.37f) {
            ballBodyAt(bodyZ);
            for (float y = -1; y <= 5; y += 0.0113f) {
                Inputs in;
                // The ball passed in moves against the ball body, from 45 m down to about 5 m, so
                // the two mostly lie in different depth bands. That matters because the flat drive
                // reads this depth and other tables read the body's.
                in.ball = {kCentreX, y, 40 - bodyZ};
                in.aim = {kCentreX, 0, bodyZ * 0.7f};
                in.player.z = bodyZ + 0.5f;
                // Runs from about -42 to 30 m/s and changes sign at 2.5 m, which covers falling
                // and rising tosses.
                in.velocity.y = (y - 2.5f) * 12;
                // Runs from -5 to about 25, past both ends of the range from 5 to 15 in which the
                // flick bonus grows.
                in.speed = y * 5;
                const float angle = table.run(in);
                if (!std::isfinite(angle) || !std::isfinite(GameLogic::bestHitTime)) ++failures;
            }
        }
        EXPECT_EQ(failures, 0) << table.name;
    }
}

TEST_F(AngleTablesTest, SliceServeAtTheNetClearingHeightNearTheCriticalTossStaysFinite) {
    // At 1.6 m the apex ramp divides by the apex's distance to 2.2 m, which is zero near 3.43 m/s.
    const float critical = std::sqrt(2 * 9.8f * 0.6f);
    float vy = critical;
    // Steps back 2000 neighbouring floats, so the 4000 steps of the next loop cover both sides of
    // the critical speed. Going float by float meets the smallest divisors however the arithmetic
    // rounds; the whole span is only about a thousandth of a metre per second.
    for (int i = 0; i < 2000; ++i)
        vy = std::nextafter(vy, 0.0f);
    for (int i = 0; i < 4000; ++i, vy = std::nextafter(vy, kInf)) {
        for (const float sign : {1.0f, -1.0f}) {
            const float angle = THF::ServeBackspinSetAngle({kCentreX, 1.6f, 26}, {0, sign * vy, 0});
            // Stops at the first bad speed, since neighbouring speeds would likely fail as well.
            ASSERT_TRUE(std::isfinite(angle)) << vy;
            ASSERT_TRUE(std::isfinite(GameLogic::bestHitTime)) << vy;
        }
    }
}

}  // namespace
}  // namespace angles_test
