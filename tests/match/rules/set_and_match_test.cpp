/*
 * Plays points, games and sets into the static rule registers and checks who takes a set, how a
 * tie-break runs and when a match ends. A test starts a match, may overwrite the game counters to
 * reach a late score at once, and lets the fixture's helpers play on from there. The registers are
 * shared state, so the overwrites come after startMatch, and a test that starts several matches in
 * one body resets them before each.
 */
#include <optional>
#include <string>
#include <vector>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

// One game won from the given games of a tour set.
struct SetCase {
    const char* name;
    // Games held before the game under test, while the case names give the score after it:
    // FiveFourGoesOn starts at 4-4 and the player's game makes it 5-4.
    int P, A;
    bool tieBreakOption;
    Side gameWinner;
    bool setWon;
    bool tieBreakStarts;
};

class SetJudgeTest : public RulesTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetJudgeTest, DecidesTheSetAfterAGame) {
    const SetCase& c = GetParam();
    startMatch(Mode::WT_1000, {.tieBreak = c.tieBreakOption});
    GameInning::PlayerWinSmallInningNum = c.P;
    GameInning::AIPlayerWinSmallInningNum = c.A;
    game(c.gameWinner);
    const int setsOfWinner = c.gameWinner == Side::Player ? GameInning::PlayerWinBigInningNum
                                                          : GameInning::AIPlayerWinBigInningNum;
    EXPECT_EQ(setsOfWinner, c.setWon ? 1 : 0);
    EXPECT_EQ(GameInning::currentSetsNumber, c.setWon ? 1 : 0);
    EXPECT_EQ(GameRule::isSetDetermineVictory, c.tieBreakStarts);
    if (c.setWon) {
        // The next set starts at 4-4 with short sets.
        EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
        EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 4);
    }
}

// The two cases from 5-5 turn on the option: with the tie-break, 6-5 is not enough and the set
// goes on to 7-5 or 6-6; without it, the sixth game wins at once.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetJudgeTest,
    ::testing::Values(
        SetCase{"FiveFourGoesOn", 4, 4, true, Side::Player, false, false},
        SetCase{"SixFourWins", 5, 4, true, Side::Player, true, false},
        SetCase{"SixFiveGoesOnWithTheTieBreak", 5, 5, true, Side::Player, false, false},
        SetCase{"SixFiveWinsWithoutTheTieBreak", 5, 5, false, Side::Opponent, true, false},
        SetCase{"SevenFiveWins", 6, 5, true, Side::Player, true, false},
        SetCase{"SixSixStartsTheTieBreak", 6, 5, true, Side::Opponent, false, true},
        SetCase{"OpponentSixTwo", 2, 5, true, Side::Opponent, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, SetsStartAtFourAllOnlyInToursWithShortSets) {
    struct Case {
        Mode mode;
        bool shortSets;
        int startGames;
    };
    // Quick play is given short sets too, yet its counters return to 0-0.
    for (const Case& c : {Case{Mode::WT_1000, true, 4}, Case{Mode::GRAND_SLIM, false, 0},
                          Case{Mode::QUICK_PLAYER, true, 0}}) {
        resetRegisters();
        startMatch(c.mode, {.shortSets = c.shortSets, .quickLength = 5});
        // From 5-0 one more game makes 6-0, which closes a tour set, so the counters read
        // afterwards are the opening score of the next one.
        GameInning::PlayerWinSmallInningNum = 5;
        GameInning::AIPlayerWinSmallInningNum = 0;
        game(Side::Player);
        EXPECT_EQ(GameInning::PlayerWinSmallInningNum, c.startGames) << int(c.mode);
        EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, c.startGames) << int(c.mode);
    }
}

// The tie-break from 6-6: the server of the game after 6-5 serves the first point from the
// right, then each side two points, left then right; 7-7 folds back to 6-6 without breaking the
// order; the side that received first opens the next set.
struct TieBreakCase {
    const char* name;
    Side firstServer;  // of the tie-break
    const char* winners;
    int playerGames, opponentGames;
};

