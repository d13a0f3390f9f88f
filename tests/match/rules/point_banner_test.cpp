/*
 * Puts the score registers into a chosen state, plays one point and checks two results: the banner
 * requested from the score display and the break-point statistics. The banner depends on the score
 * after the point, since it announces what the next point can bring. The statistics depend on the
 * score before it, since they count the chance that was just played. Both suites write the
 * registers after startMatch, which sets the game counts and the tie-break flag itself.
 */
#include <optional>
#include <string>

#include "rules_fixture.hpp"

namespace rules_test {
namespace {

// The state just before a point, and the banner the score display is asked for after it.
struct BannerCase {
    const char* name;
    int p, a;          // points before the point
    int P, A;          // games
    int pSets, aSets;  // sets won
    WinMode sets;
    Side server;
    bool tieBreak;
    Side winner;
    // No value means that the display must not be asked for a banner at all.
    std::optional<Banner> expected;
};

class PointBannerTest : public RulesTest, public ::testing::WithParamInterface<BannerCase> {};

// In the BreakPoint row the score is 2-2 with the player serving; the opponent's point makes it
// 2-3, so one more wins him the game against the serve. Starting from 1-2 it becomes 1-3, which
// gives two such points.
TEST_P(PointBannerTest, NamesTheChanceThatTheNextPointGives) {
    const BannerCase& c = GetParam();
    startMatch(Mode::WT_1000, {.firstServer = c.server, .sets = c.sets});
    GameInning::player_scores = c.p;
    GameInning::AI_player_scores = c.a;
    // startMatch has put both game counts at 4 for a tour match with short sets, so these
    // assignments have to follow it.
    GameInning::PlayerWinSmallInningNum = c.P;
    GameInning::AIPlayerWinSmallInningNum = c.A;
    GameInning::PlayerWinBigInningNum = c.pSets;
    GameInning::AIPlayerWinBigInningNum = c.aSets;
    GameRule::isSetDetermineVictory = c.tieBreak;
    point(c.winner);
    if (c.expected) {
        // Comparing the whole list also fails when the right banner is requested twice or together
        // with another one.
        EXPECT_EQ(ui().breakPointCalls, std::vector<Banner>{*c.expected});
    } else {
        EXPECT_TRUE(ui().breakPointCalls.empty());
    }
}

// The set format decides between a set point and a match point. With the opponent one set up at
// 5-4 in games, the next game ends a best of three but not a best of five.
constexpr auto Bo3 = WinMode::THREE_TWO_WIN;
constexpr auto Bo5 = WinMode::FIVE_THREE_WIN;
constexpr auto Me = Side::Player;
constexpr auto Opp = Side::Opponent;

// The number in a banner is the leader's margin in points, and a margin of three, as in FortyLove,
// gives none. Deuce and advantage give none either, and neither does 7-6 in a tie-break. In a
// tie-break the threshold moves from 3 points to 6: 5-5 becomes 5-6 for one set point, and 4-5
// becomes 4-6 for two.
INSTANTIATE_TEST_SUITE_P(
    Banners, PointBannerTest,
    ::testing::Values(
        // 30-40 on the player's serve.
        BannerCase{"BreakPoint", 2, 2, 2, 3, 0, 0, Bo3, Me, false, Opp, Banner::ONE_BREAK_POINT},
        BannerCase{"TwoBreakPoints", 1, 2, 2, 3, 0, 0, Bo3, Me, false, Opp,
                   Banner::TWO_BREAK_POINT},
        BannerCase{"SetPoint", 2, 2, 4, 5, 0, 0, Bo3, Me, false, Opp, Banner::ONE_SET_POINT},
        BannerCase{"MatchPoint", 2, 2, 4, 5, 0, 1, Bo3, Me, false, Opp, Banner::ONE_MATCH_POINT},
        BannerCase{"OneSetIsNotAMatchPointInBestOfFive", 2, 2, 4, 5, 0, 1, Bo5, Me, false, Opp,
                   Banner::ONE_SET_POINT},
        BannerCase{"TwoMatchPointsInBestOfFive", 1, 2, 4, 5, 2, 2, Bo5, Me, false, Opp,
                   Banner::TWO_MATCH_POINT},
        // A game point of the server is no break point.
        BannerCase{"ServersGamePoint", 2, 2, 2, 3, 0, 0, Bo3, Opp, false, Opp, std::nullopt},
        // ... but a set point whoever serves.
        BannerCase{"SetPointOnOwnServe", 2, 2, 4, 5, 0, 0, Bo3, Opp, false, Opp,
                   Banner::ONE_SET_POINT},
        BannerCase{"PlayersBreakPoint", 2, 2, 3, 2, 0, 0, Bo3, Opp, false, Me,
                   Banner::ONE_BREAK_POINT},
        BannerCase{"PlayersTwoSetPoints", 2, 1, 5, 4, 0, 0, Bo3, Me, false, Me,
                   Banner::TWO_SET_POINT},
        BannerCase{"PlayersMatchPoint", 2, 2, 5, 4, 1, 1, Bo3, Opp, false, Me,
                   Banner::ONE_MATCH_POINT},
        // Games other than 5-4 give no set point banner.
        BannerCase{"SixFiveIsNoSetPointBanner", 2, 2, 5, 6, 0, 0, Bo3, Opp, false, Opp,
                   std::nullopt},
        BannerCase{"FortyLove", 0, 2, 2, 3, 0, 0, Bo3, Me, false, Opp, std::nullopt},
        BannerCase{"Deuce", 2, 3, 2, 3, 0, 0, Bo3, Me, false, Me, std::nullopt},
        BannerCase{"Advantage", 3, 3, 2, 3, 0, 0, Bo3, Me, false, Opp, std::nullopt},
        // Tie-break points are set points, whoever serves.
        BannerCase{"TieBreakSetPoint", 5, 5, 6, 6, 0, 0, Bo3, Opp, true, Opp,
                   Banner::ONE_SET_POINT},
        BannerCase{"TieBreakTwoSetPoints", 4, 5, 6, 6, 0, 0, Bo3, Me, true, Opp,
                   Banner::TWO_SET_POINT},
        BannerCase{"TieBreakMatchPoint", 5, 5, 6, 6, 1, 0, Bo3, Opp, true, Me,
                   Banner::ONE_MATCH_POINT},
        BannerCase{"TieBreakSevenSix", 6, 6, 6, 6, 0, 0, Bo3, Me, true, Me, std::nullopt},
        BannerCase{"TieBreakDeuceScoresAreNoGamePoints", 3, 2, 6, 6, 0, 0, Bo3, Me, true, Opp,
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Break-point statistics: one break point per point at which the receiver can take the game,
// converted when the receiver wins it; the server's game points count nothing.
struct BreakCase {
    const char* name;
    int p, a;
    Side server;
    bool tieBreak;
    Side winner;
    // Chances had and chances converted, first for the player and then for the opponent. They are
    // compared with absolute values because the fixture sets all four counters to 0 before each
    // test.
    int playerHad, playerWon, opponentHad, opponentWon;
};

class BreakPointStatisticsTest : public RulesTest,
                                 public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakPointStatisticsTest, CountsOnlyTheReceiversChances) {
    const BreakCase& c = GetParam();
    startMatch(Mode::WT_1000, {.firstServer = c.server});
    GameInning::player_scores = c.p;
    GameInning::AI_player_scores = c.a;
    // Six games all suits the tie-break rows, and the ordinary rows share it. The flag on the next
    // line, not the game count, decides whether 3 points or 6 are needed for a chance.
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 6;
    GameRule::isSetDetermineVictory = c.tieBreak;
    point(c.winner);
    EXPECT_EQ(GameInning::BreakPointsSum_player, c.playerHad);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, c.playerWon);
    EXPECT_EQ(GameInning::BreakPointsSum_AI, c.opponentHad);
    EXPECT_EQ(GameInning::BreakPointsSuccess_AI, c.opponentWon);
}

// LoveForty counts one chance, not three, because only the point being played matters. In the
// Deuce row the opponent reaches advantage with this point, but that chance would count only with
// the next one. The tie-break rows follow the same rule: at 6-5 with the opponent serving, the
// player has a chance and loses it when the score becomes 6-6.
INSTANTIATE_TEST_SUITE_P(
    BreakPoints, BreakPointStatisticsTest,
    ::testing::Values(BreakCase{"FifteenFortyConverted", 1, 3, Me, false, Opp, 0, 0, 1, 1},
                      BreakCase{"FifteenFortySaved", 1, 3, Me, false, Me, 0, 0, 1, 0},
                      BreakCase{"LoveForty", 0, 3, Me, false, Me, 0, 0, 1, 0},
                      BreakCase{"AdvantageReceiver", 3, 4, Me, false, Opp, 0, 0, 1, 1},
                      BreakCase{"ServersFortyFifteen", 1, 3, Opp, false, Opp, 0, 0, 0, 0},
                      BreakCase{"ServersAdvantage", 3, 4, Opp, false, Me, 0, 0, 0, 0},
                      BreakCase{"Deuce", 3, 3, Me, false, Opp, 0, 0, 0, 0},
                      BreakCase{"PlayerReceivingThirtyForty", 3, 2, Opp, false, Me, 1, 1, 0, 0},
                      BreakCase{"TieBreakReceiverAtSixFive", 6, 5, Opp, true, Opp, 1, 0, 0, 0},
                      BreakCase{"TieBreakReceiverAtSevenSix", 6, 7, Me, true, Opp, 0, 0, 1, 1},
                      BreakCase{"TieBreakServersSetPoint", 6, 4, Me, true, Me, 0, 0, 0, 0},
                      BreakCase{"TieBreakFiveFive", 5, 5, Me, true, Opp, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
