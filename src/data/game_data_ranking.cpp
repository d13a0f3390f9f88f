/*
 * Keeps the character ranking and the progress through the tours in static mirrors backed by
 * stored arrays. A reader refreshes its mirror from the store and returns a reference to it; a
 * writer changes the mirror and then stores it. Saving the scores re-ranks them, so both ranking
 * arrays follow from the scores. Passing a tour leads on to unlocking the next one, and the reset
 * functions run many of these writers in an order that matters.
 */
#include <algorithm>
#include <utility>

#include "data/game_data.hpp"
#include "data/saved_values.hpp"

namespace {

constexpr std::string_view kScoresKey = "player_sum_scores";
constexpr std::string_view kRankingKey = "scores_ranking";
constexpr std::string_view kWorldRankingKey = "world_ranking";
constexpr std::string_view kRankingBeforeKey = "scores_ranking_before_save";
constexpr std::string_view kLockKey = "World_Tour_Lock";
constexpr std::string_view kPassKey = "World_Tour_Has_Passed";
constexpr std::string_view kChampionKey = "WORLD_TOUR_WIN_CHAMPION";

constexpr int kCount = GameData::AI_COUNT;

// Places run 1..32 once ranked, and 0..31 from the defaults of a store never ranked.
void readPlaces(std::string_view base, GameData::Scores& mirror, const GameData::Scores& defaults) {
    // The inclusive upper bound is kCount and not kCount - 1, because the last place is 32.
    for (int i = 0; i < kCount; ++i)
        mirror[i] = saved::readChecked(saved::key(base, i), defaults[i], 0, kCount);
}

// The world ranking holds character indices.
void readCharacters(std::string_view base, GameData::Scores& mirror) {
    // The bound is one lower than for places: 32 is a valid place but not a valid character index.
    for (int i = 0; i < kCount; ++i)
        mirror[i] = saved::readChecked(saved::key(base, i),
                                       GameData::SCORES_RANKING_DEFAULT_NAME[i], 0, kCount - 1);
}

bool validTour(int index) {
    return saved::inRange(index, 0, GameData::TOUR_COUNT - 1);
}

}  // namespace

GameData::Scores& GameData::readAICurrentScores() {
    saved::readArray(kScoresKey, AICurrentScores, AI_SUM_SCORES_DEFAULT_VALUE);
    return AICurrentScores;
}

void GameData::saveAICurrentScores(const Scores& newScore) {
    AICurrentScores = newScore;
    saveAICurrentScores();
}

void GameData::saveAICurrentScores() {
    saved::writeArray(kScoresKey, AICurrentScores);
    ScoresSystemRanking();
}

// A selection sort, descending, in which a character moves ahead only with strictly more
// points. The swaps decide the order of tied characters, and that order is shown and stored.
void GameData::ScoresSystemRanking() {
    // The sort works on copies, so AICurrentScores stays indexed by character. With just three
    // characters scoring 10, 30 and 20, worldRanking would become 1, 2, 0 and scoresRanking 3, 1,
    // 2.
    tmpScores = AICurrentScores;
    for (int i = 0; i < kCount; ++i)
        tmpRanking[i] = i;
    for (int i = 0; i < kCount; ++i) {
        int best = i;
        for (int j = i; j < kCount; ++j)
            if (tmpScores[best] < tmpScores[j]) best = j;
        if (best != i) {
            // Points and character index have to move together. Scores 10, 10, 20 swap the first
            // with the third, so the tied characters end with 1 ahead of 0.
            std::swap(tmpScores[i], tmpScores[best]);
            std::swap(tmpRanking[i], tmpRanking[best]);
        }
        worldRanking[i] = tmpRanking[i];
    }
    // Inverts the sorted order: worldRanking maps a place to a character, scoresRanking maps a
    // character to its place, counted from 1.
    for (int i = 0; i < kCount; ++i)
        scoresRanking[worldRanking[i]] = i + 1;
    saveRankingScores();
    saveWorldRanking();
}

GameData::Scores& GameData::readRankingScores() {
    readPlaces(kRankingKey, scoresRanking, SCORES_RANKING_DEFAULT_NAME);
    return scoresRanking;
}

GameData::Scores& GameData::readWorldRanking() {
    readCharacters(kWorldRankingKey, worldRanking);
    return worldRanking;
}

void GameData::saveRankingScores() {
    saved::writeArray(kRankingKey, scoresRanking);
}

void GameData::saveWorldRanking() {
    saved::writeArray(kWorldRankingKey, worldRanking);
}

