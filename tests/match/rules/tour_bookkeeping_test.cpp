/*
 * Plays tour matches to their end and checks what is booked afterwards: ranking points for the
 * whole draw, the next stage, the pass, title and lock marks, and the end-of-tour flag. A test
 * picks a tour and stage, fills the draw with the player in row 0, and plays the match or calls
 * the settling step directly. Stage and points are static and carry over, so a tour is played
 * round by round on what the last round left.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/store/prefs.hpp"
#include "rules_fixture.hpp"

namespace rules_test {
namespace {

constexpr int kMe = 5;

struct FlushCounter : engine::PrefsListener {
    void onWrite(std::string_view) override {}
    void onFlush() override { ++flushes; }
    int flushes = 0;
};

// A tour under way: the player is character kMe, the draw is set by the test.
class TourTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        engine::PlayerPrefs::setInt("choose_which_player", kMe);
        engine::PlayerPrefs::setListener(&flushCounter_);
    }
    void TearDown() override {
        // The counter is a member of this fixture, so the store has to let go of it before the
        // fixture is destroyed.
        engine::PlayerPrefs::setListener(nullptr);
        RulesTest::TearDown();
    }

    void enterTour(int tour, Mode mode, int stage) {
        GameData::saveWorldTourMode(tour);
        startMatch(mode);
        (mode == Mode::WT_1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch) = stage;
    }

    static void draw(const std::vector<std::array<int, 2>>& rows) {
        // An unused row is {0, 0}. Clearing them all first keeps the longer draw of an earlier
        // round from showing through. The rows given must fit the table, as the copy does not
        // check bounds.
        for (auto& row : UI_TourInfo::playerVsAI)
            row = {0, 0};
        std::copy(rows.begin(), rows.end(), UI_TourInfo::playerVsAI.begin());
    }

    static int points(int character) { return GameData::AICurrentScores[character]; }

    FlushCounter flushCounter_;
};

TEST_F(TourTest, AWonThousandTourAddsEveryRoundsPointsAndMarksThePassAndTheTitle) {
    // Tour 3 (Monte Carlo); every entrant got the first match's 90 points when the tour began.
    enterTour(3, Mode::WT_1000, 1);
    draw({{kMe, 20}, {1, 21}, {2, 22}, {3, 23}, {4, 24}, {6, 25}, {7, 26}, {8, 27}});
    for (const auto& row : UI_TourInfo::playerVsAI)
        if (row != std::array<int, 2>{0, 0}) {
            GameData::AICurrentScores[row[0]] = 90;
            GameData::AICurrentScores[row[1]] = 90;
        }
    GameData::AICurrentScores[0] = 50;  // not in the draw

    struct Round {
        std::vector<std::array<int, 2>> draw;  // the round's matches, winners in column 0
        int pointsAfter;                       // of the round's winners
        int stageAfter;
    };
    const std::vector<Round> rounds = {
        {{{kMe, 20}, {1, 21}, {2, 22}, {3, 23}, {4, 24}, {6, 25}, {7, 26}, {8, 27}}, 180, 2},
        {{{kMe, 1}, {2, 3}, {4, 6}, {7, 8}}, 360, 3},
        {{{kMe, 2}, {4, 7}}, 600, 4},
        {{{kMe, 4}}, 1000, 5},
    };
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const Round& round = rounds[r];
        const bool final = r + 1 == rounds.size();
        const bool semiFinal = r + 2 == rounds.size();
        draw(round.draw);
        startMatch(Mode::WT_1000);
        // Zeroed after startMatch, so the count covers just the flushes made while the match is
        // played.
        flushCounter_.flushes = 0;
        sets("PP");
        ASSERT_TRUE(matchIsOver()) << "round " << r;

        EXPECT_EQ(GameRule::WT1000CurrentMatch, round.stageAfter);
        for (const auto& match : round.draw) {
            EXPECT_EQ(points(match[0]), round.pointsAfter) << "round " << r << " " << match[0];
            EXPECT_LT(points(match[1]), round.pointsAfter) << "round " << r << " " << match[1];
        }
        // Winning the semi-final, round 2 here, passes the tour, while the title waits for the
        // final. In both arrays 1 means achieved and -1 not yet.
        EXPECT_EQ(GameData::readWorldTourHasPass()[3], r >= 2 ? 1 : -1) << "round " << r;
        EXPECT_EQ(GameData::readWorldTourWinChampion()[3], final ? 1 : -1) << "round " << r;
        EXPECT_EQ(flushCounter_.flushes > 0, semiFinal) << "round " << r;
        EXPECT_EQ(GameRule::shouldShowGameOver, final) << "round " << r;
        EXPECT_EQ(GameRule::lastWinner, Loser::PLAYER);
        EXPECT_EQ(GameRule::playerAfterMatchRanking, GameData::scoresRanking[kMe]);
    }
    EXPECT_EQ(points(kMe), GameRule::scoresWTChampionPlace);
    // Empty rows hold index 0, which is also a real character: an unchanged 50 shows that they
    // were not paid as entrants.
    EXPECT_EQ(points(0), 50);
    EXPECT_EQ(GameRule::playerAfterMatchRanking, 1);
    // The first pass opened the first locked tour, tour 2, and nothing else.
    EXPECT_EQ(GameData::readWorldTourLock()[2], -1);
    // Here 1 means locked and -1 open, so the good value is the opposite of that in the pass and
    // title arrays.
    EXPECT_EQ(GameData::readWorldTourLock()[4], 1);
    // The stored points are those of the ranking.
    EXPECT_EQ(engine::PlayerPrefs::getInt("player_sum_scores" + std::to_string(kMe), -1), 1000);
}

TEST_F(TourTest, TheSoundsOfAWonTourAreGameWonThenTourWon) {
    enterTour(0, Mode::WT_1000, 3);
    draw({{kMe, 1}, {2, 3}});
    sets("P");
    // The set opens at 4-4, so it takes two games, and the second one ends the match and returns
    // its sounds.
    game(Side::Player);
    EXPECT_EQ(game(Side::Player), std::vector<std::string>{"WinOneGame"});
    ASSERT_TRUE(matchIsOver());
    draw({{kMe, 2}});
    startMatch(Mode::WT_1000);
    sets("P");
    game(Side::Player);
    EXPECT_EQ(game(Side::Player), std::vector<std::string>{"WinGland"});
    EXPECT_TRUE(GameRule::shouldShowGameOver);
}

TEST_F(TourTest, ALostGrandSlamQuarterFinalSettlesTheRestOfTheDraw) {
    enterTour(2, Mode::GRAND_SLIM, 2);
    draw({{kMe, 20}, {9, 11}, {3, 12}, {14, 13}});
    for (int c : {kMe, 20, 9, 3, 14})
        GameData::AICurrentScores[c] = 300;
    // Shows that settling adds a difference instead of writing a total: 1300 held plus 1200 - 300
    // for the lost final gives 2200, not 1200.
    GameData::AICurrentScores[9] += 1000;  // from another tour
    GameData::AICurrentScores[11] = 150;

    sets("A");
    game(Side::Opponent);
    const auto sounds = game(Side::Opponent);
    ASSERT_TRUE(matchIsOver());
    EXPECT_EQ(sounds, std::vector<std::string>{"LoseGame_1"});
    EXPECT_EQ(GameRule::lastWinner, Loser::AI_PLAYER);
    EXPECT_TRUE(GameRule::shouldShowGameOver);
    EXPECT_EQ(GameRule::GSCurrentMatch, 2);
    // Sorted by strength, 3, 9, 14 and 20 take the title, the final and two semi-finals.
    EXPECT_EQ(points(3), 2000);
    EXPECT_EQ(points(9), 1000 + 1200);
    EXPECT_EQ(points(14), 600);
    EXPECT_EQ(points(20), 600);
    EXPECT_EQ(points(kMe), 300);
    EXPECT_EQ(points(11), 150);
    EXPECT_EQ(GameRule::playerAfterMatchRanking, GameData::scoresRanking[kMe]);
    // Character 9 with 2200 and 3 with 2000 lead, 14 and 20 follow with 600 each, and the player's
    // 300 comes fifth.
    EXPECT_EQ(GameRule::playerAfterMatchRanking, 5);
    EXPECT_EQ(engine::PlayerPrefs::getInt("player_sum_scores3", -1), 2000);
}

TEST_F(TourTest, AWonMatchAtAStageOutsideTheTourAddsNothing) {
    // The stages of a 1000 tour run from 1 to 4, so a win at 0 neither pays points nor moves the
    // stage on.
    enterTour(0, Mode::WT_1000, 0);
    draw({{kMe, 1}});
    sets("P");
    game(Side::Player);
    EXPECT_EQ(game(Side::Player), std::vector<std::string>{"WinOneGame"});
    EXPECT_EQ(GameRule::WT1000CurrentMatch, 0);
    EXPECT_EQ(points(kMe), 0);
    EXPECT_FALSE(GameRule::shouldShowGameOver);
}

// Settling the draw when the player is out at a stage: the entries still in, the opponent in
// the player's place, get their final place's points less what they hold from the tour.
struct SettleCase {
    const char* name;
    Mode mode;
    int stage;
    std::vector<int> gains;  // by ascending character among the entries still in
};

class SettleDrawTest : public TourTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleDrawTest, GivesTheRestOfTheDrawItsFinalPlaces) {
    const SettleCase& c = GetParam();
    enterTour(0, c.mode, c.stage);
    // Row r holds character 31 - r in column 0 and the player in row 0, beaten by 31.
    std::vector<std::array<int, 2>> rows;
    // Row 1 is {30, 7} and row 15 is {16, 21}. Below row 0 the entry still in is the one in column
    // 0, and these run downwards, so the places come out right only if the entries are sorted
    // first.
    for (int r = 0; r < 16; ++r)
        rows.push_back({r == 0 ? kMe : 31 - r, r == 0 ? 31 : 6 + r});
    draw(rows);
    GameRule::CalculateLeftScores();
    const int n = static_cast<int>(c.gains.size());
    for (int character = 0; character < 32; ++character) {
        // The n entries still in are the n highest characters. For n = 8 these are 24 to 31:
        // character 24 has position 0 and gains 910, while 23 has position -1 and gains nothing.
        const int position = character - (32 - n);
        const int expected = position >= 0 ? c.gains[position] : 0;
        EXPECT_EQ(points(character), expected) << "character " << character;
    }
    EXPECT_EQ(GameRule::playerAfterMatchRanking, GameData::scoresRanking[kMe]);
    EXPECT_GE(GameRule::playerAfterMatchRanking, 1);
}

// A 1000 tour's places are worth 1000, 600, 360 and 180, and 90 is held at the first match, hence
// 910, 510, twice 270 and four times 90. Outside a tour's stages and in quick play there is
// nothing to settle.
INSTANTIATE_TEST_SUITE_P(
    Settle, SettleDrawTest,
    ::testing::Values(
        SettleCase{"ThousandFirstMatch", Mode::WT_1000, 1, {910, 510, 270, 270, 90, 90, 90, 90}},
        SettleCase{"ThousandQuarterFinal", Mode::WT_1000, 2, {820, 420, 180, 180}},
        SettleCase{"ThousandSemiFinal", Mode::WT_1000, 3, {640, 240}},
        SettleCase{"ThousandFinal", Mode::WT_1000, 4, {400}},
        SettleCase{"ThousandTitleWon", Mode::WT_1000, 5, {}},
        SettleCase{"ThousandBeforeTheTour", Mode::WT_1000, 0, {}},
        SettleCase{"GrandSlamFirstMatch",
                   Mode::GRAND_SLIM,
                   0,
                   {1925, 1125, 525, 525, 225, 225, 225, 225, 75, 75, 75, 75, 75, 75, 75, 75}},
        SettleCase{"GrandSlamQuarterFinal", Mode::GRAND_SLIM, 2, {1700, 900, 300, 300}},
        SettleCase{"GrandSlamFinal", Mode::GRAND_SLIM, 4, {800}},
        SettleCase{"GrandSlamBeforeTheTour", Mode::GRAND_SLIM, -1, {}},
        SettleCase{"QuickPlay", Mode::QUICK_PLAYER, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortArrayTest, SortsOnlyTheFirstEntriesAsked) {
    struct Case {
        std::vector<int> in;
        int num;
        std::vector<int> out;
    };
    // Taken by value because the sort changes it. A count of zero or less sorts nothing, and one
    // past the end sorts everything.
    for (Case c : {Case{{3, 1, 2}, 3, {1, 2, 3}}, Case{{3, 1, 2}, 2, {1, 3, 2}},
                   Case{{3, 1, 2}, 0, {3, 1, 2}}, Case{{3, 1, 2}, -4, {3, 1, 2}},
                   Case{{3, 1, 2}, 9, {1, 2, 3}}, Case{{5, 5, 1, 5}, 4, {1, 5, 5, 5}}}) {
        const auto result = GameRule::sortArray(c.in, c.num);
        // Equal addresses show that the result refers to the caller's own elements, sorted in
        // place, and is not a copy.
        EXPECT_EQ(result.data(), c.in.data());
        EXPECT_EQ(c.in, c.out) << c.num;
    }
}

TEST(TourTablesTest, KindsCourtsAndColoursAgree) {
    for (int t = 0; t < GameRule::TOUR_COUNT; ++t) {
        EXPECT_EQ(GameRule::WorldTourNameSecondPart[t] == "Grand Slam", !GameRule::WorldTourMode[t])
            << t;
        const int court = GameRule::WorldTourGroud[t];
        EXPECT_TRUE(court >= 0 && court <= 3) << t;
        // Courts 0 and 3 need a ground colour; the other two must hold a negative value in that
        // table.
        const bool hard = court == 0 || court == 3;
        EXPECT_EQ(GameRule::WorldTourGroundColor[t] >= 0, hard) << t;
        EXPECT_GT(GameRule::WorldTourSumCoin[t], GameRule::WorldTourBuyIn[t]) << t;
    }
}

}  // namespace
}  // namespace rules_test
