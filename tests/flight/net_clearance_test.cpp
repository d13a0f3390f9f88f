/*
 * Checks the launch solvers and the rules that choose how high a shot crosses the net. The solver
 * tests launch a ball through a net point to an aim and let the engine, or a closed formula,
 * confirm that it gets there. The clearance tests first build a solved flight with a known height
 * over the net, then ask for a new velocity by release timing for the player, or by stage and
 * rally state for the opponent, and measure where that one crosses. Expected heights are
 * recomputed here from the court's numbers and not read from the code under test. Shot type, hit
 * method, gear bonus and rally state are statics, so a test sets the ones its case varies before
 * calling.
 */
#include "flight_fixture.hpp"

namespace {

using namespace flight_test;

constexpr float kCentreX = 0.5705421f;
// The net rises evenly over this distance from its centre, 0.192584 m in all, or about 0.039 m for
// a metre sideways.
constexpr float kNetRiseSpan = 4.937127f;
constexpr float kNetRise = 1.208778f - 1.016194f;

// Where the straight line from the ball to its landing point crosses the net plane.
glm::vec3 netPoint(const glm::vec3& ball, const glm::vec3& landing, float height) {
    // Interpolates back from the landing: at the landing's depth the second term is zero, at the
    // ball's depth it is the whole sideways distance. The two depths must differ, or this divides
    // by zero. The height is taken as given and doesn't follow the line.
    const float x = landing.x - (landing.x - ball.x) * (landing.z - kNetZ) / (landing.z - ball.z);
    return {x, height, kNetZ};
}

// The lowest crossing by shot type, with the net's rise towards the posts, from the court's
// own numbers.
float lowestOverNet(float x, float base) {
    // The distance is taken without its sign and capped, so both halves of the net are alike and
    // the height stays level beyond the span. At 2.5 m from the centre the rise is 2.5 · 0.192584
    // / 4.937127 = 0.0975 m.
    return base + std::min(std::abs(x - kCentreX), kNetRiseSpan) * kNetRise / kNetRiseSpan;
}
float baseHeight(Fly pattern) {
    if (pattern == Fly::HIT_TOPSPIN) return 1.445165f;
    if (pattern == Fly::HIT_BACKSPIN) return 1.245165f;
    // The remaining shot types, serves included, share the flat drive's height.
    return 1.115762f;
}

float flightGravity(Fly pattern, float mass = 1) {
    // Topspin gets plain gravity here because the solvers work with that too; its extra pull
    // begins only past the net.
    return pattern == Fly::HIT_BACKSPIN ? kG - 1 / mass : kG;
}

// One launch to solve. The net height has to lie above the straight line from ball to landing;
// otherwise the curve would open upwards and the solver would return zero.
struct LaunchCase {
    const char* what;
    Fly pattern;
    bool byPlayer;
    float mass;
    glm::vec3 ball;
    float netHeight;
    glm::vec3 landing;
};

std::ostream& operator<<(std::ostream& os, const LaunchCase& c) {
    return os << c.what;
}

class LaunchAgainstEngine : public FlightTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchAgainstEngine, TheBallPassesTheNetPointAndLandsOnTheAim) {
    const LaunchCase& c = GetParam();
    buildCourt(kHardCourt, c.mass);
    // The second argument says whether the ball flies towards the player, which is the case when
    // the opponent struck it.
    strike(c.pattern, !c.byPlayer);
    const glm::vec3 net = netPoint(c.ball, c.landing, c.netHeight);
    const glm::vec3 v =
        c.byPlayer ? PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(
                         c.ball, net, c.landing)
                   : PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(
                         c.ball, net, c.landing);
    // The zero vector is the solvers' answer for no usable launch, so the test stops here instead
    // of flying a ball at rest.
    ASSERT_GT(glm::length(v), 0.1f);
    EXPECT_EQ(v.z < 0, c.byPlayer) << "the player hits towards low z, the opponent towards high z";

