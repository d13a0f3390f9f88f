/*
 * Throws serves from the four serving places and checks how the ground judge handles their
 * bounces: in, fault, double fault, ace, or a toss that nobody struck. ServeTest puts the match
 * into the serving state, then throws the ball so that it lands at a chosen point. Verdicts are
 * read from static registers: the serve states, the fault count in GameRule and the statistics in
 * GameInning. These carry over between serves within a test, so loops prepare the serve again and
 * reset the fault count where a new point begins. A fault restarts the serve a second later, which
 * is why the tests run time on before they look at the match state or serve again.
 */
#include <gtest/gtest.h>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

// Height in metres from which serves are thrown, and their flight time in seconds down to the
// first bounce.
constexpr float kServeHeight = 2.8f;
constexpr float kServeFlight = 0.9f;
constexpr float kCentreLine = 0.5705421f;
constexpr float kLeftLine = 4.730587f;
constexpr float kRightLine = -3.58779f;
// The service lines lie on either side of the net: a serve by the player is long when its z is
// below the opponent's line, one by the opponent when its z is above the player's line.
constexpr float kOpponentServiceLine = 7.443431f;
constexpr float kPlayerServiceLine = 20.14277f;

// Places 3 and 4 are the player's, 1 and 2 the opponent's.
bool playerServesFrom(Place place) {
    return place == Place::SERVE_PLACE_3_LEFT || place == Place::SERVE_PLACE_4_RIGHT;
}

glm::vec3 serveSpot(Place place) {
    switch (place) {
        case Place::SERVE_PLACE_1_RIGHT:
            return TennisSpace::AIPlayerServePosition1;
        case Place::SERVE_PLACE_2_LEFT:
            return TennisSpace::AIPlayerServePosition2;
        case Place::SERVE_PLACE_3_LEFT:
            return TennisSpace::PlayerServePosition3;
        case Place::SERVE_PLACE_4_RIGHT:
            return TennisSpace::PlayerServePosition4;
    }
    // Reached only by a value outside the four places, since the cases above return.
    return glm::vec3(0);
}

class ServeTest : public CourtTest {
protected:
    // Strikes a serve from the place's spot that first comes down at `landing`.
    void serve(Place place, const glm::vec3& landing, float speed = 150) {
        // The speed is just a recorded figure for the fastest-serve statistic. The flight itself
        // follows from the height, the landing point and the flight time, so changing the speed
        // does not move the bounce.
        TennisScript::currentTennisSpeed = speed;
        if (playerServesFrom(place))
            playerServes(place);
        else
            opponentServes(place);
        const glm::vec3 spot = serveSpot(place);
        throwOverNet({spot.x, kServeHeight, spot.z}, landing, kServeFlight);
    }
    // A serve into the middle of its box, or wide of it.
    void serveIn(Place place, float speed = 150) { serve(place, boxMiddle(place), speed); }
    // Misses by length and not to the side: 4 m further from the net takes the player's serve from
    // z = 10 to 6, past the service line at about 7.44, and the opponent's from 17.5 to 21.5, past
    // about 20.14.
    void serveOut(Place place, float speed = 150) {
        serve(place, boxMiddle(place) + glm::vec3(0, 0, playerServesFrom(place) ? -4 : 4), speed);
    }
    static glm::vec3 boxMiddle(Place place) {
        // The target box is diagonal to the server, so places 1 and 3 share x = -1.5, between the
        // right line and the centre line, and places 2 and 4 share x = 2.6, between the centre
        // line and the left line.
        const bool rightOfCentre =
            place == Place::SERVE_PLACE_1_RIGHT || place == Place::SERVE_PLACE_3_LEFT;
        return {rightOfCentre ? -1.5f : 2.6f, 0, playerServesFrom(place) ? 10.f : 17.5f};
    }
};

// One first serve and whether its landing is a fault.
struct BoxCase {
    const char* name;
    Place place;
    glm::vec3 landing;
    bool out;
};

std::ostream& operator<<(std::ostream& os, const BoxCase& c) {
    return os << c.name;
}

