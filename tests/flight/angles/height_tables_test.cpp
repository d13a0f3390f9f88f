// Each table's height stage at its breakpoints and between them, with the depth stages held at
// known values: the ball body deep in the player's back band, no aim point.

#include <vector>

#include "angle_tables_fixture.hpp"

namespace angles_test {
namespace {

using THF = TennisHitForce;

// Takes a plain function pointer, so the lambdas passed in can't capture anything. Whatever else a
// table depends on must be a constant or be set in the shared registers before the call.
void expectCases(const std::vector<HeightCase>& cases, float (*table)(float)) {
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.y);
        EXPECT_NEAR(table(c.y), c.angle, kTol);
    }
}

// The add grows linearly from 2.1 m to 3 degrees at 3.2 m. At 2.65 m it is 1.5, so 90 - 4 + 1.5 =
// 87.5. Between 2.69 m and 2.7 m the extra 2 degrees come in at once, and above 3.2 m the angle
// stays at 91.
TEST_F(AngleTablesTest, SmashHeightAddsUpToThreeAndTwoMoreFromTheHighSmashHeight) {
    // Base 90 for a player far from the net, back band -4.
    expectCases(
        {
            {1.0f, 86},
            {2.1f, 86},
            {2.65f, 87.5f},
            {2.69f, 87.609091f},
            {2.7f, 89.636364f},
            {3.2f, 91},
            {3.5f, 91},
        },
        [](float y) {
            return THF::HighPressureSetRacketAgle(ballAtHeight(y), kPlayerFarBack,
                                                  Pattern::HIT_ZHENGPAI);
        });
}