    // Launched half a step of gravity faster upwards, the engine flies the exact parabola.
    const float gravity = flightGravity(c.pattern, c.mass);
    // The engine's stepping behaves like a launch g · h / 2 slower upwards, h being the step.
    // Adding that amount first cancels it, so the flight can be held to millimetres.
    const Flight exact = fly(c.ball, v + glm::vec3(0, gravity * kStep / 2, 0));
    ASSERT_TRUE(exact.crossedNet && exact.landed);
    EXPECT_NEAR(exact.netHeight, c.netHeight, 0.002f);
    EXPECT_NEAR(exact.landing.x, c.landing.x, 0.005f);
    EXPECT_NEAR(exact.landing.z, c.landing.z, 0.005f);

    // As struck, it crosses and lands as early as that half step explains.
    const Flight struck = fly(c.ball, v);
    ASSERT_TRUE(struck.crossedNet && struck.landed);
    const float speedAllowance = eulerAllowance(gravity, gravity);
    // An error in vertical speed grows into a height error in proportion to the time flown, hence
    // the allowance times the time to the net.
    EXPECT_NEAR(struck.netHeight, c.netHeight, speedAllowance * struck.timeToNet + 0.002f);
    const float allowed = landingAllowance(struck, speedAllowance);
    EXPECT_NEAR(struck.landing.x, c.landing.x, allowed);
    EXPECT_NEAR(struck.landing.z, c.landing.z, allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, LaunchAgainstEngine,
    ::testing::Values(
        LaunchCase{"player's flat drive",
                   Fly::HIT_ZHENGPAI,
                   true,
                   1,
                   {0.8f, 1, 24.5f},
                   1.4f,
                   {-1.5f, 0, 5}},
        LaunchCase{"player's lob", Fly::HIT_ZHENGPAI, true, 1, {0, 0.8f, 25}, 4, {1, 0, 3}},
        LaunchCase{"player's slice", Fly::HIT_BACKSPIN, true, 1, {0.5f, 1.1f, 23}, 1.5f, {3, 0, 4}},
        LaunchCase{"player's ball already falling from its apex behind it",
                   Fly::HIT_ZHENGPAI,
                   true,
                   1,
                   {0.5f, 2.5f, 24},
                   1.3f,
                   {0.5f, 0, 8}},
        LaunchCase{"opponent's flat drive",
                   Fly::HIT_ZHENGPAI,
                   false,
                   1,
                   {0.5f, 1, 2.5f},
                   1.3f,
                   {-2, 0, 22}},
        LaunchCase{"opponent's slice of a heavier ball",
                   Fly::HIT_BACKSPIN,
                   false,
                   2,
                   {1, 1.2f, 3},
                   1.6f,
                   {3, 0, 23}}));

// The solvers give a topspin plain gravity: right up to the net, then its dip lands it short.
TEST_F(FlightTest, ATopspinSolvedThroughTheNetPointCrossesThereAndDipsShort) {
    buildCourt();
    strike(Fly::HIT_TOPSPIN, false);
    const glm::vec3 ball{0.5f, 1, 24};
    const glm::vec3 landing{0, 0, 4};
    const glm::vec3 net = netPoint(ball, landing, 1.6f);
    const glm::vec3 v =
        PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(ball, net, landing);
    // The half step uses plain gravity because that is what acts up to the net, where the crossing
    // is checked to 2 mm. The heavier gravity is passed separately for the part beyond.
    const Flight f = fly(ball, v + glm::vec3(0, kG * kStep / 2, 0), kG + 6);
    ASSERT_TRUE(f.crossedNet && f.landed);
    EXPECT_NEAR(f.netHeight, 1.6f, 0.002f);
    // The player hits towards low z, so falling short means a larger z: beyond 5 for an aim at 4.
    EXPECT_GT(f.landing.z, landing.z + 1);
}

// A ball at the top of its arc is launched level and falls through both points.
TEST_F(FlightTest, ABallAtItsApexIsLaunchedLevel) {
    for (const bool byPlayer : {true, false}) {
        const float ahead = byPlayer ? -1.0f : 1.0f;
        // The drops are 1 after one unit of depth and 4 after two, in the ratio 1² to 2². The
        // curve is therefore 3 - u² with its top at the ball, which is why the launch must be
        // level. The depths needn't involve the court's net plane, as the solver takes the net
        // point as given.
        const glm::vec3 ball{0, 3, 0};
        const glm::vec3 net{0.5f, 2, ahead};
        const glm::vec3 landing{1, -1, 2 * ahead};
        const glm::vec3 v =
            byPlayer ? PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(
                           ball, net, landing)
                     : PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(
                           ball, net, landing);
        EXPECT_EQ(v.y, 0) << byPlayer;
        for (const glm::vec3& point : {net, landing}) {
            // A positive time shows that the solver chose the direction towards the points; a
            // parabola alone would fit a flight either way. The first drop of 1 m takes 0.4518 s,
            // so the depth speed is about 2.21.
            const float t = (point.z - ball.z) / v.z;
            EXPECT_GT(t, 0) << byPlayer;
            EXPECT_NEAR(ball.y - kG / 2 * t * t, point.y, 1e-4f) << byPlayer;
        }
        // The sideways speed has to bring the ball to the landing's x in the same time as its
        // depth.
        EXPECT_NEAR(ball.x + v.x * (landing.z - ball.z) / v.z, landing.x, 1e-4f) << byPlayer;
    }
}

struct LowestCase {
    float offset;  // from the centre line
    Fly pattern;
    float expected;
};

TEST(PassNetLowestHigh, IsTheShotTypesHeightPlusTheNetsRiseTowardsThePosts) {
    // The expected heights are written out, not taken from lowestOverNet, so this table also
    // checks the numbers that the clearance tests build on. Offsets 4.937127 and 6 give the same
    // height because the rise is capped there, and -8 shows the cap on the other side.
    const LowestCase cases[] = {
        {0, Fly::HIT_ZHENGPAI, 1.115762f},    {0, Fly::HIT_TOPSPIN, 1.445165f},
        {0, Fly::HIT_BACKSPIN, 1.245165f},    {0, Fly::HIT_SERVE_ZHENGPAI, 1.115762f},
        {0, Fly::HIT_NULL, 1.115762f},        {2.5f, Fly::HIT_ZHENGPAI, 1.21328f},
        {-2.5f, Fly::HIT_ZHENGPAI, 1.21328f}, {4.937127f, Fly::HIT_ZHENGPAI, 1.308346f},
        {6, Fly::HIT_ZHENGPAI, 1.308346f},    {-8, Fly::HIT_BACKSPIN, 1.245165f + 0.192584f},
    };
    for (const LowestCase& c : cases)
        EXPECT_NEAR(PhysicsCalculate::GetPassNetLowestHigh(kCentreX + c.offset, c.pattern),
                    c.expected, 1e-5f)
            << c.offset << " " << static_cast<int>(c.pattern);
}

// ---- The player's clearance by release timing ----

struct TimingCase {
    const char* what;
    Fly pattern;
    bool volley;
    // Zero is the best release, positive is late and negative is early; up to 0.1 either way
    // counts as good.
    float ratio;
    // Lowers the share of a mistimed release: a bonus of 0.35 leaves 1 - 0.35 = 0.65.
    float gearForce;
    float naturalAboveLowest;  // where the solved flight crosses, over the lowest height
    // The expected crossing: lowest + above + share × |natural − lowest|.
    float above;
    float share;
};

std::ostream& operator<<(std::ostream& os, const TimingCase& c) {
    return os << c.what;
}

class PlayerClearance : public FlightTest, public ::testing::WithParamInterface<TimingCase> {
protected:
    // A position, which hides the fixture's ball object of the same name inside this class. The
    // flights below start from it.
    const glm::vec3 ball_{0.5f, 1, 24};
    const glm::vec3 aim_{-1, 0, 6};
};

TEST_P(PlayerClearance, CrossesByTheReleaseTimingAndStillLandsOnTheAim) {
    const TimingCase& c = GetParam();
    buildCourt();
    strike(c.pattern, false);
    // The hit method matters when the solved flight passes below the lowest height: a volley is
    // lifted over it, another stroke keeps its own height.
    if (c.volley)
        TennisScript::playerCurrentHitMethod =
            TennisScript::playerHitMethod::PLAYER_HIT_METHOD_VOLLEY;
    AIPlayerDifficulty::playerAddForce = c.gearForce;
    // The crossing's x depends only on ball and landing, so the height passed to netPoint here is
    // a dummy.
    const float lowest = lowestOverNet(netPoint(ball_, aim_, 0).x, baseHeight(c.pattern));
    const glm::vec3 solved = PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(
        ball_, netPoint(ball_, aim_, lowest + c.naturalAboveLowest), aim_);
    const float gravity = flightGravity(c.pattern);
    const float natural = closedForm(ball_, solved, gravity).netHeight;
    // Confirms the premise. The expected crossing is computed from the natural height, so a wrong
    // start would make the later comparison meaningless.
    ASSERT_NEAR(natural, lowest + c.naturalAboveLowest, 1e-3f);

    const glm::vec3 v =
        PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(c.ratio, ball_, aim_, solved);
    ASSERT_GT(glm::length(v), 0.1f);
    const Parabola flight = closedForm(ball_, v, gravity);
    // For a slightly late release with the flight 0.8 m above the lowest, this is 0.05 · 0.8 =
    // 0.04 m over it. Early with a gear bonus of 0.2 gives 0.8 · 0.8 = 0.64 m. For a slice the
    // share is 0 and a fixed amount is added instead.
    const float expected = lowest + c.above + c.share * std::abs(natural - lowest);
    EXPECT_NEAR(flight.netHeight, expected, 0.002f);
    EXPECT_NEAR(flight.landing.x, aim_.x, 0.01f);
    EXPECT_NEAR(flight.landing.z, aim_.z, 0.01f);

    // And the engine flies it so, within its half step; a topspin then dips short of the aim.
    const Flight f = fly(ball_, v);
    ASSERT_TRUE(f.crossedNet && f.landed);
    const float speedAllowance = eulerAllowance(gravity, gravity);
    EXPECT_NEAR(f.netHeight, expected, speedAllowance * f.timeToNet + 0.002f);
    // A topspin is solved with plain gravity and pulled down harder past the net, so its landing
    // in the engine isn't compared with the aim.
    if (c.pattern != Fly::HIT_TOPSPIN) {
        EXPECT_NEAR(f.landing.z, aim_.z, landingAllowance(f, speedAllowance));
    }
}

// The rows at 0.1 and 0.1001 sit on either side of the good window's edge, where the crossing
// jumps from 0.08 m to 0.8 m over the lowest height.
INSTANTIATE_TEST_SUITE_P(
    Timings, PlayerClearance,
    ::testing::Values(
        TimingCase{"best release", Fly::HIT_ZHENGPAI, false, 0, 0, 0.8f, 0, 0},
        TimingCase{"slightly late", Fly::HIT_ZHENGPAI, false, 0.05f, 0, 0.8f, 0, 0.05f},
        TimingCase{"slightly early", Fly::HIT_ZHENGPAI, false, -0.05f, 0, 0.8f, 0, 0.05f},
        TimingCase{"late edge of the window", Fly::HIT_ZHENGPAI, false, 0.1f, 0, 0.8f, 0, 0.1f},
        TimingCase{"early edge of the window", Fly::HIT_ZHENGPAI, false, -0.1f, 0, 0.8f, 0, 0.1f},
        TimingCase{"just outside the window", Fly::HIT_ZHENGPAI, false, 0.1001f, 0, 0.8f, 0, 1},
        TimingCase{"late without gear", Fly::HIT_ZHENGPAI, false, 1, 0, 0.8f, 0, 1},
        TimingCase{"early with a gear bonus", Fly::HIT_ZHENGPAI, false, -1, 0.2f, 0.8f, 0, 0.8f},
        TimingCase{"mistimed with a gear bonus", Fly::HIT_ZHENGPAI, false, 0.3f, 0.35f, 0.8f, 0,
                   0.65f},
        TimingCase{"a gear bonus plays no part in a good release", Fly::HIT_ZHENGPAI, false, 0.05f,
                   0.35f, 0.8f, 0, 0.05f},
        TimingCase{"topspin", Fly::HIT_TOPSPIN, false, 0.05f, 0, 0.8f, 0, 0.05f},
        TimingCase{"natural flight below the lowest keeps its own height", Fly::HIT_ZHENGPAI, false,
                   0.05f, 0, -0.1f, -0.1f, 0},
        TimingCase{"a volley below the lowest is lifted over it", Fly::HIT_ZHENGPAI, true, 0.05f, 0,
                   -0.1f, 0, 0.05f},
        TimingCase{"slice, good release", Fly::HIT_BACKSPIN, false, 0.05f, 0, 0.8f, 0.105f, 0},
        TimingCase{"slice, mistimed", Fly::HIT_BACKSPIN, false, 0.5f, 0, 0.8f, 0.2f, 0}));

// ---- The opponent's clearance by stage ----

using Rally = TennisState::state;

// One decision of the opponent. When reaims is false the expected answer is the zero vector, and
// above and share aren't read.
struct StageCase {
    const char* what;
    Fly pattern;
    bool volley;
    // Shifted before use: one less in a rally, one more when returning a serve, and capped at 9.
    // The resulting factor over 10 is the share of the natural clearance to keep.
    int stage;
    Rally current;
    // A serve counts as being returned if either the current or the previous state says so, so
    // both are set and tested separately.
    Rally last;
    float naturalAboveLowest;
    bool reaims;
    float above;
    float share;
};

std::ostream& operator<<(std::ostream& os, const StageCase& c) {
    return os << c.what;
}

class OpponentClearance : public FlightTest, public ::testing::WithParamInterface<StageCase> {
protected:
    // Hides the fixture's ball object, as in the player's class, and starts at low z because the
    // opponent hits towards high z.
    const glm::vec3 ball_{0.5f, 1, 2.5f};
    const glm::vec3 aim_{1, 0, 22};
};

TEST_P(OpponentClearance, ReaimsOnlyCloseBelowItsNaturalCrossing) {
    const StageCase& c = GetParam();
    buildCourt();
    strike(c.pattern, true);
    if (c.volley)
        TennisScript::AIplayerCurrentHitMethod =
            TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_VOLLEY;
    // Both states are written even for a plain rally, so that a serve left over from elsewhere
    // can't shift the stage.
    TennisState::currentState = c.current;
    TennisState::lastCurrentState = c.last;
    const float lowest = lowestOverNet(netPoint(ball_, aim_, 0).x, baseHeight(c.pattern));
    const glm::vec3 solved =
        PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(
            ball_, netPoint(ball_, aim_, lowest + c.naturalAboveLowest), aim_);
    const float gravity = flightGravity(c.pattern);
    const float natural = closedForm(ball_, solved, gravity).netHeight;
    ASSERT_NEAR(natural, lowest + c.naturalAboveLowest, 1e-3f);

    const glm::vec3 v =
        PhysicsCalculate::AIplayerDecideThePastNetHigh(ball_, aim_, solved, c.stage);
    // Zero is the expected decision in these rows, not a failure, so the test ends before the
    // checks that need a real flight.
    if (!c.reaims) {
        EXPECT_EQ(v, glm::vec3(0));
        return;
    }
    ASSERT_GT(glm::length(v), 0.1f);
    const Parabola flight = closedForm(ball_, v, gravity);
    // At factor 8 the ball crosses 0.8 · 0.4 = 0.32 m over the lowest height. The difference is
    // taken without its sign, so a slice solved 0.3 m below the lowest ends up 0.9 · 0.3 = 0.27 m
    // above it.
    EXPECT_NEAR(flight.netHeight, lowest + c.above + c.share * std::abs(natural - lowest), 0.002f);
    EXPECT_NEAR(flight.landing.x, aim_.x, 0.01f);
    EXPECT_NEAR(flight.landing.z, aim_.z, 0.01f);
}

constexpr Rally kRally = Rally::TENNIS_STATE_IS_RUNNING_TO_AI;
constexpr Rally kServe = Rally::TENNIS_STATE_PLAYER_HAS_SERVE;

// The solved flight crosses 0.4 m above the lowest height, so a factor of 8 or more re-aims
// (0.32 m up, within 0.1 m of 0.4) and 7 or less does not.
INSTANTIATE_TEST_SUITE_P(
    Stages, OpponentClearance,
    ::testing::Values(StageCase{"rally, stage 9 plays 8", Fly::HIT_ZHENGPAI, false, 9, kRally,
                                kRally, 0.4f, true, 0, 0.8f},
                      StageCase{"rally, stage 8 plays 7", Fly::HIT_ZHENGPAI, false, 8, kRally,
                                kRally, 0.4f, false, 0, 0},
                      StageCase{"serve return, stage 7 plays 8", Fly::HIT_ZHENGPAI, false, 7,
                                kServe, kRally, 0.4f, true, 0, 0.8f},
                      StageCase{"serve return seen in the last state", Fly::HIT_ZHENGPAI, false, 7,
                                kRally, kServe, 0.4f, true, 0, 0.8f},
                      StageCase{"serve return, stage 9 plays 10, capped at 9", Fly::HIT_ZHENGPAI,
                                false, 9, kServe, kRally, 0.4f, true, 0, 0.9f},
                      StageCase{"stage beyond the tables", Fly::HIT_ZHENGPAI, false, 15, kRally,
                                kRally, 0.4f, true, 0, 0.9f},
                      StageCase{"rally, stage 0 plays nothing", Fly::HIT_ZHENGPAI, false, 0, kRally,
                                kRally, 0.4f, false, 0, 0},
                      StageCase{"stage below the tables", Fly::HIT_ZHENGPAI, false, -3, kServe,
                                kRally, 0.4f, false, 0, 0},
                      StageCase{"a slice always plays 9", Fly::HIT_BACKSPIN, false, 0, kRally,
                                kRally, 0.4f, true, 0, 0.9f},
                      StageCase{"topspin", Fly::HIT_TOPSPIN, false, 9, kRally, kRally, 0.4f, true,
                                0, 0.8f},
                      StageCase{"natural below the lowest: through the natural height",
                                Fly::HIT_ZHENGPAI, false, 0, kRally, kRally, -0.3f, true, -0.3f, 0},
                      StageCase{"a volley below the lowest goes over it", Fly::HIT_ZHENGPAI, true,
                                0, kRally, kRally, -0.3f, true, 0, 0},
                      StageCase{"a slice below the lowest goes over it", Fly::HIT_BACKSPIN, false,
                                5, kRally, kRally, -0.3f, true, 0, 0.9f}));

// The table above measures with a closed formula; this flies one re-aimed ball through the engine
// as well.
TEST_F(FlightTest, TheOpponentsReaimedBallCrossesAndLandsInTheEngine) {
    buildCourt();
    strike(Fly::HIT_ZHENGPAI, true);
    const glm::vec3 ball{0.5f, 1, 2.5f};
    const glm::vec3 aim{1, 0, 22};
    const float natural =
        lowestOverNet(netPoint(ball, aim, 0).x, baseHeight(Fly::HIT_ZHENGPAI)) + 0.4f;
    const glm::vec3 solved =
        PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(
            ball, netPoint(ball, aim, natural), aim);
    // Stage 10 gives factor 9 whichever rally state is set: 10 - 1 in a rally, or 11 capped at 9
    // on a serve return.
    const glm::vec3 v = PhysicsCalculate::AIplayerDecideThePastNetHigh(ball, aim, solved, 10);
    ASSERT_GT(glm::length(v), 0.1f);
    const Flight f = fly(ball, v + glm::vec3(0, kG * kStep / 2, 0));
    ASSERT_TRUE(f.crossedNet && f.landed);
    // Removing the 0.4 leads back to the lowest height, and 0.9 · 0.4 = 0.36 is the clearance kept
    // above it.
    EXPECT_NEAR(f.netHeight, natural - 0.4f + 0.36f, 0.003f);
    EXPECT_NEAR(f.landing.x, aim.x, 0.005f);
    EXPECT_NEAR(f.landing.z, aim.z, 0.005f);
}

}  // namespace
