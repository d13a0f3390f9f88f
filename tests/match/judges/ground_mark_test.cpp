/*
 * Drives simulated bounces and checks the mark that the ground judge shows where the ball landed.
 * The mark rests at (0, -1, 0), jumps to the landing point with a height and rotation chosen by
 * the court half, and goes to (1, -3, 1) about 0.3 s later. Striking, throwing and stepping time
 * come from CourtTest, so a test strikes first, sends the ball, then waits for ground contacts.
 */
#include <gtest/gtest.h>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

// The absolute value makes q and -q, which are the same rotation, give an angle of 0. The cap at 1
// keeps a dot product rounded slightly above 1 from turning acos into NaN.
float angleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct MarkCase {
    const char* name;
    bool byPlayer;
    glm::vec3 landing;
    bool decides;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) {
    return os << c.name;
}

const MarkCase kMarkCases[] = {
    {"GoodBounceOnTheOpponentsHalf", true, {2, 0, 5}, false},
    {"GoodBounceOnThePlayersHalf", false, {-1, 0, 22}, false},
    {"BallOut", true, {6, 0, 5}, true},
};

class BounceMark : public CourtTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(BounceMark, ShowsWhereTheBallLandedForAFewTenthsOfASecond) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(mark_->transform().position(), glm::vec3(0, -1, 0));
    if (c.byPlayer)
        playerStrikes();
    else
        opponentStrikes();
    shotTo(c.landing, c.byPlayer);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_EQ(pointOver(), c.decides);

    const bool opponentHalf = c.landing.z < kNetZ;
    const glm::vec3 at = mark_->transform().position();
    EXPECT_NEAR(at.x, c.landing.x, 1e-3);
    EXPECT_NEAR(at.z, c.landing.z, 1e-3);
    EXPECT_FLOAT_EQ(at.y, opponentHalf ? 0.07999155f : 0.0129962f);
    const glm::vec3 turn = opponentHalf ? GroundCollisionPlane001::tempShadowAIRotation
                                        : GroundCollisionPlane001::tempShadowPlayRotation;
    EXPECT_LT(angleBetween(mark_->transform().rotation(), engine::Transform::fromEuler(turn)),
              0.01f);
    // 0.25 s is still inside the showing time; 0.1 s more makes 0.35 s, past the 0.3 s timer.
    runFor(0.25);
    EXPECT_EQ(mark_->transform().position(), at);
    runFor(0.1);
    EXPECT_EQ(mark_->transform().position(), glm::vec3(1, -3, 1));
}

INSTANTIATE_TEST_SUITE_P(Bounces, BounceMark, testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The ball at x = 6 is out, so a point is decided with no mark to move, and the 0.5 s run covers
// the moment of hiding too.
TEST_F(CourtTest, AGroundWithoutAMarkStillJudges) {
    engine::GameObject::destroy(mark_.get());
    frames(1);
    playerStrikes();
    shotTo({6, 0, 5}, true);
    ASSERT_TRUE(untilGroundContacts());
    runFor(0.5);
    EXPECT_TRUE(pointOver());
    EXPECT_EQ(GameRule::fail_Player, Loser::PLAYER);
}

// Every judged bounce starts its own hiding timer, so a second bounce within 0.3 s of the first
// is hidden when the first one's timer runs out.
TEST_F(CourtTest, TheEarlierBouncesTimerHidesTheMarkOfAQuickSecondBounce) {
    playerStrikes();
    launch({2, 0.06f, 5}, glm::vec3(0));
    ASSERT_TRUE(untilGroundContacts(2, 1));
    const double first = groundProbe_->contacts[0].time;
    const double second = groundProbe_->contacts[1].time;
    // The second bounce has to come while the first timer is still running.
    ASSERT_LT(second - first, 0.25);
    ASSERT_TRUE(pointOver());  // the second bounce on the opponent's half
    EXPECT_NEAR(mark_->transform().position().x, 2, 1e-3);

    // Stops 0.03 s after the first timer ends; the next assertion makes sure that the second
    // bounce's own timer is still running then.
    runFor(first + 0.3 + 0.03 - engine::Time::time());
    ASSERT_LT(engine::Time::time(), second + 0.3);
    EXPECT_EQ(mark_->transform().position(), glm::vec3(1, -3, 1));
}

}  // namespace
}  // namespace judges_test