// Each box is the singles service box diagonally opposite the server, with 0.11 m of tolerance
// on its lines except the net's.
const BoxCase kBoxCases[] = {
    {"Place4Middle", Place::SERVE_PLACE_4_RIGHT, {2.6f, 0, 10}, false},
    {"Place4CentreLinePlus5cm", Place::SERVE_PLACE_4_RIGHT, {kCentreLine - 0.05f, 0, 10}, false},
    {"Place4CentreLinePlus20cm", Place::SERVE_PLACE_4_RIGHT, {kCentreLine - 0.2f, 0, 10}, true},
    {"Place4SideLinePlus5cm", Place::SERVE_PLACE_4_RIGHT, {kLeftLine + 0.05f, 0, 10}, false},
    {"Place4SideLinePlus20cm", Place::SERVE_PLACE_4_RIGHT, {kLeftLine + 0.2f, 0, 10}, true},
    {"Place4ServiceLinePlus5cm",
     Place::SERVE_PLACE_4_RIGHT,
     {2.6f, 0, kOpponentServiceLine - 0.05f},
     false},
    {"Place4ServiceLinePlus20cm",
     Place::SERVE_PLACE_4_RIGHT,
     {2.6f, 0, kOpponentServiceLine - 0.2f},
     true},
    {"Place3Middle", Place::SERVE_PLACE_3_LEFT, {-1.5f, 0, 10}, false},
    {"Place3CentreLinePlus5cm", Place::SERVE_PLACE_3_LEFT, {kCentreLine + 0.05f, 0, 10}, false},
    {"Place3CentreLinePlus20cm", Place::SERVE_PLACE_3_LEFT, {kCentreLine + 0.2f, 0, 10}, true},
    {"Place3SideLinePlus20cm", Place::SERVE_PLACE_3_LEFT, {kRightLine - 0.2f, 0, 10}, true},
    {"Place3InTheOtherBox", Place::SERVE_PLACE_3_LEFT, {2.6f, 0, 10}, true},
    {"Place1Middle", Place::SERVE_PLACE_1_RIGHT, {-1.5f, 0, 17.5f}, false},
    {"Place1ServiceLinePlus5cm",
     Place::SERVE_PLACE_1_RIGHT,
     {-1.5f, 0, kPlayerServiceLine + 0.05f},
     false},
    {"Place1ServiceLinePlus20cm",
     Place::SERVE_PLACE_1_RIGHT,
     {-1.5f, 0, kPlayerServiceLine + 0.2f},
     true},
    {"Place1CentreLinePlus20cm", Place::SERVE_PLACE_1_RIGHT, {kCentreLine + 0.2f, 0, 17.5f}, true},
    {"Place2Middle", Place::SERVE_PLACE_2_LEFT, {2.6f, 0, 17.5f}, false},
    {"Place2SideLinePlus5cm", Place::SERVE_PLACE_2_LEFT, {kLeftLine + 0.05f, 0, 17.5f}, false},
    {"Place2SideLinePlus20cm", Place::SERVE_PLACE_2_LEFT, {kLeftLine + 0.2f, 0, 17.5f}, true},
    {"Place2CentreLinePlus20cm", Place::SERVE_PLACE_2_LEFT, {kCentreLine - 0.2f, 0, 17.5f}, true},
};

class ServiceBox : public ServeTest, public testing::WithParamInterface<BoxCase> {};

