/*
 * Checks the 14 tour slots that let an interrupted match be resumed. A save copies the live
 * registers of GameInning, GameRule and UI_TourInfo, plus the three match options, into keys that
 * end in the tour number. Coming back takes two steps in a fixed order: the stage restore brings
 * back draw, stage counter and options, then the match restore fills the score registers and
 * empties the slot. The slot state steers this: -1 is empty, 0 holds a stage without a match, 1
 * holds an interrupted match. Many values also have mirrors that serve as fallback when a key is
 * absent.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "data_fixture.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "screens/menu/ui_tour_info.hpp"

namespace data_test {
namespace {

using TourSlotTest = DataTest;
using Server = GameRule::servePlayer;

// A match in its third set, in a tie-break, with the opponent serving.
void playIntoATieBreak() {
    // Player and opponent get different points and statistics, so a save or restore that swapped
    // the two sides would show up in the checks.
    GameInning::player_scores = 5;
    GameInning::AI_player_scores = 3;
    GameInning::PlayerWinSmallInningNum = 6;
    GameInning::AIPlayerWinSmallInningNum = 6;
    GameInning::PlayerWinBigInningNum = 1;
    GameInning::AIPlayerWinBigInningNum = 1;
    // Sets count from 0, so 2 is the third set, and entry 2 of both arrays below holds its games,
    // 6 to 6.
    GameInning::currentSetsNumber = 2;
    GameInning::SetsStatistic_player = {6, 3, 6, 0, 0};
    GameInning::SetsStatistic_AI = {4, 6, 6, 0, 0};
    GameInning::firstServeSum_player = 40;
    GameInning::firstServeSuccess_player = 27;
    GameInning::firstServeSum_AI = 38;
    GameInning::firstServeSuccess_AI = 30;
    GameInning::serveFastest_player = 187.5f;
    GameInning::serveFastest_AI = 175.25f;
    GameInning::aces_player = 4;
    GameInning::aces_AI = 2;
    GameInning::winners_player = 0;
    GameInning::winners_AI = 1;
    GameInning::BreakPointsSum_player = 6;
    GameInning::BreakPointsSuccess_player = 2;
    GameInning::BreakPointsSum_AI = 5;
    GameInning::BreakPointsSuccess_AI = 1;
    GameInning::TotalPointWon_player = 88;
    GameInning::TotalPointWon_AI = 80;
    GameRule::serve_player = Server::AI_PLAYER;
    GameRule::isSetDetermineVictory = true;
    // A tour uses one of these two stage counters. Their different values, 3 and 4, reveal which
    // one a slot stored.
    GameRule::WT1000CurrentMatch = 3;
    GameRule::GSCurrentMatch = 4;
    for (int r = 0; r < 16; ++r)
        UI_TourInfo::playerVsAI[r] = {r, 31 - r};
    // Row 0 is the player's own match, and its second entry is the opponent a slot saves, here 12.
    // The other rows follow the pattern of the loop, so row 1 is {1, 30}.
    UI_TourInfo::playerVsAI[0] = {7, 12};
    GameData::saveIsTieBreak(1);
    // These two options are stored as off, the opposite of their default, so a restore that
    // skipped them would be noticed.
    GameData::saveNumberOfGames(-1);
    GameData::saveNumberOfSets(-1);
}

// The live match registers as a fresh match scene finds them.
void clearTheLiveMatch() {
    GameInning::player_scores = GameInning::AI_player_scores = 0;
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 0;
    GameInning::PlayerWinBigInningNum = GameInning::AIPlayerWinBigInningNum = 0;
    GameInning::currentSetsNumber = 0;
    GameInning::SetsStatistic_player = {};
    GameInning::SetsStatistic_AI = {};
    GameInning::firstServeSum_player = GameInning::firstServeSuccess_player = 0;
    GameInning::firstServeSum_AI = GameInning::firstServeSuccess_AI = 0;
    GameInning::serveFastest_player = GameInning::serveFastest_AI = 0;
    GameInning::aces_player = GameInning::aces_AI = 0;
    GameInning::winners_player = GameInning::winners_AI = 0;
    GameInning::BreakPointsSum_player = GameInning::BreakPointsSuccess_player = 0;
    GameInning::BreakPointsSum_AI = GameInning::BreakPointsSuccess_AI = 0;
    GameInning::TotalPointWon_player = GameInning::TotalPointWon_AI = 0;
    GameRule::serve_player = GameRule::firstServePlayer = Server::PLAYER;
    GameRule::isSetDetermineVictory = false;
    GameRule::WT1000CurrentMatch = 0;
    GameRule::GSCurrentMatch = -1;
    UI_TourInfo::playerVsAI = {};
}

// What a fresh process holds before anything is restored.
void forgetTheMatch() {
    clearTheLiveMatch();
    // Restores fall back on these mirrors when a key is absent, so values left over from the save
    // could hide a key that was never written. Mirrors of single values, such as
    // worldTourSaveScore_Player, are not cleared here; a test that needs one empty does so itself.
    GameData::worldTourSaveState = GameData::WORLD_TOUR_SAVE_STATE_DEFAULT_VALUE;
    GameData::worldTourSaveAIPLayers = {};
    GameData::worldTourSaveCurrentSetsNumber = {};
    GameData::worldTourSaveCurrentAISetsNumber = {};
    GameData::worldTourSaveCurrentPlayerSetsNumber = {};
    GameData::worldTourSaveIsTieBreak = {};
    GameData::worldTourSaveIs4vs4 = {};
    GameData::worldTourSaveIs3Sets = {};
    GameData::isSetDetermineVictory = {};
    GameData::serveFastest_player = {};
    GameData::TotalPointWon_AI = {};
}

std::vector<std::string> completeSaveKeys(int t) {
    const std::string n = std::to_string(t);
    // The strings are the stored format, spelling included, and stand in the order of the writes,
    // so changing either in the save shows as a mismatch. One slot comes to 73 keys: 12 single
    // values, 32 draw entries, server and set number, 10 games-per-set values, 16 statistics and
    // the isSetDetermineVictory flag.
    std::vector<std::string> keys = {
        "WORLD_TOUR_SAVE_IS_TIE_BREAK" + n,      "WORLD_TOUR_SAVE_IS_4VS4_NAME" + n,
        "WORLD_TOUR_SAVE_IS_3SETS_NAME" + n,     "world_Tour_Save_State" + n,
        "WORLD_TOUR_SAVE_SCORES_AI_NAME" + n,    "WORLD_TOUR_SAVE_SCORES_PALYER_NAME" + n,
        "WOLRD_TOUR_SAVE_BIG_AI_NAME" + n,       "WORLD_TOUR_SAVE_BIG_PLAYER_NAME" + n,
        "WORLD_TOUR_SAVE_SMALL_AI_NAME" + n,     "WORLD_TOUR_SAVE_SMALL_PLAYER_NAME" + n,
        "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME" + n, "WORLD_TOUR_SAVE_AI_NUMBER_NAME" + n,
    };
    for (int i = 0; i < 32; ++i)
        keys.push_back("WORLD_TOUR_SAVE_AI_PALYERS_NAME" + n + "+" + std::to_string(i));
    keys.push_back("WORLD_TOUR_SAVE_SERVER_NAME" + n);
    keys.push_back("WORLD_TOUR_SAVE_SETS_NAME" + n);
    // Opponent and player alternate set by set, and the set number follows the tour number without
    // a separator: tour 3, set 1 ends in NAME31.
    for (int i = 0; i < 5; ++i) {
        keys.push_back("WORLD_TOUR_SAVE_AI_SETS_NAME" + n + std::to_string(i));
        keys.push_back("WORLD_TOUR_SAVE_PLAYER_SETS_NAME" + n + std::to_string(i));
    }
    for (const char* statistic :
         {"firstServeSum_player", "firstServeSuccess_player", "firstServeSum_AI",
          "firstServeSuccess_AI", "serveFastest_player", "serveFastest_AI", "aces_player",
          "aces_AI", "winners_player", "winners_AI", "BreakPointsSum_player",
          "BreakPointsSuccess_player", "BreakPointsSum_AI", "BreakPointsSuccess_AI",
          "TotalPointWon_player", "TotalPointWon_AI"})
        keys.push_back(std::string("WORLD_TOUR_SAVE_") + statistic + "_NAME" + n);
    keys.push_back("WORLD_TOUR_SAVE_isSetDetermineVictory_NAME" + n);
    return keys;
}

TEST_F(TourSlotTest, AFreshStoreReadsEverySlotEmptyAndEveryValueZero) {
    for (int t = 0; t < 14; ++t) {
        // Empty is -1 and not 0, because 0 is already a state of its own, a slot with a stage but
        // no match.
        EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
        EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveAINumber(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveBigInningAI(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveBigInningPlayer(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveSmallInningAI(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveSmallInningPlayer(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveScoresPlayer(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveScoresAI(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(t), 0);
    }
    EXPECT_TRUE(store_.events.empty());
}

TEST_F(TourSlotTest, ATourOutsideTheTableIsIgnoredByEveryOperation) {
    playIntoATieBreak();
    // Setting up the match has saved three options, whose writes would otherwise fail the
    // empty-log check at the end.
    store_.clear();
    const std::vector<std::function<void(int)>> saves = {
        [](int t) { GameData::saveWorldTourSaveState(t, 1); },
        [](int t) { GameData::saveWorldTourSaveCurrentMatchNumber(t, 2); },
        [](int t) { GameData::saveWorldTourSaveAINumber(t, 2); },
        [](int t) { GameData::saveWorldTourSaveBigInningAI(t, 1); },
        [](int t) { GameData::saveWorldTourSaveBigInningPlayer(t, 1); },
        [](int t) { GameData::saveWorldTourSaveSmallInningAI(t, 1); },
        [](int t) { GameData::saveWorldTourSaveSmallInningPlayer(t, 1); },
        [](int t) { GameData::saveWorldTourSaveScoresPlayer(t, 1); },
        [](int t) { GameData::saveWorldTourSaveScoresAI(t, 1); },
        [](int t) { GameData::saveWorldTourSaveAIPlayerServer(t, 1); },
        GameData::saveWorldTourSaveAIPlayers,
        GameData::saveWorldTourSaveGameOption,
        GameData::resetWorldTourSaveGameOption,
        GameData::saveWorldTourSaveStatists,
        GameData::saveWorldTourStatistInfo,
        GameData::saveWorldTourSaveIsSetDetermineVictory,
        [](int t) { GameData::saveWorldTourMatchPosition(t, 1); },
        GameData::saveWorldTourStage,
    };
    for (int t : {14, -1, 1000}) {
        for (const auto& save : saves)
            save(t);
        EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
        EXPECT_EQ(GameData::readWorldTourSaveAINumber(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(t), 0);
        EXPECT_FALSE(GameData::restoreWorldTourMatchPosition(t));
        EXPECT_FALSE(GameData::restoreWorldTourStage(t));
        // These four are judged by their effect. For a valid tour they load stored values into
        // mirrors or the live match, so the checks after the loop look for registers that still
        // hold what playIntoATieBreak set.
        GameData::readWorldTourSaveAIPlayers(t);
        GameData::resetWorldTourSaveStatists(t);
        GameData::ResetWorldTourStatistInfo(t);
        GameData::readWorldTourSaveIsSetDetermineVictory(t);
    }
    EXPECT_TRUE(store_.events.empty());
    EXPECT_EQ(GameInning::player_scores, 5);
    EXPECT_EQ(GameInning::currentSetsNumber, 2);
    EXPECT_TRUE(GameRule::isSetDetermineVictory);
}

TEST_F(TourSlotTest, TheCompleteSaveWritesEveryKeyInItsOrderAndSpelling) {
    playIntoATieBreak();
    store_.clear();
    // The second argument is the state to store, 1 for an interrupted match; the other values come
    // from the live registers and the current options.
    GameData::saveWorldTourMatchPosition(3, 1);
    // The exact match also shows that the save does not flush, which leaves that to the caller.
    EXPECT_EQ(store_.events, completeSaveKeys(3));

    EXPECT_EQ(stored("world_Tour_Save_State3"), 1);
    EXPECT_EQ(stored("WOLRD_TOUR_SAVE_BIG_AI_NAME3"), 1);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_SCORES_PALYER_NAME3"), 5);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_MATCH_NUMBER_NAME3"), 3);  // a 1000 tour's stage
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_NUMBER_NAME3"), 12);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_PALYERS_NAME3+0"), 7);
    // The draw is stored column by column, with entry = column * 16 + row. Entry 16 is row 0,
    // column 1, which holds 12; entry 17 is one row further down, 31 - 1 = 30.
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_PALYERS_NAME3+16"), 12);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_PALYERS_NAME3+17"), 30);  // row 1, column 1
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_PALYERS_NAME3+15"), 15);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_SERVER_NAME3"), -1);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_IS_TIE_BREAK3"), 1);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_IS_4VS4_NAME3"), -1);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_IS_3SETS_NAME3"), -1);
    // The ending 31 means tour 3, set 1, not tour 31: the player won 3 games in the second set.
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_PLAYER_SETS_NAME31"), 3);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_isSetDetermineVictory_NAME3"), 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::getFloat("WORLD_TOUR_SAVE_serveFastest_player_NAME3"),
                    187.5f);

    // A Grand Slam stores its own stage counter; tours from 10 on append three digits.
    store_.clear();
    GameData::saveWorldTourMatchPosition(10, 1);
    EXPECT_EQ(store_.events, completeSaveKeys(10));
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_MATCH_NUMBER_NAME10"), 4);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_SETS_NAME102"), 6);
}

TEST_F(TourSlotTest, TheGamesPerSetKeysOfDifferentToursNeverMeet) {
    // Tours 0 to 9 leave two digits at the end of a key and tours 10 to 13 leave three, so an
    // ending of 13 belongs to tour 1, set 3, while tour 13 has 133 for that set. The two arrays
    // differ in every set, so an overwritten key would be seen.
    GameInning::SetsStatistic_AI = {1, 2, 3, 4, 5};
    GameData::saveWorldTourSaveStatists(1);
    GameInning::SetsStatistic_AI = {6, 7, 0, 1, 2};
    GameData::saveWorldTourSaveStatists(13);
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_SETS_NAME13"), 4);   // tour 1, set 3
    EXPECT_EQ(stored("WORLD_TOUR_SAVE_AI_SETS_NAME133"), 1);  // tour 13, set 3
    // Clears the fallback, so the values have to come from the keys. Despite its name,
    // resetWorldTourSaveStatists loads a slot's statistics back into the live registers.
    GameData::worldTourSaveCurrentAISetsNumber = {};
    GameData::resetWorldTourSaveStatists(1);
    EXPECT_EQ(GameInning::SetsStatistic_AI, (std::array<int, 5>{1, 2, 3, 4, 5}));
    GameData::resetWorldTourSaveStatists(13);
    EXPECT_EQ(GameInning::SetsStatistic_AI, (std::array<int, 5>{6, 7, 0, 1, 2}));
}

class TourSlotRoundTrip : public TourSlotTest, public ::testing::WithParamInterface<int> {};

TEST_P(TourSlotRoundTrip, AnInterruptedMatchComesBackFromTheFileWhole) {
    const int t = GetParam();
    // True selects WT1000CurrentMatch as the tour's stage counter, false selects GSCurrentMatch.
    const bool tourOf16 = GameRule::WorldTourMode[t];
    playIntoATieBreak();
    const auto draw = UI_TourInfo::playerVsAI;
    GameData::saveWorldTourMatchPosition(t, 1);
    // The slot save does not flush, so without this the reload would lose it.
    GameData::Save();
    reload();
    forgetTheMatch();
    // The options changed since the save; the slot's own come back with the match.
    GameData::saveIsTieBreak(-1);
    GameData::saveNumberOfGames(1);
    GameData::saveNumberOfSets(1);

    // The stage has to come back before the match position, because the latter empties the slot
    // and a stage restore then returns false. For a slot in state 1 this step also brings back the
    // three options.
    ASSERT_TRUE(GameData::restoreWorldTourStage(t));
    EXPECT_EQ(UI_TourInfo::playerVsAI, draw);
    EXPECT_EQ(tourOf16 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch, tourOf16 ? 3 : 4);
    EXPECT_TRUE(GameData::readIsTieBreak());
    EXPECT_FALSE(GameData::readNumberOfGames());
    EXPECT_FALSE(GameData::readNumberOfSets());

    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(t));
    EXPECT_EQ(GameInning::player_scores, 5);
    EXPECT_EQ(GameInning::AI_player_scores, 3);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 6);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 6);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::currentSetsNumber, 2);
    EXPECT_EQ(GameInning::SetsStatistic_player, (std::array<int, 5>{6, 3, 6, 0, 0}));
    EXPECT_EQ(GameInning::SetsStatistic_AI, (std::array<int, 5>{4, 6, 6, 0, 0}));
    EXPECT_EQ(GameInning::firstServeSum_player, 40);
    EXPECT_EQ(GameInning::firstServeSuccess_player, 27);
    EXPECT_EQ(GameInning::firstServeSum_AI, 38);
    EXPECT_EQ(GameInning::firstServeSuccess_AI, 30);
    EXPECT_FLOAT_EQ(GameInning::serveFastest_player, 187.5f);
    EXPECT_FLOAT_EQ(GameInning::serveFastest_AI, 175.25f);
    EXPECT_EQ(GameInning::aces_player, 4);
    EXPECT_EQ(GameInning::aces_AI, 2);
    EXPECT_EQ(GameInning::winners_player, 0);
    EXPECT_EQ(GameInning::winners_AI, 1);
    EXPECT_EQ(GameInning::BreakPointsSum_player, 6);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, 2);
    EXPECT_EQ(GameInning::BreakPointsSum_AI, 5);
    EXPECT_EQ(GameInning::BreakPointsSuccess_AI, 1);
    EXPECT_EQ(GameInning::TotalPointWon_player, 88);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 80);
    EXPECT_EQ(GameRule::serve_player, Server::AI_PLAYER);
    // The one stored server sets both registers, although the save took it from serve_player.
    EXPECT_EQ(GameRule::firstServePlayer, Server::AI_PLAYER);
    EXPECT_TRUE(GameRule::isSetDetermineVictory);

    // The slot is emptied at once, so the next set-up starts a fresh match.
    EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
    EXPECT_FALSE(GameData::restoreWorldTourMatchPosition(t));
    EXPECT_FALSE(GameData::restoreWorldTourStage(t));
}

INSTANTIATE_TEST_SUITE_P(OneTourOfEachKind, TourSlotRoundTrip, ::testing::Values(3, 7, 13));

// The group restores read the store like every other read and so refresh the slot's mirrors;
// only the single values are returned without touching theirs.
TEST_F(TourSlotTest, TheGroupRestoresRefreshTheSlotsMirrors) {
    const int t = 5;
    playIntoATieBreak();
    GameData::saveWorldTourMatchPosition(t, 1);
    GameData::Save();
    reload();
    forgetTheMatch();
    // forgetTheMatch leaves this mirror alone. It is emptied here so that the checks below can
    // show that the restored 5 points were not copied into it.
    GameData::worldTourSaveScore_Player = {};

    ASSERT_TRUE(GameData::restoreWorldTourStage(t));
    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(t));
    EXPECT_EQ(GameData::worldTourSaveIsTieBreak[t], 1);
    EXPECT_EQ(GameData::worldTourSaveIs4vs4[t], -1);
    EXPECT_EQ(GameData::worldTourSaveIs3Sets[t], -1);
    EXPECT_EQ(GameData::worldTourSaveCurrentSetsNumber[t], 2);
    EXPECT_EQ(GameData::worldTourSaveCurrentAISetsNumber[t], (std::array<int, 5>{4, 6, 6, 0, 0}));
    EXPECT_EQ(GameData::worldTourSaveCurrentPlayerSetsNumber[t],
              (std::array<int, 5>{6, 3, 6, 0, 0}));
    EXPECT_FLOAT_EQ(GameData::serveFastest_player[t], 187.5f);
    EXPECT_EQ(GameData::TotalPointWon_AI[t], 80);
    EXPECT_EQ(GameData::isSetDetermineVictory[t], 1);
    EXPECT_EQ(GameData::worldTourSaveAIPLayers[t][16], 12);
    EXPECT_EQ(GameData::worldTourSaveScore_Player[t], 0);

    // With the keys gone, the next restore falls back on what the last one read.
    engine::PlayerPrefs::deleteAll();
    clearTheLiveMatch();
    GameData::saveIsTieBreak(-1);
    GameData::saveNumberOfGames(1);
    // Deleting the keys also removed the state, which reads as empty when absent, whatever its
    // mirror says. It has to be saved again or both restores would return false.
    GameData::saveWorldTourSaveState(t, 1);
    ASSERT_TRUE(GameData::restoreWorldTourStage(t));
    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(t));
    EXPECT_TRUE(GameData::readIsTieBreak());
    EXPECT_FALSE(GameData::readNumberOfGames());
    EXPECT_EQ(GameInning::currentSetsNumber, 2);
    EXPECT_EQ(GameInning::SetsStatistic_AI, (std::array<int, 5>{4, 6, 6, 0, 0}));
    EXPECT_FLOAT_EQ(GameInning::serveFastest_player, 187.5f);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 80);
    EXPECT_EQ(GameInning::player_scores, 0);  // a single value falls back on its unread mirror
    EXPECT_TRUE(GameRule::isSetDetermineVictory);
}

TEST_F(TourSlotTest, TheServerKeyDecidesWhoServesAndAnAbsentOneMeansTheOpponent) {
    // The state alone is enough for a restore to go ahead; the absent server key reads as 0, which
    // counts as the opponent.
    GameData::saveWorldTourSaveState(5, 1);
    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(5));
    EXPECT_EQ(GameRule::serve_player, Server::AI_PLAYER);
    EXPECT_EQ(GameRule::firstServePlayer, Server::AI_PLAYER);

    // 3 selects the player, whereas the 0 above and the -1 of a saved opponent select the
    // opponent. The state is saved again below because the first restore emptied the slot.
    given("WORLD_TOUR_SAVE_SERVER_NAME5", 3);
    GameData::saveWorldTourSaveState(5, 1);
    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(5));
    EXPECT_EQ(GameRule::serve_player, Server::PLAYER);
    EXPECT_EQ(GameRule::firstServePlayer, Server::PLAYER);
}

TEST_F(TourSlotTest, OnlyTheServerReadRefreshesItsMirrorAndTheStateReadFallsBackToEmpty) {
    given("WORLD_TOUR_SAVE_AI_NUMBER_NAME2", 9);
    given("world_Tour_Save_State2", 1);
    given("WORLD_TOUR_SAVE_SERVER_NAME2", -1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(2), 9);
    // Reading 9 leaves this mirror at 0, so it tells what the process last saved and not what the
    // store holds. The server read further down does copy its -1 into the mirror.
    EXPECT_EQ(GameData::worldTourSaveCurrentAInumber[2], 0);
    EXPECT_EQ(GameData::readWorldTourSaveState(2), 1);
    EXPECT_EQ(GameData::worldTourSaveState[2], -1);
    EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(2), -1);
    EXPECT_EQ(GameData::worldTourSaveAIPlayerServer[2], -1);

    // Absent keys: the value last saved in this process, but never for the state or the server.
    GameData::saveWorldTourSaveAINumber(2, 5);
    GameData::saveWorldTourSaveState(2, 1);
    GameData::saveWorldTourSaveAIPlayerServer(2, 1);
    engine::PlayerPrefs::deleteAll();
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(2), 5);
    EXPECT_EQ(GameData::readWorldTourSaveState(2), -1);
    EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(2), 0);
}

TEST_F(TourSlotTest, ARestoredValueOutsideItsRangeReadsAsTheLastSavedValueOrZero) {
    given("world_Tour_Save_State4", 1);
    // Set numbers run from 0 to 4, so 5 is outside, and the key ending in 42 is set 2 of tour 4.
    // Nothing was saved for these values in this test, so the restore yields 0 for each and does
    // not clamp to the nearest limit.
    given("WORLD_TOUR_SAVE_SETS_NAME4", 5);
    given("WORLD_TOUR_SAVE_AI_SETS_NAME42", 99);
    given("WORLD_TOUR_SAVE_SCORES_PALYER_NAME4", 9);
    given("WOLRD_TOUR_SAVE_BIG_AI_NAME4", -1);
    given("WORLD_TOUR_SAVE_SMALL_PLAYER_NAME4", 8);
    ASSERT_TRUE(GameData::restoreWorldTourMatchPosition(4));
    EXPECT_EQ(GameInning::currentSetsNumber, 0);
    EXPECT_EQ(GameInning::SetsStatistic_AI[2], 0);
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 0);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 0);

    given("world_Tour_Save_State4", 2);
    EXPECT_EQ(GameData::readWorldTourSaveState(4), -1);
    given("WORLD_TOUR_SAVE_MATCH_NUMBER_NAME4", 6);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(4), 0);
    // -1 is a valid stage, the same value clearTheLiveMatch gives GSCurrentMatch, so it comes back
    // unchanged while the 6 above was replaced by 0.
    given("WORLD_TOUR_SAVE_MATCH_NUMBER_NAME4", -1);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(4), -1);
    GameData::saveWorldTourSaveAINumber(4, 11);
    given("WORLD_TOUR_SAVE_AI_NUMBER_NAME4", 32);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(4), 11);

    // A draw entry outside the roster keeps the entry in memory.
    GameData::worldTourSaveAIPLayers[4][17] = 21;
    given("WORLD_TOUR_SAVE_AI_PALYERS_NAME4+17", 40);
    given("WORLD_TOUR_SAVE_AI_PALYERS_NAME4+18", 30);
    // Entries are judged one by one: 40 is refused and 21 stays, while the neighbouring 30 is
    // taken over.
    GameData::readWorldTourSaveAIPlayers(4);
    EXPECT_EQ(GameData::worldTourSaveAIPLayers[4][17], 21);
    EXPECT_EQ(GameData::worldTourSaveAIPLayers[4][18], 30);
}

TEST_F(TourSlotTest, TheStageSaveOpensAnEmptySlotAndKeepsAnInterruptedMatch) {
    playIntoATieBreak();
    store_.clear();
    GameData::saveWorldTourStage(0);
    // An empty slot gets its state first, then stage, opponent and draw, 35 writes in all. No
    // score, server or option key is among them.
    std::vector<std::string> expected = {"world_Tour_Save_State0",
                                         "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME0",
                                         "WORLD_TOUR_SAVE_AI_NUMBER_NAME0"};
    for (int i = 0; i < 32; ++i)
        expected.push_back("WORLD_TOUR_SAVE_AI_PALYERS_NAME0+" + std::to_string(i));
    EXPECT_EQ(store_.events, expected);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);

    GameData::saveWorldTourSaveState(0, 1);
    store_.clear();
    GameData::saveWorldTourStage(0);
    // One write fewer than before: the state key is left out, because a 0 there would turn the
    // interrupted match into a bare stage.
    EXPECT_EQ(store_.writes().size(), 34u);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 1);

    // In state 0 the stage comes back without touching the options.
    GameData::saveWorldTourSaveState(0, 0);
    UI_TourInfo::playerVsAI = {};
    GameRule::WT1000CurrentMatch = 1;
    store_.clear();
    ASSERT_TRUE(GameData::restoreWorldTourStage(0));
    // Restoring the options would write their keys, so the empty log shows they were left alone.
    // It also shows that the stage restore does not empty the slot.
    EXPECT_TRUE(store_.events.empty());
    EXPECT_EQ(GameRule::WT1000CurrentMatch, 3);
    EXPECT_EQ(UI_TourInfo::playerVsAI[0][1], 12);
    EXPECT_EQ(UI_TourInfo::playerVsAI[15][0], 15);
}

TEST_F(TourSlotTest, TheTieBreakFlagRestoresAsOnOnlyWhenStoredAsOne) {
    // This flag is stricter than the options, which are on for any number above zero: here 2 is
    // off. The mirror still takes the raw number.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}};
    for (const auto& [value, on] : cases) {
        given("WORLD_TOUR_SAVE_isSetDetermineVictory_NAME8", value);
        // Starts from the opposite value, so the check passes only if the read really sets the
        // register.
        GameRule::isSetDetermineVictory = !on;
        GameData::readWorldTourSaveIsSetDetermineVictory(8);
        EXPECT_EQ(GameRule::isSetDetermineVictory, on) << value;
        EXPECT_EQ(GameData::isSetDetermineVictory[8], value);
    }
}

TEST_F(TourSlotTest, TheResetEmptiesEverySlotButKeepsItsContents) {
    GameData::saveWorldTourSaveState(9, 1);
    GameData::saveWorldTourSaveScoresAI(9, 2);
    store_.clear();
    // Emptying a slot means writing -1 to its state and nothing more. The old score of 2 stays
    // readable, but the restores refuse the slot.
    GameData::resetWorldTourSaveState();
    std::vector<std::string> expected;
    for (int t = 0; t < 14; ++t)
        expected.push_back("world_Tour_Save_State" + std::to_string(t));
    EXPECT_EQ(store_.events, expected);
    EXPECT_EQ(GameData::readWorldTourSaveState(9), -1);
    EXPECT_EQ(GameData::readWorldTourSaveScoresAI(9), 2);
}

}  // namespace
}  // namespace data_test