class TieBreakTest : public RulesTest, public ::testing::WithParamInterface<TieBreakCase> {};

TEST_P(TieBreakTest, RotatesTheServeAndHandsTheNextSetToTheFirstReceiver) {
    const TieBreakCase& c = GetParam();
    // The tie-break's first server is the one who receives the game that makes it 6-6.
    startMatch(Mode::WT_1000, {.firstServer = other(c.firstServer)});
    // The tie-break's first server leads 6-5, and the other side, serving, wins the game that
    // makes it 6-6.
    GameInning::PlayerWinSmallInningNum = c.firstServer == Side::Player ? 6 : 5;
    GameInning::AIPlayerWinSmallInningNum = c.firstServer == Side::Player ? 5 : 6;
    game(c.firstServer == Side::Player ? Side::Opponent : Side::Player);
    ASSERT_TRUE(GameRule::isSetDetermineVictory);
    ASSERT_EQ(GameRule::serve_player, serverOf(c.firstServer));
    ASSERT_EQ(GameRule::serve_place, rightPlaceOf(c.firstServer));

    const Side F = c.firstServer;
    const Side O = other(F);
    const std::string s = c.winners;
    for (std::size_t k = 0; k < s.size(); ++k) {
        // The point that ends the tie-break also hands the serve on to the next set, so the
        // rotation does not apply after it.
        const bool last = k + 1 == s.size();
        point(s[k] == 'P' ? Side::Player : Side::Opponent);
        if (last) break;
        // Point k + 1: F serves points 0, 3, 4, 7, 8, ...; from the right on even points
        // after the first, from the left on odd ones.
        const std::size_t next = k + 1;
        // Counted from the points played, not from the score, because a fold lowers the score.
        // After 7-7 the score reads 6-6 as it did after 12 points, where (12 + 1) / 2 = 6 is even
        // and gives F; but 14 points were played, and (14 + 1) / 2 = 7 is odd, so O serves.
        const Side server = ((next + 1) / 2) % 2 == 0 ? F : O;
        const Place place = next % 2 == 0 ? rightPlaceOf(server) : leftPlaceOf(server);
        ASSERT_EQ(GameRule::serve_player, serverOf(server)) << "point " << next;
        ASSERT_EQ(GameRule::serve_place, place) << "point " << next;
        ASSERT_LE(GameInning::player_scores, 7);
        ASSERT_LE(GameInning::AI_player_scores, 7);
    }
    EXPECT_FALSE(GameRule::isSetDetermineVictory);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], c.playerGames);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], c.opponentGames);
    EXPECT_EQ(GameInning::currentSetsNumber, 1);
    EXPECT_EQ(GameRule::serve_player, serverOf(O));
    EXPECT_EQ(GameRule::serve_place, rightPlaceOf(O));
    // The next set's first game is an ordinary one.
    point(Side::Player);
    // The opening server stays and moves to the left; were the tie-break rotation still running,
    // the other side would be serving now.
    EXPECT_EQ(GameRule::serve_place, leftPlaceOf(O));
}

