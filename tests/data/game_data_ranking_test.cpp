/*
 * Checks how points become two tables that invert each other, scoresRanking (character to place)
 * and worldRanking (place to character), and how the tour flags and the two resets behave. The
 * tests change static GameData state, then compare up to three views of it: the in-memory mirrors,
 * the stored keys, and the logged sequence of writes and flushes. A reload followed by fresh reads
 * shows what reached the disk, so values meant to survive it need a flush first. Both reset tests
 * start from the same played career.
 */
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "data_fixture.hpp"
#include "match/ground_collision_plane001.hpp"

namespace data_test {
namespace {

using RankingTest = DataTest;

std::vector<std::string> keys(std::string_view base, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(std::string(base) + std::to_string(i));
    return out;
}

// Puts the given characters first and fills the remaining places with the unused ones in ascending
// order: {2, 1, 0} gives 2, 1, 0, 3, 4 up to 31. The entries must be distinct and lie in 0 to 31,
// since they are used as indices unchecked; a duplicate would leave more unused characters than
// places up to 31.
GameData::Scores identityAfter(std::vector<int> head) {
    GameData::Scores order{};
    std::vector<bool> used(32, false);
    for (std::size_t i = 0; i < head.size(); ++i) {
        order[i] = head[i];
        used[head[i]] = true;
    }
    int next = static_cast<int>(head.size());
    for (int c = 0; c < 32; ++c)
        if (!used[c]) order[next++] = c;
    return order;
}

TEST_F(RankingTest, TiedCharactersKeepTheOrderThatTheSelectionSortsSwapsLeave) {
    struct Case {
        std::vector<std::pair<int, int>> points;  // character, points; the others have 0
        std::vector<int> leaders;
    };
    // Ties follow from swapping the leader into place instead of shifting the others down. For
    // points 5, 5, 7 character 2 trades places with character 0, leaving 2, 1, 0, and the tie
    // between 1 and 0 then stands. For 7, 5, 5, 9 the swaps give 3, 1, 2, 0 and then 3, 0, 2, 1,
    // where a stable sort would end in 1, 2.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{0, 5}, {1, 5}, {2, 7}}, {2, 1, 0}},
        {{{0, 0}, {1, 5}, {2, 5}}, {1, 2, 0}},
        {{{0, 7}, {1, 5}, {2, 5}, {3, 9}}, {3, 0, 2, 1}},
        {{{31, 1}}, {31, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0}},
    };
    for (const auto& c : cases) {
        GameData::Scores points{};
        for (auto [character, value] : c.points)
            points[character] = value;
        GameData::saveAICurrentScores(points);
        const GameData::Scores expected = identityAfter(c.leaders);
        EXPECT_EQ(GameData::worldRanking, expected);
        // Places count from 1 while positions in worldRanking count from 0, hence the added one:
        // with 2, 1, 0 in front, character 0 has place 3.
        for (int place = 0; place < 32; ++place)
            EXPECT_EQ(GameData::scoresRanking[expected[place]], place + 1);
        // What was stored reads back the same.
        EXPECT_EQ(GameData::readWorldRanking(), expected);
        EXPECT_EQ(GameData::readAICurrentScores(), points);
    }
}

TEST_F(RankingTest, StoringThePointsWritesThemThenThePlacesThenTheWorldRankingUnflushed) {
    GameData::AICurrentScores[4] = 90;
    GameData::saveAICurrentScores();
    auto expected = keys("player_sum_scores", 32);
    for (const auto& k : keys("scores_ranking", 32))
        expected.push_back(k);
    for (const auto& k : keys("world_ranking", 32))
        expected.push_back(k);
    // The comparison covers the whole log, so a flush marker among or after the 96 keys would fail
    // it.
    EXPECT_EQ(store_.events, expected);
    EXPECT_EQ(stored("player_sum_scores4"), 90);
    EXPECT_EQ(stored("scores_ranking4"), 1);
    EXPECT_EQ(stored("world_ranking0"), 4);
}

TEST_F(RankingTest, AStoreNeverRankedReadsZeroBasedPlacesAndTheIdentityRanking) {
    // This check has to precede the reads, because readRankingScores fills the same mirror.
    EXPECT_EQ(GameData::scoresRanking, GameData::Scores{});  // before the start-up load
    EXPECT_EQ(GameData::readRankingScores(), GameData::SCORES_RANKING_DEFAULT_NAME);
    // The default gives character 0 place 0, whereas a computed ranking starts at 1, so the 0
    // marks places that were never computed.
    EXPECT_EQ(GameData::readRankingScores()[0], 0);
    EXPECT_EQ(GameData::readWorldRanking(), GameData::SCORES_RANKING_DEFAULT_NAME);
    EXPECT_EQ(GameData::readAICurrentScores(), GameData::Scores{});
}

// The two tables have different bounds. A place may be as high as 32, so 32 is kept and 33 falls
// back to the character's own index 3. A ranked character must lie in 0 to 31, so 32 and -1 fall
// back to the index of their position while 31 stays.
TEST_F(RankingTest, StoredPlacesAndRankedCharactersOutsideTheirTablesReadAsDefaults) {
    given("scores_ranking3", 33);
    given("scores_ranking4", 32);
    given("world_ranking5", 32);
    given("world_ranking6", -1);
    given("world_ranking7", 31);
    EXPECT_EQ(GameData::readRankingScores()[3], 3);
    EXPECT_EQ(GameData::scoresRanking[4], 32);
    EXPECT_EQ(GameData::readWorldRanking()[5], 5);
    EXPECT_EQ(GameData::worldRanking[6], 6);
    EXPECT_EQ(GameData::worldRanking[7], 31);
}

TEST_F(RankingTest, TheBeforeTourCopyTakesTheStoredPlaces) {
    EXPECT_EQ(GameData::readScoresRankingBefore(), GameData::Scores{});
    GameData::Scores points{};
    points[6] = 10;
    GameData::saveAICurrentScores(points);
    GameData::scoresRanking.fill(0);  // the copy reads the places from the store
    GameData::saveScoresRankingBefore();
    // Character 6 swapped with character 0, so it leads; character 1 keeps position 1 and thus
    // place 2, and character 0 lands at position 6, place 7.
    EXPECT_EQ(GameData::scoresRankingBefore[6], 1);
    EXPECT_EQ(GameData::scoresRankingBefore[1], 2);
    EXPECT_EQ(GameData::scoresRankingBefore[0], 7);
    GameData::Save();
    reload();
    GameData::scoresRankingBefore.fill(0);
    EXPECT_EQ(GameData::readScoresRankingBefore()[6], 1);
    EXPECT_EQ(GameData::scoresRankingBefore[31], 32);
}

TEST_F(RankingTest, APassUnlocksTheFirstLockedTourOnceWhicheverTourWasPassed) {
    GameData::saveWorldTourHasPass(5);
    EXPECT_EQ(stored("World_Tour_Has_Passed5"), 1);
    GameData::Tours locks = GameData::WORLD_TOUR_LOCK_DEFAULT_VALUE;
    // The unlocked tour does not depend on the passed one: passing tour 5 opens tour 2, the first
    // still locked by default. In this table -1 stands for open.
    locks[2] = -1;
    EXPECT_EQ(GameData::readWorldTourLock(), locks);
    EXPECT_TRUE(inOrder({"World_Tour_Has_Passed0", "World_Tour_Has_Passed13", "World_Tour_Lock0",
                         "World_Tour_Lock13"}));
    EXPECT_EQ(store_.flushes(), 0);

    store_.clear();
    // Tour 5 already has its flag, and 14 and -1 lie outside the 14 tours, so none of these calls
    // may unlock a further tour.
    GameData::saveWorldTourHasPass(5);
    GameData::saveWorldTourHasPass(14);
    GameData::saveWorldTourHasPass(-1);
    EXPECT_TRUE(store_.events.empty());

    // With every tour open a pass only sets its own flag.
    GameData::Tours open{};
    open.fill(-1);
    GameData::SaveWorldTourLock(open);
    store_.clear();
    GameData::saveWorldTourHasPass(0);
    EXPECT_EQ(store_.writes(), keys("World_Tour_Has_Passed", 14));
    EXPECT_EQ(GameData::readWorldTourLock(), open);
}

TEST_F(RankingTest, WinningATourWritesOnlyItsOwnFlagAndOnlyOnce) {
    GameData::saveWorldTourWinChampion(13);
    // Unlike a pass, which rewrites all 14 flags, a win touches a single key.
    EXPECT_EQ(store_.events, std::vector<std::string>{"WORLD_TOUR_WIN_CHAMPION13"});
    EXPECT_EQ(GameData::readWorldTourWinChampion()[13], 1);
    store_.clear();
    GameData::saveWorldTourWinChampion(13);
    GameData::saveWorldTourWinChampion(14);
    EXPECT_TRUE(store_.events.empty());

    GameData::resetWorldTourWinChampion();
    EXPECT_EQ(store_.writes(), keys("WORLD_TOUR_WIN_CHAMPION", 14));
    EXPECT_EQ(GameData::readWorldTourWinChampion(), GameData::WORLD_TOUR_HAS_WIN_CHAMPION_VALUE);
}

// A career in progress: woman's dress, options, coins and gear bought and marked.
void playSomeCareer() {
    GameData::savePlayerSumCoin(90000);
    GameData::saveSound(-1);
    GameData::saveMusic(-1);
    GameData::saveNumberOfGames(-1);
    GameData::saveNumberOfSets(-1);
    GameData::saveIsTieBreak(-1);
    GameData::saveHasTrainning(true);
    GameData::savePlayingGameNumberGame();
    GameData::saveGirlPlayerCurrentDress(GameData::GirlDress{0, 2, 2, 5, 5, 1, 2});
    GameData::saveManRacketEquip(3, 1);
    GameData::saveGirlCapEquip(4, 0);
    GameData::saveFirstServePlayer(-1);
    GameData::saveHasChoosePlayer(1);
    // Which player is active has to be set before the character is chosen, because the choice
    // dresses the active one. With the man active, the woman's dress saved above stays as it is.
    GameData::saveIsBoyPlaying(1);
    GameData::saveChooseWhichPlayer(4);  // racket 3 is in character 4's outfit: 1 becomes 2
    GameData::savePlayerSumSocre(77);
    GameData::Scores points{};
    points[4] = 500;
    points[9] = 800;
    GameData::saveAICurrentScores(points);
    GameData::saveCurrentAIDressNumber(9);
    GameData::saveNumberOfCourt(2);
    GameData::saveWorldTourMode(6);
    GameData::saveWorldTourHasPass(1);
    GameData::saveWorldTourWinChampion(1);
    GameData::saveWorldTourSaveState(6, 1);
    GameData::saveWorldTourSaveState(0, 0);
    GameData::saveWorldTourSaveAINumber(6, 9);
    GameData::Save();
}

TEST_F(RankingTest, TheTourResetRunsItsStepsInOrderAndKeepsCoinsGearAndOptions) {
    playSomeCareer();
    // Confirms that the choice turned the racket's 1 into the outfit mark 2; otherwise finding 1
    // after the reset would prove nothing.
    ASSERT_EQ(GameData::readManRacketEquip()[3], 2);
    store_.clear();

    GameData::ResetWorldTourGameData();

    // Other writes may lie between the listed names. The points and ranking keys appear twice
    // because the character choice already ranks once before the points are zeroed.
    EXPECT_TRUE(
        inOrder({"first_server_player", "has_choose_player", "is_boy_playing",
                 // the character choice 0: dress, outfit marks, points and ranking
                 "choose_which_player", "player address_0", "player address_10",
                 "MAN_STORE_CLOTHES5", "player_sum_scores0", "world_ranking31",
                 // all points 0, re-ranked
                 "player_sum_scores0", "player_sum_scores31", "scores_ranking0", "world_ranking31",
                 "AI number", "ground number", "Choosed_World_Tour_Mode", "player_sum_scores",
                 std::string(kFlush), "scores_ranking_before_save0", "scores_ranking_before_save31",
                 "World_Tour_Has_Passed0", "World_Tour_Lock0", "WORLD_TOUR_WIN_CHAMPION13",
                 // the outfit marks come off after the choice had set them
                 "GIRL_STORE_CAP0", "MAN_STORE_CLOTHES5", "MAN_STORE_RACKET0",
                 "world_Tour_Save_State0", "world_Tour_Save_State13", std::string(kFlush)}));
    // The first flush comes with the player's own points, whose save flushes by itself; the second
    // closes the reset and carries the steps in between to the disk.
    EXPECT_EQ(store_.flushes(), 2);
    EXPECT_EQ(store_.events.back(), kFlush);

    reload();
    GameData::Init();
    EXPECT_TRUE(GameData::readFirstServePlayer());
    EXPECT_FALSE(GameData::readHasChoosePlayer());
    EXPECT_TRUE(GameData::readIsBoyPlaying());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), 0);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), Store::AI_Body_limb[0]);
    EXPECT_EQ(GameData::readAICurrentScores(), GameData::Scores{});
    // With all points equal no swap takes place, so the order is the identity, while the places
    // below are the computed 1 to 32.
    EXPECT_EQ(GameData::readWorldRanking(), GameData::SCORES_RANKING_DEFAULT_NAME);
    EXPECT_EQ(GameData::readRankingScores()[0], 1);
    EXPECT_EQ(GameData::readRankingScores()[31], 32);
    EXPECT_EQ(GameData::readScoresRankingBefore()[31], 32);
    EXPECT_EQ(GameData::readCurrentAINumber(), 0);
    EXPECT_EQ(GameData::readNumberOfCourt(), 0);
    EXPECT_EQ(GameData::readWorldTourMode(), 0);
    EXPECT_EQ(GameData::readPlayerSumSocre(), 0);
    EXPECT_EQ(GameData::readWorldTourHasPass(), GameData::WORLD_TOUR_HAS_PASS_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readWorldTourLock(), GameData::WORLD_TOUR_LOCK_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readWorldTourWinChampion(), GameData::WORLD_TOUR_HAS_WIN_CHAMPION_VALUE);
    for (int t = 0; t < 14; ++t)
        EXPECT_EQ(GameData::readWorldTourSaveState(t), -1) << t;

    // No outfit mark is left; the bought racket stays bought.
    EXPECT_EQ(GameData::readManRacketEquip(), (GameData::Racket{-1, -1, -1, 1, -1, -1, -1}));
    EXPECT_EQ(GameData::readManClothesEquip(), GameData::MAN_STORE_CLOTHES_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readManCapEquip(), GameData::MAN_STORE_CAP_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readGirlCapEquip(), GameData::GIRL_STORE_CAP_DEFAULT_VALUE);

    // Kept: coins, options, sound and music, the tutorial flag, the after-match counter, the
    // woman's dress and the slots' contents.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 90000);
    EXPECT_FALSE(GameData::readSound());
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_FALSE(GameData::readNumberOfGames());
    EXPECT_FALSE(GameData::readNumberOfSets());
    EXPECT_FALSE(GameData::readIsTieBreak());
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 1);
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress(), (GameData::GirlDress{0, 2, 2, 5, 5, 1, 2}));
    // Slot 6 is empty by its state, yet the opponent stored in it can still be read.
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(6), 9);
}

TEST_F(RankingTest, TheCompleteResetAlsoResetsCoinsGearTutorialAndOptions) {
    playSomeCareer();
    // A nonzero start makes the clearing visible, which goes along with setting the tutorial flag
    // back to not done.
    GroundCollisionPlane001::tranningNum = 2;
    GameData::ForResetAllData();
    GameData::Save();
    reload();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_EQ(GameData::readManRacketEquip(), GameData::MAN_STORE_RACKET_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readGirlClothesEquip(), GameData::GIRL_STORE_CLOTHES_DEFAULT_VALUE);
    EXPECT_FALSE(GameData::readHasTranning());
    EXPECT_EQ(GroundCollisionPlane001::tranningNum, 0);
    EXPECT_TRUE(GameData::readNumberOfGames());
    EXPECT_TRUE(GameData::readNumberOfSets());
    EXPECT_TRUE(GameData::readIsTieBreak());
    EXPECT_TRUE(GameData::readSound());
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), 0);
}

}  // namespace
}  // namespace data_test
