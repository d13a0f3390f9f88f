/*
 * Plays strings of points through the shared fixture and checks what the rules make of them: point
 * and game counts, labels, serving side, the screen after a game, a stored counter and the sounds.
 * Nearly every test starts a match with startMatch, feeds it with point, points or game, and then
 * reads the static counters of GameInning, GameRule and GameOver_UI. The parameterized suites hold
 * one table row per situation, and the row's name becomes part of the test name.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/prefs.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

// The counts are those expected after the last point. A finished game sets both point counts back
// to 0, so such rows show the result in the game counts only.
struct GameCase {
    const char* name;
    const char* winners;  // 'P' the player, 'A' the opponent
    int playerPoints, opponentPoints;
    int playerGames, opponentGames;
};

// RulesTest already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class GameCountingTest : public RulesTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameCountingTest, CountsPointsDeuceAndAdvantageIntoGames) {
    const GameCase& c = GetParam();
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 5});
    points(c.winners);
    EXPECT_EQ(GameInning::player_scores, c.playerPoints);
    EXPECT_EQ(GameInning::AI_player_scores, c.opponentPoints);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, c.playerGames);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, c.opponentGames);
}

// Advantage is stored as 4 against 3, and losing it returns to 3-3, not 4-4. The long run goes
// 3-3, 4-3, 3-3, 3-4, 3-3, 4-3, 3-3, 4-3 and then the game, so the counts do not grow with the
// length of a deuce.
INSTANTIATE_TEST_SUITE_P(
    Games, GameCountingTest,
    ::testing::Values(GameCase{"LoveToThePlayer", "PPPP", 0, 0, 1, 0},
                      GameCase{"LoveToTheOpponent", "AAAA", 0, 0, 0, 1},
                      GameCase{"FortyThirtyGoesOn", "PPPAA", 3, 2, 0, 0},
                      GameCase{"FortyThirtyWins", "PPPAAP", 0, 0, 1, 0},
                      GameCase{"Deuce", "PPPAAA", 3, 3, 0, 0},
                      GameCase{"AdvantagePlayer", "PPPAAAP", 4, 3, 0, 0},
                      GameCase{"AdvantageLostBackToDeuce", "PPPAAAPA", 3, 3, 0, 0},
                      GameCase{"LongDeuceRunThenAdvantageWins", "PPPAAAPAAPPAPP", 0, 0, 1, 0},
                      GameCase{"OpponentFromAdvantage", "PPPAAAAA", 0, 0, 0, 1},
                      GameCase{"TwoGames", "PPPPAAAA", 0, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, ThePointLabelsNameTheCountsOfAGame) {
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 5});
    std::vector<std::string> calls;
    // The point counts serve directly as indexes into the label table, where index 4 is AD. The
    // sequence ends at 3-4, before the game is won, so the counts are never set back.
    for (char c : std::string_view("PPAPAAPAA")) {
        point(c == 'P' ? Side::Player : Side::Opponent);
        calls.push_back(std::string(GameInning::scroresString.at(GameInning::player_scores)) + "-" +
                        std::string(GameInning::scroresString.at(GameInning::AI_player_scores)));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"15-0", "30-0", "30-15", "40-15", "40-30", "40-40",
                                               "AD-40", "40-40", "40-AD"}));
}

TEST_F(RulesTest, EveryGameStartsFromTheDeuceSideAndTheServerAlternates) {
    startMatch(Mode::QUICK_PLAYER, {.firstServer = Side::Opponent, .quickLength = 5});
    // Both lists begin with the values before the first point, so index n holds the state after n
    // points. The three games last 5, 4 and 8 points, which puts the first serve of each following
    // game at indexes 5, 9 and 17.
    std::vector<Place> places{GameRule::serve_place};
    std::vector<Server> servers{GameRule::serve_player};
    for (const char* game : {"PPAPP", "AAAA", "PAPAPAPP"}) {
        for (const char* c = game; *c; ++c) {
            point(*c == 'P' ? Side::Player : Side::Opponent);
            places.push_back(GameRule::serve_place);
            servers.push_back(GameRule::serve_player);
        }
    }
    using enum Place;
    const std::vector<Place> expectedPlaces = {
        // The opponent serves the first game, right and left in turn.
        SERVE_PLACE_1_RIGHT, SERVE_PLACE_2_LEFT, SERVE_PLACE_1_RIGHT, SERVE_PLACE_2_LEFT,
        SERVE_PLACE_1_RIGHT, SERVE_PLACE_4_RIGHT,
        // The player's game, from his right.
        SERVE_PLACE_3_LEFT, SERVE_PLACE_4_RIGHT, SERVE_PLACE_3_LEFT, SERVE_PLACE_1_RIGHT,
        // The opponent again, through deuce and advantage.
        SERVE_PLACE_2_LEFT, SERVE_PLACE_1_RIGHT, SERVE_PLACE_2_LEFT, SERVE_PLACE_1_RIGHT,
        SERVE_PLACE_2_LEFT, SERVE_PLACE_1_RIGHT, SERVE_PLACE_2_LEFT, SERVE_PLACE_4_RIGHT};
    EXPECT_EQ(places, expectedPlaces);
    // Index 4 is the opponent's last serve of the first game, and 5, 9 and 17 are the points where
    // the serve passes over. The marker list below has four entries because startMatch also sets
    // the first server through ChangeServePlayer.
    EXPECT_EQ(servers[4], Server::AI_PLAYER);
    EXPECT_EQ(servers[5], Server::PLAYER);
    EXPECT_EQ(servers[9], Server::AI_PLAYER);
    EXPECT_EQ(servers[17], Server::PLAYER);
    // Each change of server moved the score display's serve marker to the new server.
    EXPECT_EQ(ui().serveMarkerRows, (std::vector<Server>{Server::AI_PLAYER, Server::PLAYER,
                                                         Server::AI_PLAYER, Server::PLAYER}));
}

TEST_F(RulesTest, CountsWithoutAScoreDisplay) {
    engine::GameObject::destroy(&ui_->gameObject());
    // The destroyed display is gone only after a frame has run, and the assertion confirms it
    // before any point is counted. From here on the test must not call ui(), which dereferences
    // the reference to it.
    frames(1);
    ASSERT_FALSE(Playing_UI::uiPlayingInstance);
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 5});
    // The player wins the first game 4-2 and the opponent the second 4-0, giving 4 and 6 points in
    // total. Two changes of server bring the serve back to the player.
    points(
        "PPPAA"
        "P"
        "AAAA");
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 1);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 1);
    EXPECT_EQ(GameInning::TotalPointWon_player, 4);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 6);
    EXPECT_EQ(GameRule::serve_player, Server::PLAYER);
}

TEST_F(RulesTest, TheScreenAfterAGameIsTheBetweenGamesOne) {
    // A tour match with the default short sets starts at 4-4 in games, so the single game won here
    // is recorded as 5-4 in the first set.
    startMatch(Mode::WT_1000);
    points("PPP");
    EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::NULL_);
    point(Side::Player);
    EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::SINGLE_GAME_OVER);
    EXPECT_EQ(GameState::currentGameState, MatchState::GAME_NULL);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 5);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], 4);
}

// The stored number runs through a cycle of three: the third game brings it back to 0 and the
// fourth to 1. The read default of -1 would show that nothing had been written.
TEST_F(RulesTest, TheAfterMatchCounterAdvancesAtEveryWonGame) {
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 5});
    std::vector<int> stored;
    for (Side winner : {Side::Player, Side::Opponent, Side::Player, Side::Opponent}) {
        points("P");  // a point that ends no game changes nothing
        game(winner);
        stored.push_back(engine::PlayerPrefs::getInt("SUM_PLAYING_GAME_NUMBER_NAME", -1));
    }
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 0, 1}));
}

// The sound requested after each point: applause for the player's points, nothing for the
// opponent's, and a lost game heard as lost whatever the previous match gave.
struct SoundCase {
    const char* name;
    // The type is the one used for the loser of a point, but here the value names the side that
    // won the previous match.
    Loser previousMatchWinner;
    const char* before;  // points played first
    Side winner;
    std::vector<std::string> sounds;
};

class PointSoundTest : public RulesTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(PointSoundTest, FollowsThePointAndTheGame) {
    const SoundCase& c = GetParam();
    // startMatch does not touch lastWinner, so the value set here is still in place when the
    // points are counted.
    GameRule::lastWinner = c.previousMatchWinner;
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 5});
    // The sounds of these points are dropped, because point clears the device log before it
    // counts. The comparison below therefore sees the last point alone, and an extra sound would
    // fail it.
    points(c.before);
    EXPECT_EQ(point(c.winner), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, PointSoundTest,
    ::testing::Values(
        SoundCase{"PlayerPoint", Loser::PLAYER, "", Side::Player, {"Clamp"}},
        SoundCase{"OpponentPoint", Loser::PLAYER, "", Side::Opponent, {}},
        SoundCase{"PlayerGame", Loser::PLAYER, "PPP", Side::Player, {"Clamp"}},
        SoundCase{"PlayerGameAfterALostMatch", Loser::AI_PLAYER, "PPP", Side::Player, {"Clamp"}},
        SoundCase{"OpponentGame", Loser::PLAYER, "AAA", Side::Opponent, {"LoseGame_1"}},
        SoundCase{
            "OpponentGameFromAdvantage", Loser::PLAYER, "PPPAAAA", Side::Opponent, {"LoseGame_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