// OpponentAfterThreeFolds is 6-6 after 12 points, folds after points 14, 16 and 18, and ends on
// two more for the opponent. The set is recorded as 7-6 in games however long the tie-break was.
INSTANTIATE_TEST_SUITE_P(
    TieBreaks, TieBreakTest,
    ::testing::Values(
        TieBreakCase{"SevenLove", Side::Player, "PPPPPPP", 7, 6},
        TieBreakCase{"SevenOne", Side::Opponent, "AAAPAAAA", 6, 7},
        TieBreakCase{"SevenFive", Side::Player, "PAPAPAPAPAPP", 7, 6},
        TieBreakCase{"EightSixAfterSevenAll", Side::Opponent, "PAPAPAPAPAPAPAPP", 7, 6},
        TieBreakCase{"OpponentAfterThreeFolds", Side::Player, "PAPAPAPAPAPAPAPAPAAA", 6, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, TieBreakFoldsSevenAllBackToSixAll) {
    startMatch(Mode::WT_1000);
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 6;
    GameRule::isSetDetermineVictory = true;
    points("PAPAPAPAPAPA");
    points("P");
    EXPECT_EQ(GameInning::player_scores, 7);
    EXPECT_EQ(GameInning::AI_player_scores, 6);
    points("A");
    EXPECT_EQ(GameInning::player_scores, 6);
    EXPECT_EQ(GameInning::AI_player_scores, 6);
    // The 7-6 lead did not take the set: a won tie-break would have closed it and changed this
    // count.
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 6);
}

// A tie-break resumed from a save has no recorded first server, or one left over from another
// match saved in its own tie-break; the points played so far give it, so the next set still
// opens with the first receiver.
TEST_F(RulesTest, AResumedTieBreakStillHandsTheNextSetToTheFirstReceiver) {
    // The second value contradicts the score: with five points played and the player about to
    // serve, the opponent must have begun. Believing it would make the opponent the first receiver
    // and give it the next set's opening serve.
    for (const std::optional<Server> remembered : {std::optional<Server>{}, {Server::PLAYER}}) {
        resetRegisters();
        startMatch(Mode::WT_1000);
        GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 6;
        GameRule::isSetDetermineVictory = true;
        GameRule::tieBreakFirstServer = remembered;
        // 5-0 with the opponent first: points 0, 3 and 4 were its serves, 5 and 6 are the
        // player's, who then ends it on his own serve.
        GameInning::player_scores = 5;
        GameInning::AI_player_scores = 0;
        GameRule::ChangeServePlayer(Server::PLAYER);
        // Point 5 is odd, so it is served from the left; server and place have to agree with the
        // 5-0 score set above.
        GameRule::serve_place = Place::SERVE_PLACE_3_LEFT;
        points("PP");
        EXPECT_FALSE(GameRule::isSetDetermineVictory);
        EXPECT_EQ(GameRule::serve_player, Server::PLAYER) << remembered.has_value();
    }
}

struct MatchCase {
    const char* name;
    WinMode length;
    const char* setWinners;
    // Has the type of lastWinner, which it is compared with; despite the type's name it holds the
    // side that wins.
    Loser winner;
    // Games of each set in playing order. Sets not played stay 0, and a played one reads 6-4
    // because it opens at 4-4 and its winner takes two games.
    int playerSets[5], opponentSets[5];
};

class TourMatchTest : public RulesTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TourMatchTest, EndsWhenOneSideHasTheSetsNeeded) {
    const MatchCase& c = GetParam();
    startMatch(Mode::WT_1000, {.sets = c.length});
    GameRule::WT1000CurrentMatch = 1;
    const std::string s = c.setWinners;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Sets are played one at a time so that an early end is caught before the next one: APAPP
        // must still be open at 2-2 and end with the fifth set.
        ASSERT_FALSE(matchIsOver()) << "after set " << i;
        sets(s.substr(i, 1));
    }
    EXPECT_TRUE(matchIsOver());
    EXPECT_EQ(GameRule::lastWinner, c.winner);
    EXPECT_FALSE(GameLogic::inputEnable);
    EXPECT_EQ(GameInning::currentSetsNumber, static_cast<int>(s.size()));
    // The running set counts are back at 0 once the match is decided, while the number of sets and
    // the games of each set keep the result.
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 0);
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GameInning::SetsStatistic_player[i], c.playerSets[i]) << i;
        EXPECT_EQ(GameInning::SetsStatistic_AI[i], c.opponentSets[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, TourMatchTest,
                         ::testing::Values(MatchCase{"BestOfThreeStraight",
                                                     WinMode::THREE_TWO_WIN,
                                                     "PP",
                                                     Loser::PLAYER,
                                                     {6, 6, 0, 0, 0},
                                                     {4, 4, 0, 0, 0}},
                                           MatchCase{"BestOfThreeInThree",
                                                     WinMode::THREE_TWO_WIN,
                                                     "PAA",
                                                     Loser::AI_PLAYER,
                                                     {6, 4, 4, 0, 0},
                                                     {4, 6, 6, 0, 0}},
                                           MatchCase{"BestOfFiveInFive",
                                                     WinMode::FIVE_THREE_WIN,
                                                     "APAPP",
                                                     Loser::PLAYER,
                                                     {4, 6, 4, 6, 6},
                                                     {6, 4, 6, 4, 4}},
                                           MatchCase{"BestOfFiveStraight",
                                                     WinMode::FIVE_THREE_WIN,
                                                     "AAA",
                                                     Loser::AI_PLAYER,
                                                     {4, 4, 4, 0, 0},
                                                     {6, 6, 6, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quick play is one set from 0-0, first to 1, 2 or 3 games, with no margin.
struct QuickCase {
    const char* name;
    int length;
    const char* gameWinners;
    Loser winner;
    std::vector<std::string> lastSounds;
};

class QuickPlayTest : public RulesTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickPlayTest, EndsAtTheTargetGames) {
    const QuickCase& c = GetParam();
    // Starts as the wrong side, so the later check passes only if the match itself writes the
    // winner.
    GameRule::lastWinner = c.winner == Loser::PLAYER ? Loser::AI_PLAYER : Loser::PLAYER;
    startMatch(Mode::QUICK_PLAYER, {.quickLength = c.length});
    const std::string s = c.gameWinners;
    std::vector<std::string> sounds;
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_FALSE(matchIsOver()) << "after game " << i;
        sounds = game(s[i] == 'P' ? Side::Player : Side::Opponent);
        if (i + 1 < s.size()) {
            EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::SINGLE_GAME_OVER);
        }
    }
    EXPECT_TRUE(matchIsOver());
    EXPECT_EQ(GameRule::lastWinner, c.winner);
    EXPECT_EQ(sounds, c.lastSounds);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 0);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 0);
    EXPECT_EQ(GameInning::currentSetsNumber, 1);
}