// Checks the verdict, the statistics and the serve state after the first bounce of a first serve.
// Place4CentreLinePlus5cm, for instance, lands 0.05 m across the centre line, within the 0.11 m
// tolerance, and counts as in; at 0.2 m it is a fault.
TEST_P(ServiceBox, TheFirstBounceOfAServeIsInOrAFault) {
    const BoxCase& c = GetParam();
    const bool byPlayer = playerServesFrom(c.place);
    serve(c.place, c.landing);
    clearSounds();
    ASSERT_TRUE(untilGroundContacts());

    const int sum = byPlayer ? GameInning::firstServeSum_player : GameInning::firstServeSum_AI;
    const int in =
        byPlayer ? GameInning::firstServeSuccess_player : GameInning::firstServeSuccess_AI;
    // A first fault stops the rally but does not decide the point, so this stays false even in the
    // rows where gameOver is expected to be true below.
    EXPECT_FALSE(pointOver());
    EXPECT_EQ(called(Call::FAULT), c.out);
    EXPECT_EQ(plays("HitOut"), c.out ? 1 : 0);
    EXPECT_EQ(GameRule::currentServeFailNum, c.out ? 1 : 0);
    EXPECT_EQ(GroundCollisionPlane001::isServeFail, c.out);
    EXPECT_EQ(GameControl::gameOver, c.out);
    // The serve is counted whether it is in or not; only the success count depends on the landing.
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(in, c.out ? 0 : 1);
    const float fastest = byPlayer ? GameInning::serveFastest_player : GameInning::serveFastest_AI;
    // 150 is the default speed that serve() records. A fault must leave the fastest speed at its
    // initial 0.
    EXPECT_EQ(fastest, c.out ? 0.f : 150.f);
    if (c.out) {
        // After a fault both serve states are cleared, whoever served; after a good serve the
        // server's own state moves on to NOT_FAIL.
        EXPECT_EQ(TennisState::serve_state, PlayerServe::SERVE_STATE_NULL);
        EXPECT_EQ(TennisState::AI_serve_state, AIServe::AI_SERVE_STATE_NULL);
    } else if (byPlayer) {
        EXPECT_EQ(TennisState::serve_state, PlayerServe::SERVE_STATE_NOT_FAIL);
    } else {
        EXPECT_EQ(TennisState::AI_serve_state, AIServe::AI_SERVE_STATE_NOT_FAIL);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ServiceBox, testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Faults and the restart ----

struct FaultCase {
    const char* name;
    Place place;
    // One entry for a single serve, two when the first is a fault: {true, false} is a fault
    // followed by a good second serve.
    std::vector<bool> servesOut;  // in the order served within one point
    // Stays 1 in the rows with two serves, because a second serve is not added to the percentage.
    int firstServes;              // counted for the first-serve percentage
    int firstServesIn;
    bool pointLost;  // the server loses the point on a double fault
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c) {
    return os << c.name;
}

const FaultCase kFaultCases[] = {
    {"PlayerFirstServeIn", Place::SERVE_PLACE_4_RIGHT, {false}, 1, 1, false},
    {"PlayerFaultThenGoodSecondServe", Place::SERVE_PLACE_3_LEFT, {true, false}, 1, 0, false},
    {"PlayerDoubleFault", Place::SERVE_PLACE_4_RIGHT, {true, true}, 1, 0, true},
    {"OpponentFirstServeIn", Place::SERVE_PLACE_1_RIGHT, {false}, 1, 1, false},
    {"OpponentFaultThenGoodSecondServe", Place::SERVE_PLACE_2_LEFT, {true, false}, 1, 0, false},
    {"OpponentDoubleFault", Place::SERVE_PLACE_1_RIGHT, {true, true}, 1, 0, true},
};

class ServeFaults : public ServeTest, public testing::WithParamInterface<FaultCase> {};

// Plays the serves of one point in order. After a fault it checks the call and the timing of the
// restart, and after the last serve the statistics and who lost the point.
TEST_P(ServeFaults, AreCountedAndRestartTheServeOneSecondLater) {
    const FaultCase& c = GetParam();
    const bool byPlayer = playerServesFrom(c.place);
    for (std::size_t i = 0; i < c.servesOut.size(); ++i) {
        const bool out = c.servesOut[i];
        const bool second = i == 1;
        // Makes the match ready for another serve within the same point. The fault count has to
        // survive this, or the second fault would be called as a first one.
        if (second) prepareServeAgain();
        // Cleared for each serve so that the exact comparison below sees this serve's calls alone.
        ui_->middleCalls.clear();
        if (out)
            serveOut(c.place);
        else
            serveIn(c.place);
        ASSERT_TRUE(untilGroundContacts());
        if (!out) {
            EXPECT_FALSE(pointOver());
            EXPECT_TRUE(calls().empty());
            continue;
        }
        EXPECT_EQ(calls(), std::vector<Call>{second ? Call::DOUBLE : Call::FAULT});
        // Set by a first fault, which leads to a second serve, and not by a double fault, which
        // ends the point.
        EXPECT_EQ(GroundCollisionPlane001::isServeFail, !second);
        // The rally stops at once; the rules get the serve back a second later, from the same
        // place.
        EXPECT_TRUE(GameControl::gameOver);
        EXPECT_FALSE(GroundCollisionPlane001::collisionEnbale);
        // 0.9 s and then 0.15 s bracket the one-second delay: nothing may change at 0.9 s, and by
        // 1.05 s the match has moved on.
        runFor(0.9);
        EXPECT_EQ(GameState::currentGameState, MatchState::GAME_RUNNING);
        runFor(0.15);
        // A first fault goes back to serving, while a double fault ends the point.
        EXPECT_EQ(GameState::currentGameState,
                  second ? MatchState::GAME_OVER : MatchState::GAME_BEGIN_SERVE);
        EXPECT_EQ(GameRule::serve_place, c.place);
    }
    const int sum = byPlayer ? GameInning::firstServeSum_player : GameInning::firstServeSum_AI;
    const int in =
        byPlayer ? GameInning::firstServeSuccess_player : GameInning::firstServeSuccess_AI;
    EXPECT_EQ(sum, c.firstServes);
    EXPECT_EQ(in, c.firstServesIn);
    if (c.pointLost) {
        EXPECT_EQ(GameRule::fail_Player, byPlayer ? Loser::PLAYER : Loser::AI_PLAYER);
    } else {
        // A good serve clears the fault count, including the fault before a good second serve.
        EXPECT_EQ(GameRule::currentServeFailNum, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ServeFaults, testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServeTest, APercentageOverAMatchCountsOnlyFirstServes) {
    // Five service points: in, fault and in, in, double fault, in.
    const std::vector<std::vector<bool>> points = {
        {false}, {true, false}, {false}, {true, true}, {false}};
    // Seven serves are thrown in five points. The first serve is in for points 1, 3 and 5, which
    // gives 3 of 5; the good second serve in point 2 adds to neither count.
    for (const auto& point : points) {
        for (bool out : point) {
            prepareServeAgain();
            if (out)
                serveOut(Place::SERVE_PLACE_4_RIGHT);
            else
                serveIn(Place::SERVE_PLACE_4_RIGHT);
            ASSERT_TRUE(untilGroundContacts());
            // Lets the one-second restart after a fault run out, so that it cannot fire during the
            // next serve.
            runFor(1.1);
        }
        // Starts a new point by hand. A count left by the double fault would otherwise carry over,
        // and the next first serve would not be treated as one.
        GameRule::currentServeFailNum = 0;
    }
    EXPECT_EQ(GameInning::firstServeSum_player, 5);
    EXPECT_EQ(GameInning::firstServeSuccess_player, 3);
}

TEST_F(ServeTest, TheFastestGoodServeIsKept) {
    struct Row {
        float speed;
        bool out;
        float fastest;
    };
    // The rows run in order on the same statistic: 150 sets it, 120 is slower and leaves it, 210
    // is a fault and does not count, and 180 raises it.
    for (const Row& row :
         {Row{150, false, 150}, Row{120, false, 150}, Row{210, true, 150}, Row{180, false, 180}}) {
        prepareServeAgain();
        // Makes the row a first serve, even after the fault in the third row.
        GameRule::currentServeFailNum = 0;
        if (row.out)
            serveOut(Place::SERVE_PLACE_1_RIGHT, row.speed);
        else
            serveIn(Place::SERVE_PLACE_1_RIGHT, row.speed);
        ASSERT_TRUE(untilGroundContacts());
        EXPECT_EQ(GameInning::serveFastest_AI, row.fastest) << row.speed;
        runFor(1.1);
    }
    // The opponent served throughout, so the player's figure must not have moved.
    EXPECT_EQ(GameInning::serveFastest_player, 0);
}

// ---- Aces ----

TEST_F(ServeTest, AServeThatBouncesTwiceInTheReceiversHalfIsAnAce) {
    // Runs once with the player serving and once with the opponent, to show that the ace goes to
    // the server in both directions.
    for (Place place : {Place::SERVE_PLACE_4_RIGHT, Place::SERVE_PLACE_2_LEFT}) {
        const bool byPlayer = playerServesFrom(place);
        prepareServeAgain();
        ui_->middleCalls.clear();
        serveIn(place);
        // The first contact is the good serve and the second comes with no return in between, so
        // the receiver loses the point.
        ASSERT_TRUE(untilGroundContacts(2));

        EXPECT_TRUE(pointOver());
        EXPECT_EQ(GameRule::fail_Player, byPlayer ? Loser::AI_PLAYER : Loser::PLAYER);
        EXPECT_EQ(calls(), std::vector<Call>{Call::ACE});
        runFor(1.5);
    }
    // The counts are read after both rounds; an ace credited to the wrong side would show as 2 and
    // 0 or in a similar mismatch.
    EXPECT_EQ(GameInning::aces_player, 1);
    EXPECT_EQ(GameInning::aces_AI, 1);
}

// ---- A toss that lands unstruck ----

TEST_F(ServeTest, ATossThatLandsUnstruckIsServedAgainWithoutAFault) {
    // Lets a tossed ball drop without a stroke, first for the player and then for the opponent.
    // The serve has to be repeated with no call, no fault and no entry in the statistics.
    for (bool byPlayer : {true, false}) {
        prepareServeAgain();
        ui_->middleCalls.clear();
        playerAnimation_->requests.clear();
        GroundCollisionPlane001::isServeFail = false;
        // Starting from 1 exposes both errors: a toss counted as a fault would raise it, and one
        // treated as a good serve would clear it.
        GameRule::currentServeFailNum = 1;  // the toss of a second serve
        const Place place = byPlayer ? Place::SERVE_PLACE_4_RIGHT : Place::SERVE_PLACE_1_RIGHT;
        GameRule::serve_place = place;
        if (byPlayer) {
            TennisState::SetCurrentState(Rally::TENNIS_STATE_PLAYER_IS_SERVING);
            // The throw pose is the state between toss and stroke, which tells the judge that the
            // landing ball was not served yet.
            TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_KEEPTHROWPOSE);
        } else {
            TennisState::SetCurrentState(Rally::TENNIS_STATE_AIPLAYER_IS_SERVING);
            TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_KEEPTHROWPOSE);
        }
        const glm::vec3 spot = serveSpot(place);
        // Starts 3 m up near the server with a slight upward speed and no sideways motion, so it
        // comes down beside the serving spot.
        launch({spot.x, 3, spot.z + 0.3f}, {0, 1, 0});
        clearSounds();
        ASSERT_TRUE(untilGroundContacts());

        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(plays("HitOut"), 0);
        EXPECT_EQ(GameRule::currentServeFailNum, 1);
        // The sum covers both servers and, in the second round, the first round as well.
        EXPECT_EQ(GameInning::firstServeSum_player + GameInning::firstServeSum_AI, 0);
        // The player's repeated serve skips the umpire call; the opponent's keeps it.
        EXPECT_EQ(GroundCollisionPlane001::isServeFail, byPlayer);
        // Only the player's figure has to be sent back from the throwing pose to idle here; the
        // opponent's toss requests nothing from the player's animation.
        EXPECT_EQ(playerAnimation_->requests.size(), byPlayer ? 1u : 0u);
        if (byPlayer) {
            EXPECT_EQ(playerAnimation_->requests.back().state,
                      PlayerAnimationControl::PlayerAnimationState::
                          PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE);
        }
        // The repeat follows the same one-second delay as a fault, again checked just before and
        // just after.
        runFor(0.9);
        EXPECT_EQ(GameState::currentGameState, MatchState::GAME_RUNNING);
        runFor(0.15);
        EXPECT_EQ(GameState::currentGameState, MatchState::GAME_BEGIN_SERVE);
    }
}

}  // namespace
}  // namespace judges_test