// The distance to the net counts the same on both sides. Without the -4, the base is 90 from 7 m
// outwards, 95.5 at 3.5 m and just under 98 a millimetre from the net, a slope of 5/7 degree per
// metre. That slope would reach 93 at 7 m, so the base steps down to 90 there. A slice is one
// degree lower, except on the net line, where both bases are 0.
TEST_F(AngleTablesTest, SmashBaseRisesTowardsTheNetAndIsZeroOnTheNetLine) {
    struct Case {
        float playerZ;
        Pattern shot;
        float angle;
    };
    // Ball at 1 m (no height add), back band -4.
    const std::vector<Case> cases = {
        {kNet - 7, Pattern::HIT_ZHENGPAI, 86},
        {kNet + 7.5f, Pattern::HIT_ZHENGPAI, 86},
        {kNet - 20, Pattern::HIT_TOPSPIN, 86},
        {kNet - 3.5f, Pattern::HIT_ZHENGPAI, 91.5f},
        {kNet + 3.5f, Pattern::HIT_ZHENGPAI, 91.5f},
        {kNet - 0.001f, Pattern::HIT_ZHENGPAI, 93.999286f},
        {kNet, Pattern::HIT_ZHENGPAI, -4},
        {kNet - 7, Pattern::HIT_BACKSPIN, 85},
        {kNet - 3.5f, Pattern::HIT_BACKSPIN, 90.5f},
        {kNet + 7.5f, Pattern::HIT_BACKSPIN, 85},
        {kNet, Pattern::HIT_BACKSPIN, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player z " << c.playerZ << " shot " << int(c.shot));
        EXPECT_NEAR(THF::HighPressureSetRacketAgle(ballAtHeight(1), {0, 0, c.playerZ}, c.shot),
                    c.angle, kTol);
    }
}

// The low ramp passes 88.5 halfway, at 0.83994835 m, and nears 102 at 1.5699 m. A fraction of a
// millimetre higher the next row starts again at 96, so the breakpoint's own height belongs to the
// upper row. From there 1.645 m is halfway to 99, giving 97.5.
TEST_F(AngleTablesTest, BlockJumpsBackAtTheRailHeight) {
    ballBodyAt(kPlayerServiceLine);  // adds nothing
    expectCases(
        {
            {0.05f, 0},
            {0.1098967f, 0},
            {0.83994835f, 88.5f},
            {1.5699f, 101.998151f},
            {kNetHigh + 0.5f, 96},
            {1.645f, 97.5f},
            {kNetHigh + 0.65f, 99},
            {2.19f, 98},
            {2.66f, 100},
            {2.7f, 99},
            {6, 99},
        },
        [](float y) { return THF::BlockSetAngle(ballAtHeight(y)); });
}

// Without the -0.3, the low ramp ends near 85.5 at 1.1699 m, then the face steps to a constant 90
// from 0.1 m to 0.25 m above the net. The ramp after it reaches 94 at 1.592027 m, and higher balls
// get 95.
TEST_F(AngleTablesTest, VolleyIsFlatJustAboveTheNet) {
    // Back band -0.3.
    expectCases(
        {
            {0.15f, 0},
            {0.66f, 81.2f},
            {1.1699f, 85.199216f},
            {kNetHigh + 0.1f, 89.7f},
            {kNetHigh + 0.25f, 89.7f},
            {1.4560135f, 90.7f},
            {1.592027f, 93.7f},
            {1.6f, 94.7f},
        },
        [](float y) { return THF::VolleySetAngle(ballAtHeight(y), kNoAim); });
}

// Without the -1, the low ramp nears 86 at 1.2199 m and the next row starts at 85, 0.15 m above
// the net. That row climbs to 89 at 0.5 m above the net, so its middle, 1.395 m, gives 87.
TEST_F(AngleTablesTest, TopspinClosesWithHeight) {
    // Back band -1.
    expectCases(
        {
            {0.2598967f, 0},
            {0.73994835f, 83},
            {1.2199f, 84.999583f},
            {kNetHigh + 0.15f, 84},
            {1.395f, 86},
            {kNetHigh + 0.5f, 88},
            {2.1142135f, 88.5f},
            {2.658427f, 91},
            {2.7f, 92},
        },
        [](float y) { return THF::TopspinSetAngle(ballAtHeight(y), kNoAim); });
}

// Without the -0.5, the face is at 90.15 on the breakpoint 0.5 m above the net and back at 85 a
// tenth of a millimetre higher. Unlike in the block table, the breakpoint's own height still
// belongs to the lower ramp here. The upper ramp then reaches 88 at 2.658427 m, with 86.5 halfway.
TEST_F(AngleTablesTest, SliceLowRampStopsJustAboveNinetyThenDrops) {
    // Back band -0.5.
    expectCases(
        {
            {0.2598967f, 0},
            {0.7f, 83.574018f},
            {kNetHigh + 0.5f, 89.650762f},
            {1.5701f, 84.500276f},
            {2.1142135f, 86},
            {2.658427f, 87.5f},
            {3, 89.5f},
        },
        [](float y) { return THF::BackspinSetAngle(ballAtHeight(y), kNoAim); });
}

// The angle doesn't rise steadily: it falls from 89.5 at 1.15 m to 88.25 at 1.25 m, and again from
// 1.35 m to 1.425 m. Reading the body's depth by mistake would show at once, as 14 m adds 3
// degrees at 0.26 m and would give 76 instead of 73.5.
TEST_F(AngleTablesTest, FlatDriveHeightRows) {
    // The flat table takes the depth of the ball passed in (back band beyond 21.9 m: +0.5),
    // not the ball body's, which sits in the net band here.
    ballBodyAt(14);
    expectCases(
        {
            {0.25f, 0},
            {0.26f, 73.5f},
            {0.38f, 75},
            {0.5f, 76.5f},
            {0.6f, 80},
            {0.7f, 81.5f},
            {0.875f, 85.5f},
            {1.05f, 87.5f},
            {1.1f, 87.5f},
            {1.15f, 89.5f},
            {1.25f, 88.25f},
            {1.35f, 90},
            {1.425f, 89.5f},
            {1.5f, 90.5f},
            {1.74f, 94},
            {1.98f, 96.5f},
        },
        [](float y) {
            return THF::ZhengPaiSetAngle({kCentreX, y, kPlayerBack}, kNoAim, kPlayerFarBack,
                                         kLongFlick, false);
        });
}

TEST_F(AngleTablesTest, FlatDriveAboveTheSmashHeightIsAFlatSmashAndAboveThePassHeightNoHit) {
    // The smash table: base 90, back band -4 from the ball body.
    expectCases(
        {
            {2.5f, 87.090909f},
            {3.1f, 90.727273f},
            {3.11f, 0},
        },
        [](float y) {
            // The ball is passed in at 14 m, yet the results carry the back band's -4, so the
            // depth comes from the ball body once the smash table takes over. At 2.5 m the height
            // adds 3 * 0.4 / 1.1 = 1.09, which gives 87.09.
            return THF::ZhengPaiSetAngle({kCentreX, y, 14}, kNoAim, kPlayerFarBack, kLongFlick,
                                         false);
        });
    // The smash table's slice base would be a degree lower: the flat table asks for a flat one.
    EXPECT_NEAR(
        THF::ZhengPaiSetAngle(ballAtHeight(2.5f), kNoAim, kPlayerFarBack, kLongFlick, true),
        THF::HighPressureSetRacketAgle(ballAtHeight(2.5f), kPlayerFarBack, Pattern::HIT_ZHENGPAI),
        kTol);
}

TEST_F(AngleTablesTest, TooLowBallsClearThePlayersRacketVelocity) {
    // Has no zero component, so a register that was cleared only in part still fails the
    // comparison.
    const glm::vec3 leftOver{1, 2, 3};
    struct Case {
        const char* table;
        float angle;
        glm::vec3 velocityAfter;
    };
    // The tables share one racket velocity register, so each run fills it first and copies it
    // right after the call. Checking only after all the runs would show just the last table's
    // effect.
    auto run = [&](const char* name, auto&& table) {
        THF::playerRacketHitVelocity = leftOver;
        const float angle = table();
        return Case{name, angle, THF::playerRacketHitVelocity};
    };
    const std::vector<Case> noHits = {
        run("block", [] { return THF::BlockSetAngle(ballAtHeight(0.1f)); }),
        run("volley", [] { return THF::VolleySetAngle(ballAtHeight(0.15f), kNoAim); }),
        run("topspin", [] { return THF::TopspinSetAngle(ballAtHeight(0.25f), kNoAim); }),
        run("slice", [] { return THF::BackspinSetAngle(ballAtHeight(0.2f), kNoAim); }),
        run("flat low",
            [] {
                return THF::ZhengPaiSetAngle(ballAtHeight(0.2f), kNoAim, kPlayerFarBack, kLongFlick,
                                             true);
            }),
    };
    for (const Case& c : noHits) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.angle, 0);
        EXPECT_EQ(c.velocityAfter, glm::vec3(0));
    }
    THF::playerRacketHitVelocity = leftOver;
    // A ball above the pass height clears the register too, not only one that is too low.
    EXPECT_EQ(THF::ZhengPaiSetAngle(ballAtHeight(3.2f), kNoAim, kPlayerFarBack, kLongFlick, true),
              0);
    EXPECT_EQ(THF::playerRacketHitVelocity, glm::vec3(0));

    // A playable ball, a flat smash and a smash leave the register alone.
    THF::playerRacketHitVelocity = leftOver;
    // Asking for more than 1 proves that the table found a hit; a no-hit returns 0 and would make
    // the register check below meaningless.
    EXPECT_GT(THF::TopspinSetAngle(ballAtHeight(1.395f), kNoAim), 1);
    EXPECT_GT(THF::ZhengPaiSetAngle(ballAtHeight(2.5f), kNoAim, kPlayerFarBack, kLongFlick, true),
              1);
    // The smash table has no lower height limit here: even at 0 m it returns an angle and keeps
    // the velocity.
    EXPECT_GT(
        THF::HighPressureSetRacketAgle(ballAtHeight(0), kPlayerFarBack, Pattern::HIT_ZHENGPAI), 1);
    // One check covers the three calls above, since none of them may touch the register.
    EXPECT_EQ(THF::playerRacketHitVelocity, leftOver);
}

}  // namespace
}  // namespace angles_test
