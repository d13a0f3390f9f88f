/*
 * Checks the single-value settings of GameData: what a read returns for absent, unusual or
 * out-of-range stored values, and what a save writes. Tables pair a key with its function and its
 * static mirror, so that many settings run through the same steps. Apart from coins and player
 * points, the saves tested here leave the flush to a later call, so a reload drops them unless
 * something flushes first. Choosing a character reaches further than its own key and also changes
 * dress, points and ranking.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "data_fixture.hpp"
#include "match/ground_collision_plane001.hpp"

namespace data_test {
namespace {

using SettingsTest = DataTest;

TEST_F(SettingsTest, AnEmptyStoreReadsTheDefaultsAndWritesNothing) {
    GameData::Init();
    EXPECT_TRUE(GameData::readSound());
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_TRUE(GameData::readFirstServePlayer());
    EXPECT_FALSE(GameData::readHasChoosePlayer());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), 0);
    EXPECT_TRUE(GameData::readIsBoyPlaying());
    EXPECT_EQ(GameData::readCurrentAINumber(), 0);
    EXPECT_EQ(GameData::readNumberOfCourt(), 0);
    EXPECT_EQ(GameData::readWorldTourMode(), 0);
    EXPECT_TRUE(GameData::readNumberOfSets());
    EXPECT_TRUE(GameData::readNumberOfGames());
    EXPECT_TRUE(GameData::readIsTieBreak());
    EXPECT_EQ(GameData::readPlayerSumSocre(), 0);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_FALSE(GameData::readHasTranning());
    EXPECT_EQ(GameData::version, 1);
    // The mirror holds the raw form, -1 for off, which the read above turned into false.
    EXPECT_EQ(GameData::hasChoosePlayer, -1);
    EXPECT_EQ(GameData::playerSumCoin, 350000);
    EXPECT_TRUE(store_.events.empty());
}

struct Flag {
    std::string_view key;
    std::function<bool()> read;
    // Refers to the GameData static itself, so a test sees the change a read makes; a copy would
    // go stale.
    int& mirror;
};

std::vector<Flag> flags() {
    return {
        {"game_sound", GameData::readSound, GameData::isSoundEnable},
        {"game_music", GameData::readMusic, GameData::isMusicEnable},
        {"first_server_player", GameData::readFirstServePlayer, GameData::firstServePlayer},
        {"has_choose_player", GameData::readHasChoosePlayer, GameData::hasChoosePlayer},
        {"is_boy_playing", GameData::readIsBoyPlaying, GameData::isBoyPLaying},
        {"number_of_games", GameData::readNumberOfGames, GameData::is4vs4},
        {"number_of_sets", GameData::readNumberOfSets, GameData::is3sets},
        {"if_tie_break", GameData::readIsTieBreak, GameData::isTieBreak},
    };
}

TEST_F(SettingsTest, AFlagReadsOnExactlyAboveZeroAndRefreshesItsMirror) {
    // On means greater than zero, not nonzero: 7 is on and -9 is off. The mirror takes the raw
    // number, so a stored 7 leaves 7 there and not 1.
    const std::pair<int, bool> values[] = {
        {1, true}, {7, true}, {0, false}, {-1, false}, {-9, false}};
    for (const auto& flag : flags()) {
        for (const auto& [value, on] : values) {
            given(flag.key, value);
            EXPECT_EQ(flag.read(), on) << flag.key << " stored as " << value;
            EXPECT_EQ(flag.mirror, value) << flag.key;
        }
    }
    given("has_trainning", 0);
    EXPECT_FALSE(GameData::readHasTranning());
    given("has_trainning", 7);
    EXPECT_TRUE(GameData::readHasTranning());
}

TEST_F(SettingsTest, EachSaveSetsItsMirrorAndWritesItsKeyOnlyCoinsAndPointsFlush) {
    struct Save {
        std::function<void(int)> save;
        std::string_view key;
        int& mirror;
        int value;
        bool flushes;
    };
    // The saved numbers differ from what an empty store yields, so a leftover default cannot pass
    // for a save. Character, court and tour use their upper limits 31, 3 and 13, which a save must
    // still accept.
    const std::vector<Save> saves = {
        {GameData::saveSound, "game_sound", GameData::isSoundEnable, -1, false},
        {GameData::saveMusic, "game_music", GameData::isMusicEnable, -1, false},
        {GameData::saveFirstServePlayer, "first_server_player", GameData::firstServePlayer, -1,
         false},
        {GameData::saveHasChoosePlayer, "has_choose_player", GameData::hasChoosePlayer, 1, false},
        {GameData::saveIsBoyPlaying, "is_boy_playing", GameData::isBoyPLaying, -1, false},
        {GameData::saveNumberOfGames, "number_of_games", GameData::is4vs4, -1, false},
        {GameData::saveNumberOfSets, "number_of_sets", GameData::is3sets, -1, false},
        {GameData::saveIsTieBreak, "if_tie_break", GameData::isTieBreak, -1, false},
        {GameData::saveCurrentAIDressNumber, "AI number", GameData::AInumber, 31, false},
        {GameData::saveNumberOfCourt, "ground number", GameData::currentCourtNumber, 3, false},
        {GameData::saveWorldTourMode, "Choosed_World_Tour_Mode", GameData::choosedWorldTourNumber,
         13, false},
        {GameData::savePlayerSumSocre, "player_sum_scores", GameData::playerCurrentScores, 480,
         true},
        {GameData::savePlayerSumCoin, "player_sum_coining", GameData::playerSumCoin, 12345, true},
    };
    for (const auto& s : saves) {
        store_.clear();
        s.save(s.value);
        // The list of writes leaves out flush markers, so a single key is also right for the saves
        // that flush.
        EXPECT_EQ(store_.writes(), std::vector<std::string>{std::string(s.key)});
        EXPECT_EQ(store_.flushes(), s.flushes ? 1 : 0) << s.key;
        EXPECT_EQ(s.mirror, s.value) << s.key;
        EXPECT_EQ(stored(s.key), s.value) << s.key;
    }
}

TEST_F(SettingsTest, CoinsReachTheDiskAtOnceTheSoundSwitchWithTheNextFlush) {
    GameData::saveSound(-1);
    reload();
    // The unflushed -1 is lost in the reload and the read falls back to the default, on.
    EXPECT_TRUE(GameData::readSound());

    GameData::saveSound(-1);
    // A flush covers the whole store, so the coin save also carries the sound switch written just
    // before it.
    GameData::savePlayerSumCoin(2000);
    reload();
    EXPECT_FALSE(GameData::readSound());
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2000);

    GameData::saveMusic(-1);
    GameData::Save();
    reload();
    EXPECT_FALSE(GameData::readMusic());
}

TEST_F(SettingsTest, AStoredChoiceOutsideItsTableReadsAsTheDefault) {
    struct Case {
        std::string_view key;
        std::function<int()> read;
        int& mirror;
        int last;
    };
    const std::vector<Case> cases = {
        {"choose_which_player", GameData::readChooseWhichPlayer, GameData::chooseWhichPlayer, 31},
        {"AI number", GameData::readCurrentAINumber, GameData::AInumber, 31},
        {"ground number", GameData::readNumberOfCourt, GameData::currentCourtNumber, 3},
        {"Choosed_World_Tour_Mode", GameData::readWorldTourMode, GameData::choosedWorldTourNumber,
         13},
    };
    for (const auto& c : cases) {
        // The last valid value goes first and leaves the mirror nonzero, so the 0 found after a
        // bad value is a real fallback. For the court, 3 reads as 3 while 4, -1 and 1000 read as
        // 0.
        given(c.key, c.last);
        EXPECT_EQ(c.read(), c.last) << c.key;
        for (int bad : {c.last + 1, -1, 1000}) {
            given(c.key, bad);
            EXPECT_EQ(c.read(), 0) << c.key << " stored as " << bad;
            EXPECT_EQ(c.mirror, 0) << c.key;
        }
    }
}

TEST_F(SettingsTest, AChoiceOutsideItsTableIsNotStored) {
    GameData::saveCurrentAIDressNumber(4);
    GameData::saveNumberOfCourt(2);
    GameData::saveWorldTourMode(7);
    store_.clear();

    // The limits match those on reading, but a rejected save acts differently: the earlier value
    // stays in mirror and store instead of dropping to 0.
    GameData::saveCurrentAIDressNumber(32);
    GameData::saveCurrentAIDressNumber(-1);
    GameData::saveNumberOfCourt(4);
    GameData::saveWorldTourMode(14);
    GameData::saveWorldTourMode(-1);
    GameData::saveChooseWhichPlayer(-1);
    GameData::saveChooseWhichPlayer(32);
    EXPECT_TRUE(store_.events.empty());
    EXPECT_EQ(GameData::AInumber, 4);
    EXPECT_EQ(GameData::currentCourtNumber, 2);
    EXPECT_EQ(GameData::choosedWorldTourNumber, 7);
    EXPECT_EQ(GameData::chooseWhichPlayer, 0);
}

TEST_F(SettingsTest, ChoosingACharacterDressesThePlayerAndHandsItThePlayerPoints) {
    GameData::Scores points{};
    points[5] = 500;
    points[9] = 300;
    GameData::saveAICurrentScores(points);
    store_.clear();

    GameData::saveChooseWhichPlayer(5);
    EXPECT_EQ(stored("choose_which_player"), 5);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), Store::AI_Body_limb[5]);
    // The player's points replace the 500 of character 5. The player has none stored yet, so 0 is
    // written, and this does not create the player's own key.
    EXPECT_EQ(stored("player_sum_scores5"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("player_sum_scores"));
    // Character 9 swaps places with character 0, which then trails the tied characters 1..8.
    EXPECT_EQ(GameData::readWorldRanking()[0], 9);
    // Character 5 stays at position 5 and so has place 6, and character 0 sits at position 9,
    // place 10.
    EXPECT_EQ(GameData::readRankingScores()[5], 6);
    EXPECT_EQ(GameData::readRankingScores()[0], 10);
    EXPECT_EQ(store_.flushes(), 0);
    // Points stored and ranked, then ranked once more.
    EXPECT_TRUE(
        inOrder({"choose_which_player", "player address_0", "player_sum_scores31",
                 "scores_ranking0", "world_ranking31", "scores_ranking0", "world_ranking31"}));

    // The player's stored points, when there are any, go to the new character.
    GameData::savePlayerSumSocre(1200);
    GameData::saveIsBoyPlaying(-1);
    // With the woman now active, the choice dresses her from AI_girl_limb and leaves the man in
    // character 5's outfit. The 1200 player points exceed the 300 of character 9, so character 3
    // takes first place.
    GameData::saveChooseWhichPlayer(3);
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress(), Store::AI_girl_limb[3]);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), Store::AI_Body_limb[5]);
    EXPECT_EQ(GameData::readAICurrentScores()[3], 1200);
    EXPECT_EQ(GameData::readWorldRanking()[0], 3);
    EXPECT_EQ(GameData::readChooseWhichPlayer(), 3);
}

TEST_F(SettingsTest, TheTutorialFlagStoresOneOrMinusOneAndOnlyNotDoneClearsTheBounceCounter) {
    struct Case {
        std::function<void()> save;
        int stored;
        bool clears;
    };
    // The sign decides, for int and bool arguments alike: above zero is stored as 1, the rest as
    // -1. Thus 5 becomes 1 and -3 becomes -1.
    const std::vector<Case> cases = {
        {[] { GameData::saveHasTrainning(0); }, -1, true},
        {[] { GameData::saveHasTrainning(-3); }, -1, true},
        {[] { GameData::saveHasTrainning(5); }, 1, false},
        {[] { GameData::saveHasTrainning(1); }, 1, false},
        {[] { GameData::saveHasTrainning(true); }, 1, false},
        {[] { GameData::saveHasTrainning(false); }, -1, true},
    };
    for (const auto& c : cases) {
        // Set afresh for every case, so that a counter cleared by an earlier case cannot be
        // mistaken for one cleared now.
        GroundCollisionPlane001::tranningNum = 2;
        c.save();
        EXPECT_EQ(stored("has_trainning"), c.stored);
        EXPECT_EQ(GameData::readHasTranning(), c.stored > 0);
        EXPECT_EQ(GroundCollisionPlane001::tranningNum, c.clears ? 0 : 2);
    }
    EXPECT_EQ(store_.flushes(), 0);
}

// A fresh process starts its counter mirror at 0; the advance must start from what is stored.
TEST_F(SettingsTest, TheAfterMatchCounterAdvancesTheStoredValueAndGatesOncePerMatch) {
    given("SUM_PLAYING_GAME_NUMBER_NAME", 1);
    // The counter runs through 0, 1, 2 and back to 0. The gate wants an even value and closes
    // after one successful read until the next advance readies it again: 2 and 0 let one read
    // through, 1 lets none.
    GameData::savePlayingGameNumberGame();
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 2);
    EXPECT_EQ(store_.events, std::vector<std::string>{"SUM_PLAYING_GAME_NUMBER_NAME"});
    EXPECT_TRUE(GameData::readShouldShowFullScreenSmall());
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());

    // 2 wraps to 0, which is even as well, so two of the three steps in a cycle open the gate.
    GameData::savePlayingGameNumberGame();
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 0);
    EXPECT_TRUE(GameData::readShouldShowFullScreenSmall());
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());

    GameData::savePlayingGameNumberGame();
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 1);
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    EXPECT_EQ(store_.flushes(), 0);
}

TEST_F(SettingsTest, TheGateOpensOnceBeforeTheFirstMatchWhenTheStoredCounterIsEven) {
    given("SUM_PLAYING_GAME_NUMBER_NAME", 2);
    // The gate starts out ready, so no advance is needed first and the stored counter alone
    // decides. The read also copies that counter into its mirror.
    EXPECT_TRUE(GameData::readShouldShowFullScreenSmall());
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    EXPECT_EQ(GameData::sumPlayingGameNumber, 2);

    // A counter outside its cycle counts as 0.
    given("SUM_PLAYING_GAME_NUMBER_NAME", 7);
    // 7 is not in 0 to 2, so the advance starts from 0 and stores 1; wrapping 8 by three would
    // have given 2.
    GameData::savePlayingGameNumberGame();
    EXPECT_EQ(stored("SUM_PLAYING_GAME_NUMBER_NAME"), 1);
}

}  // namespace
}  // namespace data_test
