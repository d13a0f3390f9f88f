/*
 * Checks how much horizontal speed the ball keeps after bouncing. The parameterized test
 * optionally writes a court's shares into the static fields of GroundCollisionPlane001, drops a
 * ball with known speeds, waits for the contact and compares the velocity a little later. The
 * other test shows that a bounce which ends the point leaves x and z alone. The fixture's set-up
 * restores the default shares before each test, so one case's court does not leak into the next.
 */
#include <gtest/gtest.h>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

// One row of the table. The court values are shares lost and the kept values are what remains, so
// a court share of 0.35 along z goes with 0.65 kept.
struct BrakeCase {
    const char* name;
    Pattern pattern;
    // A court type's shares written before the bounce, (along z, along x); none: the defaults.
    float courtZ = -1;
    float courtX = -1;
    float keptZ = 0;  // the share of each horizontal speed left after the bounce
    float keptX = 0;
};

std::ostream& operator<<(std::ostream& os, const BrakeCase& c) {
    return os << c.name;
}

const BrakeCase kBrakeCases[] = {
    {"FlatDrive", Pattern::HIT_ZHENGPAI, -1, -1, 0.55f, 0.7f},
    {"Topspin", Pattern::HIT_TOPSPIN, -1, -1, 0.65f, 0.8f},
    {"Slice", Pattern::HIT_BACKSPIN, -1, -1, 0.3f, 0.6f},
    {"PlayersFlatServe", Pattern::HIT_SERVE_ZHENGPAI, -1, -1, 0.9f, 0.9f},
    {"PlayersSliceServe", Pattern::HIT_SERVE_BACKSPIN, -1, -1, 0.9f, 0.9f},
    {"OpponentsServe", Pattern::HIT_FAQIU3, -1, -1, 0.9f, 0.9f},
    {"TouchWithoutAFlick", Pattern::HIT_TOUCH_NO_MOVE, -1, -1, 0.9f, 0.9f},
    {"FlatDriveOnGrass", Pattern::HIT_ZHENGPAI, 0.35f, 0.2f, 0.65f, 0.8f},
    {"SliceOnClay", Pattern::HIT_BACKSPIN, 0.8f, 0.6f, 0.2f, 0.4f},
    {"ServeOnClay", Pattern::HIT_SERVE_ZHENGPAI, 0.15f, 0.15f, 0.85f, 0.85f},
};

void writeCourtShares(const BrakeCase& c) {
    using G = GroundCollisionPlane001;
    // The z share alone decides whether a row has a court of its own, so courtX must be filled in
    // along with it.
    if (c.courtZ < 0) return;
    switch (c.pattern) {
        case Pattern::HIT_ZHENGPAI:
            G::zhengpaiSubRadio = c.courtZ;
            G::zhengpaiSubRadioX = c.courtX;
            break;
        case Pattern::HIT_BACKSPIN:
            G::backspinSubRadio = c.courtZ;
            G::backspinSubRadioX = c.courtX;
            break;
        case Pattern::HIT_TOPSPIN:
            G::topspinSubRadio = c.courtZ;
            G::topspinSubRadioX = c.courtX;
            break;
        // Serves share one pair of fields, so any pattern not named above writes there.
        default:
            G::serveSubRadio = c.courtZ;
            G::serveSubRadioX = c.courtX;
            break;
    }
}

class GoodBounce : public CourtTest, public testing::WithParamInterface<BrakeCase> {};

// A ball that comes down at (2, -5, -20) in the opponent's court, in one physics step after its
// bounce, loses the flight type's shares of its x and z speed; its rise is the bounce's own.
TEST_P(GoodBounce, BrakesTheHorizontalSpeedByFlightType) {
    const BrakeCase& c = GetParam();
    writeCourtShares(c);
    playerStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_AI, c.pattern);
    // From v * v / (2 * g): a fall of about 1.28 reaches a downward speed of 5 after about 0.51
    // seconds. In that time the ball travels about 10.2 along z, from 15.5 to about 5.3.
    const float dropHeight = 25.0f / (2 * kGravity);
    launch({0, dropHeight, 15.5f}, {2, 0, -20});
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_FALSE(pointOver());

    const glm::vec3 in = GroundCollisionPlane001::collisionTennisVelocity;
    EXPECT_FLOAT_EQ(in.x, 2);
    EXPECT_FLOAT_EQ(in.z, -20);
    // Looser than x and z, because gravity is applied in steps and the contact need not fall
    // exactly at the computed speed.
    EXPECT_NEAR(in.y, -5, 0.1);
    // Read at the contact, before the wait below gives the braking time to take effect.
    const glm::vec3 rebound = groundProbe_->contacts.back().velocityAfter;
    runFor(0.1);
    const glm::vec3 out = ball_->velocity();
    EXPECT_NEAR(out.x, 2 * c.keptX, 1e-4);
    EXPECT_NEAR(out.z, -20 * c.keptZ, 1e-4);
    EXPECT_GT(out.y, 0);
    // Gravity takes about 0.98 off the rise in 0.1 seconds; the margin allows for whole frames and
    // steps.
    EXPECT_NEAR(out.y, rebound.y - kGravity * 0.1f, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(FlightTypes, GoodBounce, testing::ValuesIn(kBrakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourtTest, ADecidingBounceIsNotBraked) {
    playerStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_AI, Pattern::HIT_BACKSPIN);
    shotTo({6, 0, 5}, true);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_TRUE(pointOver());
    // The incoming velocity is the expected one here, since neither the contact nor the time after
    // it may change x and z.
    const glm::vec3 atContact = groundProbe_->contacts.back().velocityBefore;
    runFor(0.1);
    EXPECT_NEAR(ball_->velocity().x, atContact.x, 1e-4);
    EXPECT_NEAR(ball_->velocity().z, atContact.z, 1e-4);
    // Zero, as the fixture's reset sets it, whereas a good bounce leaves the incoming velocity
    // here.
    EXPECT_EQ(GroundCollisionPlane001::collisionTennisVelocity, glm::vec3(0));
}

}  // namespace
}  // namespace judges_test
