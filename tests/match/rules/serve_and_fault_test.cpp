#include <glm/vec3.hpp>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

struct FaultCase {
    const char* name;
    Side server;
    int faults;
    MatchState state;
    Side pointTo;  // for a double fault, who gets the point
};

class FaultRestartTest : public RulesTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultRestartTest, RepeatsTheFirstServeAndGivesADoubleFaultAway) {
    const FaultCase& c = GetParam();
    startMatch(Mode::QUICK_PLAYER, {.firstServer = c.server, .quickLength = 5});
    points("PA");
    const Place placeBefore = GameRule::serve_place;
    GameRule::fail_Player = c.server == Side::Player ? Loser::AI_PLAYER : Loser::PLAYER;
    GameRule::currentServeFailNum = c.faults;
    GameRule::ServeFailRestartServe();
    EXPECT_EQ(GameState::currentGameState, c.state);
    EXPECT_EQ(GameRule::serve_place, placeBefore);
    if (c.state == MatchState::GAME_BEGIN_SERVE) {
        // Nothing is decided: the loser register is left as the judge had it.
        EXPECT_EQ(GameRule::fail_Player,
                  c.server == Side::Player ? Loser::AI_PLAYER : Loser::PLAYER);
        EXPECT_EQ(GameRule::currentServeFailNum, c.faults);
        return;
    }
    // The match state machine then counts the point.
    GameRule::CountPlayerAndAIplayerScores();
    GameRule::SetServePlace();
    EXPECT_EQ(GameInning::player_scores, c.pointTo == Side::Player ? 2 : 1);
    EXPECT_EQ(GameInning::AI_player_scores, c.pointTo == Side::Opponent ? 2 : 1);
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
    EXPECT_EQ(GameRule::serve_player, serverOf(c.server));
    // The game's third point is served from the left.
    EXPECT_EQ(placeBefore, rightPlaceOf(c.server));
    EXPECT_EQ(GameRule::serve_place, leftPlaceOf(c.server));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultRestartTest,
    ::testing::Values(
        FaultCase{"PlayersFault", Side::Player, 1, MatchState::GAME_BEGIN_SERVE, Side::Player},
        FaultCase{"FallenToss", Side::Opponent, 0, MatchState::GAME_BEGIN_SERVE, Side::Player},
        FaultCase{"PlayersDoubleFault", Side::Player, 2, MatchState::GAME_OVER, Side::Opponent},
        FaultCase{"OpponentsDoubleFault", Side::Opponent, 2, MatchState::GAME_OVER, Side::Player}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, TheServeIsAimedAtTheMiddleOfTheDiagonalServiceLine) {
    struct Case {
        Place place;
        glm::vec3 aim;
    };
    // Half way between the centre line (x 0.5705421) and a singles line (x 4.730587 or
    // -3.58779), on the receiver's service line.
    for (const Case& c : {Case{Place::SERVE_PLACE_4_RIGHT, {2.6505646f, 0, 7.443431f}},
                          Case{Place::SERVE_PLACE_3_LEFT, {-1.508624f, 0, 7.443431f}},
                          Case{Place::SERVE_PLACE_1_RIGHT, {-1.508624f, 0, 20.14277f}},
                          Case{Place::SERVE_PLACE_2_LEFT, {2.6505646f, 0, 20.14277f}},
                          Case{static_cast<Place>(7), {0, 0, 0}}}) {
        GameRule::serve_place = c.place;
        const glm::vec3 aim = GameRule::GetDestinationPoint();
        EXPECT_NEAR(aim.x, c.aim.x, 1e-5) << int(c.place);
        EXPECT_EQ(aim.y, 0) << int(c.place);
        EXPECT_NEAR(aim.z, c.aim.z, 1e-5) << int(c.place);
    }
}

TEST_F(RulesTest, SaveGameModeKeepsTheModeItReplaces) {
    GameRule::SaveGameMode(Mode::GRAND_SLIM);
    GameRule::SaveGameMode(Mode::TRANNING);
    EXPECT_EQ(GameRule::currentGameMode, Mode::TRANNING);
    EXPECT_EQ(GameRule::lastGameMode, Mode::GRAND_SLIM);
    // The tutorial's end goes back to the mode chosen before it.
    GameRule::SaveGameMode(GameRule::lastGameMode);
    EXPECT_EQ(GameRule::currentGameMode, Mode::GRAND_SLIM);
    EXPECT_EQ(GameRule::lastGameMode, Mode::TRANNING);
}

}  // namespace
}  // namespace rules_test