// The target is (length + 1) / 2 games: length 5 gives 3, so PAPAP runs 1-0, 1-1, 2-1, 2-2 and
// ends at 3-2.
INSTANTIATE_TEST_SUITE_P(
    QuickPlay, QuickPlayTest,
    ::testing::Values(QuickCase{"OneGame", 1, "P", Loser::PLAYER, {"WinOneGame"}},
                      QuickCase{"OneGameLost", 1, "A", Loser::AI_PLAYER, {"LoseGame_1"}},
                      QuickCase{"ThreeIsFirstToTwo", 3, "APP", Loser::PLAYER, {"WinOneGame"}},
                      QuickCase{"FiveIsFirstToThree", 5, "PAPAP", Loser::PLAYER, {"WinOneGame"}},
                      QuickCase{"FiveLostThreeOne", 5, "AAPA", Loser::AI_PLAYER, {"LoseGame_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Length 2 has no target, so eight straight games, more than the targets of 1, 2 and 3, just keep
// counting up.
TEST_F(RulesTest, QuickPlayOfAnUnknownLengthNeverEnds) {
    startMatch(Mode::QUICK_PLAYER, {.quickLength = 2});
    for (int i = 0; i < 8; ++i)
        game(Side::Player);
    EXPECT_FALSE(matchIsOver());
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 8);
}

TEST_F(RulesTest, TheTutorialNeverDecidesASet) {
    startMatch(Mode::TRANNING);
    // A 7-0 lead would be enough for a tour set, but here the games add up and no set is counted.
    GameInning::PlayerWinSmallInningNum = 6;
    game(Side::Player);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 7);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 0);
    EXPECT_EQ(GameOver_UI::currentGameOverMode, OverMode::SINGLE_GAME_OVER);
}

}  // namespace
}  // namespace rules_test