void GameData::saveScoresRankingBefore() {
    // The snapshot is taken from the stored ranking, so it holds the old places only if it is
    // taken before new scores are saved.
    scoresRankingBefore = readRankingScores();
    saved::writeArray(kRankingBeforeKey, scoresRankingBefore);
}

GameData::Scores& GameData::readScoresRankingBefore() {
    // The mirror is its own default, so an absent entry keeps its present value.
    readPlaces(kRankingBeforeKey, scoresRankingBefore, scoresRankingBefore);
    return scoresRankingBefore;
}

GameData::Tours& GameData::readWorldTourLock() {
    saved::readArray(kLockKey, worldTourLock, WORLD_TOUR_LOCK_DEFAULT_VALUE);
    return worldTourLock;
}

GameData::Tours& GameData::readWorldTourHasPass() {
    saved::readArray(kPassKey, worldTourHasPass, WORLD_TOUR_HAS_PASS_DEFAULT_VALUE);
    return worldTourHasPass;
}

GameData::Tours& GameData::readWorldTourWinChampion() {
    saved::readArray(kChampionKey, worldTourHasWinChampion, WORLD_TOUR_HAS_WIN_CHAMPION_VALUE);
    return worldTourHasWinChampion;
}

void GameData::SaveWorldTourLock(const Tours& newLock) {
    worldTourLock = newLock;
    saved::writeArray(kLockKey, worldTourLock);
}

void GameData::saveWorldTourHasPass(const Tours& newPass) {
    worldTourHasPass = newPass;
    saved::writeArray(kPassKey, worldTourHasPass);
}

void GameData::SetUnlockNext() {
    readWorldTourLock();
    // A value above 0 is locked and -1 is open. Locks -1, 1, 1 become -1, -1, 1; when none is
    // locked, nothing is written.
    auto locked =
        std::find_if(worldTourLock.begin(), worldTourLock.end(), [](int lock) { return lock > 0; });
    if (locked == worldTourLock.end()) return;
    *locked = -1;
    saved::writeArray(kLockKey, worldTourLock);
}

// Each pass unlocks at most one tour, the first locked one, whichever tour was passed.
void GameData::saveWorldTourHasPass(int index) {
    if (!validTour(index)) return;
    readWorldTourHasPass();
    // Only a tour still at -1 counts as newly passed. Without this check, passing the same tour
    // again would unlock a further one.
    if (worldTourHasPass[index] != -1) return;
    worldTourHasPass[index] = 1;
    saved::writeArray(kPassKey, worldTourHasPass);
    SetUnlockNext();
}

void GameData::saveWorldTourWinChampion(int index) {
    if (!validTour(index)) return;
    readWorldTourWinChampion();
    if (worldTourHasWinChampion[index] != -1) return;
    worldTourHasWinChampion[index] = 1;
    saved::writeInt(saved::key(kChampionKey, index), 1);
}

void GameData::resetWorldTourWinChampion() {
    worldTourHasWinChampion.fill(-1);
    saved::writeArray(kChampionKey, worldTourHasWinChampion);
}

void GameData::ResetWorldTourGameData() {
    saveFirstServePlayer(1);
    saveHasChoosePlayer(-1);
    // Has to come before saveChooseWhichPlayer, which reads this flag to decide whose dress to
    // store.
    saveIsBoyPlaying(1);
    saveChooseWhichPlayer(0);
    // Has to follow saveChooseWhichPlayer, which copies the player's old total into the table, and
    // to precede the snapshot of the places below.
    saveAICurrentScores(AI_SUM_SCORES_DEFAULT_VALUE);
    saveCurrentAIDressNumber(0);
    saveNumberOfCourt(0);
    saveWorldTourMode(0);
    savePlayerSumSocre(0);
    saveScoresRankingBefore();
    saveWorldTourHasPass(WORLD_TOUR_HAS_PASS_DEFAULT_VALUE);
    SaveWorldTourLock(WORLD_TOUR_LOCK_DEFAULT_VALUE);
    resetWorldTourWinChampion();
    // No item may stay marked as outfit until the next character choice.
    ResetAllEquipmentForResetData();
    resetWorldTourSaveState();
    Save();
}

void GameData::ForResetAllData() {
    ResetWorldTourGameData();
    savePlayerSumCoin(PLAYER_SUM_COIN_DEFAULT);
    ResetAllEquipment();
    saveHasTrainning(-1);
    saveNumberOfGames(1);
    saveNumberOfSets(1);
    saveMusic(1);
    saveSound(1);
    saveIsTieBreak(1);
}
