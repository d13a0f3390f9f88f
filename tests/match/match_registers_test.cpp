/*
 * Checks the static registers that hold the rally state, the two serve phases, the ball's flight
 * pattern and the match state, each with a current and a previous value. The tests write through
 * the setters or the reset and then read the public static members directly. These members live as
 * long as the process and no fixture restores them, so each later test first writes the values it
 * relies on. The last two tests leave the registers alone and check the enumeration numbers and
 * the conversion from a stored integer.
 */
#include <gtest/gtest.h>

#include "match/enum_int.hpp"
#include "match/game_state.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_state.hpp"

namespace {

using Rally = TennisState::state;
using Serve = TennisState::playerServeState;
using AIServe = TennisState::AIplayerServeState;
using Fly = TennisScript::TennisFlyPattern;
using Match = GameState::gameState;

// This has to run before any setter is called in the process, because nothing puts the start
// values back. GoogleTest runs the tests of a suite in the order they are defined unless shuffling
// is turned on, so it stays first.
TEST(MatchRegistersTest, StartTheProcessWithNoRallyNoServeNoFlightAndNoMatchState) {
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(TennisState::serve_state, Serve::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::last_serve_state, Serve::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::AI_serve_state, AIServe::AI_SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::AI_last_serve_state, AIServe::AI_SERVE_STATE_NULL);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, Fly::HIT_NULL);
    EXPECT_EQ(TennisScript::lastTennisFlyPattern, Fly::HIT_NULL);
    EXPECT_EQ(GameState::lastGameState, Match::GAME_NULL);
}

// Each register is written twice. The first write gives it a known value, so the previous value
// checked after the second write does not depend on what an earlier test left behind.
TEST(MatchRegistersTest, EverySetterKeepsTheValueItReplaces) {
    TennisState::SetCurrentState(Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);
    TennisState::SetCurrentState(Rally::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_GO_TO_YOUR_POSITION);

    TennisState::SetPlayerServeState(Serve::SERVE_STATE_IDLE);
    TennisState::SetPlayerServeState(Serve::SERVE_STATE_KEEPTHROWPOSE);
    EXPECT_EQ(TennisState::serve_state, Serve::SERVE_STATE_KEEPTHROWPOSE);
    EXPECT_EQ(TennisState::last_serve_state, Serve::SERVE_STATE_IDLE);

    TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_FINISH_SERVE);
    TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_NOT_FAIL);
    EXPECT_EQ(TennisState::AI_serve_state, AIServe::AI_SERVE_STATE_NOT_FAIL);
    EXPECT_EQ(TennisState::AI_last_serve_state, AIServe::AI_SERVE_STATE_FINISH_SERVE);
    // The two serve phases are kept apart.
    EXPECT_EQ(TennisState::serve_state, Serve::SERVE_STATE_KEEPTHROWPOSE);

    TennisScript::SetCurrentHitMethod(Fly::HIT_TOPSPIN);
    TennisScript::SetCurrentHitMethod(Fly::HIT_BACKSPIN);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, Fly::HIT_BACKSPIN);
    EXPECT_EQ(TennisScript::lastTennisFlyPattern, Fly::HIT_TOPSPIN);

    GameState::SetGameState(Match::GAME_RUNNING);
    GameState::SetGameState(Match::GAME_PAUSE);
    EXPECT_EQ(GameState::currentGameState, Match::GAME_PAUSE);
    EXPECT_EQ(GameState::lastGameState, Match::GAME_RUNNING);
}

// The setter copies current to previous even when the value does not change. If it skipped equal
// values, the second call would do nothing and the previous state would still be the one from
// before the first call, for example PLAYER_HAS_NOT_SERVE left by the test above.
TEST(MatchRegistersTest, SettingTheSameValueTwiceLeavesItAsItsOwnPrevious) {
    TennisState::SetCurrentState(Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
    TennisState::SetCurrentState(Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
}

TEST(MatchRegistersTest, ResetForgetsThePreviousRallyStateButKeepsThePreviousServePhases) {
    TennisState::SetCurrentState(Rally::TENNIS_STATE_PLAYER_HAS_SERVE);
    TennisState::SetCurrentState(Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
    TennisState::SetPlayerServeState(Serve::SERVE_STATE_FINISH_SERVE);
    TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_KEEPTHROWPOSE);

    TennisState::resetTennisState();

    // A plain SetCurrentState call would have left IS_RUNNING_TO_ME as the previous rally state,
    // so the reset has to clear both rally registers. The serve phases behave as after an ordinary
    // set to NULL: the phase just replaced moves into the previous register.
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(TennisState::serve_state, Serve::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::last_serve_state, Serve::SERVE_STATE_FINISH_SERVE);
    EXPECT_EQ(TennisState::AI_serve_state, AIServe::AI_SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::AI_last_serve_state, AIServe::AI_SERVE_STATE_KEEPTHROWPOSE);

    // The point-over reset then sets the phases to NULL once more and enters GAME_OVER: the
    // previous phases become NULL and the previous rally state stays NULL.
    TennisState::SetPlayerServeState(Serve::SERVE_STATE_NULL);
    TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_NULL);
    // The reset left the current rally state at NULL, and that is the value this call moves into
    // the previous register.
    TennisState::SetCurrentState(Rally::TENNIS_STATE_GAME_OVER);
    EXPECT_EQ(TennisState::last_serve_state, Serve::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::AI_last_serve_state, AIServe::AI_SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GAME_OVER);
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
}

// Saved data and the score tables hold these numbers.
TEST(MatchRegistersTest, EnumerationsKeepTheirNumbers) {
    // Values at both ends of a range are pinned, so an enumerator inserted or removed before them
    // shows up here. HIT_FAQIU0 at 2 and HIT_FAQIU4 at 6, for example, would no longer both hold
    // if one were added between them.
    EXPECT_EQ(toInt(Rally::TENNIS_STATE_GO_TO_YOUR_POSITION), 0);
    EXPECT_EQ(toInt(Rally::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE), 10);
    EXPECT_EQ(toInt(Rally::TENNIS_STATE_GAME_OVER), 12);
    EXPECT_EQ(toInt(Serve::SERVE_STATE_NOT_FAIL), 4);
    EXPECT_EQ(toInt(Fly::HIT_FAQIU0), 2);
    EXPECT_EQ(toInt(Fly::HIT_FAQIU4), 6);
    EXPECT_EQ(toInt(Fly::HIT_ZHENGPAI), 10);
    EXPECT_EQ(toInt(TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW), 5);
    EXPECT_EQ(toInt(Match::GAME_OVER), 6);
    EXPECT_EQ(toInt(Match::GAME_NULL), 9);
}

TEST(MatchRegistersTest, AStoredNumberOutsideAnEnumerationGivesTheFallback) {
    struct Case {
        int stored;
        Fly expected;
    };
    // The second argument of enumFromInt is the last accepted enumerator and the third is the
    // fallback. HIT_NULL is 11, so 0 to 11 convert and -1, 12 and 1000 fall back. The fallback
    // differs from HIT_NULL so that the accepted upper bound cannot be mistaken for a rejected
    // number.
    const Case cases[] = {
        {0, Fly::HIT_SERVE_ZHENGPAI}, {8, Fly::HIT_TOPSPIN},   {11, Fly::HIT_NULL},
        {12, Fly::HIT_ZHENGPAI},      {-1, Fly::HIT_ZHENGPAI}, {1000, Fly::HIT_ZHENGPAI},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enumFromInt(c.stored, Fly::HIT_NULL, Fly::HIT_ZHENGPAI), c.expected) << c.stored;
}

}  // namespace
