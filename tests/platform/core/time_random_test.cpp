/*
 * Tests the clocks and the random draws. The clock tests feed frames of known length and compare
 * scaled, unscaled, real and fixed-step time; the draw tests need no engine fixture and seed the
 * generator first, which makes their results repeatable.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

using Clocks = testing_support::EngineTest;

class FixedCounter : public Component {
public:
    int steps = 0;
    float deltaSeen = 0;
    void fixedUpdate() override {
        ++steps;
        // Read inside a fixed step, deltaTime gives the length of that step, not of the frame.
        deltaSeen = Time::deltaTime();
    }
};

}  // namespace

TEST_F(Clocks, FrameDeltaIsCappedThenScaled) {
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 15.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 15.0f);
    Time::setTimeScale(1.2f);
    frames(1, 0.01f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.012f);
    // Real time takes the frames uncapped and unscaled: 0.5 + 0.01 = 0.51.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.51, 1e-9);
}

TEST_F(Clocks, FixedStepsFitTheScaledTimeAndStopAtScaleZero) {
    auto& c = GameObject::create("c").addComponent<FixedCounter>();
    frames(1);  // start
    c.steps = 0;
    frames(50, 0.02f);  // one second
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.deltaSeen, 0.02f);
    Time::setTimeScale(0);
    frames(50, 0.02f);
    EXPECT_EQ(c.steps, 50);
    Time::setTimeScale(2);
    // Ten frames of 0.02 s at double speed make 0.4 s, which is 20 more steps of 0.02 s.
    frames(10, 0.02f);
    EXPECT_EQ(c.steps, 70);
}

TEST_F(Clocks, BadTimeScalesAreRefused) {
    Time::setTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // NaN fails every ordered comparison, so a range check alone may let it through; it falls back
    // to normal speed.
    Time::setTimeScale(std::nanf(""));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Time::setTimeScale(1e9f);  // would need millions of fixed steps a frame
    EXPECT_EQ(Time::timeScale(), Time::kMaxTimeScale);
}

TEST_F(Clocks, TickCountIsInHundredNanosecondsSinceYearOne) {
    // 2020-01-01 was 637134336000000000 ticks.
    EXPECT_GT(Clock::ticks(), 637134336000000000LL);
    Clock::pin(42);
    EXPECT_EQ(Clock::ticks(), 42);
    // The pin holds until it is lifted. EXPECT checks do not end the test, so this line is reached
    // even when one fails.
    Clock::unpin();
}

TEST(RandomDraws, IntegerDrawExcludesItsMaximumAndGivesMinWhenEmpty) {
    Random::seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i)
        seen[Random::range(2, 5)]++;
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 4);
    // An even draw gives each of the three values about 1000 hits, so 800 leaves ample room for
    // chance.
    for (auto [value, n] : seen)
        EXPECT_GT(n, 800) << value;
    EXPECT_EQ(Random::range(5, 5), 5);
    // With the maximum below the minimum the range is empty as well, and the first argument comes
    // back.
    EXPECT_EQ(Random::range(9, 3), 9);
}

TEST(RandomDraws, RealDrawStaysWithinBoundsInEitherOrder) {
    Random::seed(3);
    for (int i = 0; i < 1000; ++i) {
        // The bounds are passed high to low on purpose, and both ends are allowed as results.
        float a = Random::range(1.5f, -2.5f);
        EXPECT_GE(a, -2.5f);
        EXPECT_LE(a, 1.5f);
    }
    EXPECT_EQ(Random::range(4.0f, 4.0f), 4.0f);
}

TEST(RandomDraws, SameSeedSameSequence) {
    Random::seed(123);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(Random::range(0, 1000));
    Random::seed(123);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Random::range(0, 1000), first[static_cast<std::size_t>(i)]);
}
