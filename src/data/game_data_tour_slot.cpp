/*
 * Saves and restores one slot per tour, holding the state of an unfinished tour or match. On
 * saving, values go from the live game variables or the caller into a mirror indexed by tour, and
 * from there to the store under a key built from a base name and the tour index. Restoring prefers
 * the store and mostly falls back on the mirror, so a value saved earlier in the same process
 * survives a missing key. The stored state tells whether a slot is in use, and callers need to
 * check it before trusting the other values. An invalid tour index is ignored by writers and
 * yields a fixed value from readers.
 */
#include <array>
#include <cmath>
#include <string>

#include "data/game_data.hpp"
#include "data/saved_values.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"

namespace {

// Stored data depends on these spellings, "WOLRD_" and "PALYER" included.
constexpr std::string_view kStateKey = "world_Tour_Save_State";
constexpr std::string_view kMatchNumberKey = "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME";
constexpr std::string_view kAINumberKey = "WORLD_TOUR_SAVE_AI_NUMBER_NAME";
constexpr std::string_view kDrawKey = "WORLD_TOUR_SAVE_AI_PALYERS_NAME";
constexpr std::string_view kBigAIKey = "WOLRD_TOUR_SAVE_BIG_AI_NAME";
constexpr std::string_view kBigPlayerKey = "WORLD_TOUR_SAVE_BIG_PLAYER_NAME";
constexpr std::string_view kSmallAIKey = "WORLD_TOUR_SAVE_SMALL_AI_NAME";
constexpr std::string_view kSmallPlayerKey = "WORLD_TOUR_SAVE_SMALL_PLAYER_NAME";
constexpr std::string_view kScoresPlayerKey = "WORLD_TOUR_SAVE_SCORES_PALYER_NAME";
constexpr std::string_view kScoresAIKey = "WORLD_TOUR_SAVE_SCORES_AI_NAME";
constexpr std::string_view kServerKey = "WORLD_TOUR_SAVE_SERVER_NAME";
constexpr std::string_view kTieBreakKey = "WORLD_TOUR_SAVE_IS_TIE_BREAK";
constexpr std::string_view k4vs4Key = "WORLD_TOUR_SAVE_IS_4VS4_NAME";
constexpr std::string_view k3SetsKey = "WORLD_TOUR_SAVE_IS_3SETS_NAME";
constexpr std::string_view kSetsKey = "WORLD_TOUR_SAVE_SETS_NAME";
constexpr std::string_view kAISetsKey = "WORLD_TOUR_SAVE_AI_SETS_NAME";
constexpr std::string_view kPlayerSetsKey = "WORLD_TOUR_SAVE_PLAYER_SETS_NAME";
constexpr std::string_view kSetDetermineKey = "WORLD_TOUR_SAVE_isSetDetermineVictory_NAME";

// Ranges of the restored values that index tables or drive the score: a value outside them
// reads as absent.
constexpr int kLastCharacter = GameData::AI_COUNT - 1;
// Set numbers count from 0, so the highest one allowed is one below the table size.
constexpr int kLastSet = GameInning::SETS_LARGEST_NUMBER - 1;
// Seven is the most games a side can win in a set, as in 7-5 or 7-6.
constexpr int kMostGames = 7;
constexpr int kMostPoints = 8;  // a tie-break game counts on past the advantage
// Stage -1 is a legal stored value, so it cannot serve as a sign that the stage is absent; that
// case falls back on the mirror or on 0.
constexpr int kFirstStage = -1;
constexpr int kLastStage = 5;

// Guards each use of a tour as an array index, because the mirrors have one element per tour.
bool validTour(int t) {
    return saved::inRange(t, 0, GameData::TOUR_COUNT - 1);
}

std::string slotKey(std::string_view base, int t) {
    return saved::key(base, t);
}

// The entry number is joined on here with a plus sign, unlike the set scores, which pass both
// indices to saved::key. Changing the form would orphan draws already stored.
std::string drawKey(int t, int entry) {
    return saved::key(kDrawKey, t) + "+" + std::to_string(entry);
}

// The stored value, else the value last saved in this process, else 0.
int readSlot(const std::string& key, int mirror, int low, int high) {
    // The mirror is checked too, since it may hold a value that was saved without a range check.
    // For the range 0 to 7, a mirror of 9 gives the fallback 0.
    const int fallback = saved::inRange(mirror, low, high) ? mirror : 0;
    return saved::readChecked(key, fallback, low, high);
}

// The value is not range-checked here; the limits apply on reading. A saved stage of 6 would read
// back as 0, because both the store and the mirror lie outside -1 to 5.
void saveSlot(std::string_view base, GameData::SlotInts& mirror, int t, int value) {
    if (!validTour(t)) return;
    mirror[t] = value;
    saved::writeInt(slotKey(base, t), value);
}

// Leaves the mirror untouched and uses it only as the fallback. An invalid tour gives 0, which
// looks the same as a genuine 0.
int readSlotValue(std::string_view base, const GameData::SlotInts& mirror, int t, int low,
                  int high) {
    if (!validTour(t)) return 0;
    return readSlot(slotKey(base, t), mirror[t], low, high);
}

// The sixteen match statistics, in the order in which they are saved and restored.
struct IntStatistic {
    std::string_view key;
    // Being a reference, this reaches the GameInning variable itself, so a restore can assign
    // through it even though the table entry is const.
    int& live;
    GameData::SlotInts& slot;
};
struct FloatStatistic {
    std::string_view key;
    float& live;
    GameData::SlotFloats& slot;
};

// Builds the key and both references from a single name: aces_AI gives the key
// WORLD_TOUR_SAVE_aces_AI_NAME together with GameInning::aces_AI and GameData::aces_AI. Renaming
// such a field therefore changes its stored key and loses the values saved under the old one.
#define TENNIS_SLOT_STAT(name)                                             \
    IntStatistic {                                                         \
        "WORLD_TOUR_SAVE_" #name "_NAME", GameInning::name, GameData::name \
    }
#define TENNIS_SLOT_FLOAT_STAT(name)                                       \
    FloatStatistic {                                                       \
        "WORLD_TOUR_SAVE_" #name "_NAME", GameInning::name, GameData::name \
    }

const std::array<IntStatistic, 4> kServeStatistics = {
    TENNIS_SLOT_STAT(firstServeSum_player), TENNIS_SLOT_STAT(firstServeSuccess_player),
    TENNIS_SLOT_STAT(firstServeSum_AI), TENNIS_SLOT_STAT(firstServeSuccess_AI)};
// Floats need an array of their own. Saving and restoring visit it between the two integer arrays,
// which gives the order 4, 2, 10.
const std::array<FloatStatistic, 2> kFastestServes = {TENNIS_SLOT_FLOAT_STAT(serveFastest_player),
                                                      TENNIS_SLOT_FLOAT_STAT(serveFastest_AI)};
const std::array<IntStatistic, 10> kPointStatistics = {
    TENNIS_SLOT_STAT(aces_player),           TENNIS_SLOT_STAT(aces_AI),
    TENNIS_SLOT_STAT(winners_player),        TENNIS_SLOT_STAT(winners_AI),
    TENNIS_SLOT_STAT(BreakPointsSum_player), TENNIS_SLOT_STAT(BreakPointsSuccess_player),
    TENNIS_SLOT_STAT(BreakPointsSum_AI),     TENNIS_SLOT_STAT(BreakPointsSuccess_AI),
    TENNIS_SLOT_STAT(TotalPointWon_player),  TENNIS_SLOT_STAT(TotalPointWon_AI)};

#undef TENNIS_SLOT_STAT
#undef TENNIS_SLOT_FLOAT_STAT

// Copies the live counter into the mirror first, then stores the mirror, so both hold the same
// number.
void saveStatistic(const IntStatistic& s, int t) {
    s.slot[t] = s.live;
    saved::writeInt(slotKey(s.key, t), s.slot[t]);
}

void saveStatistic(const FloatStatistic& s, int t) {
    s.slot[t] = s.live;
    saved::writeFloat(slotKey(s.key, t), s.slot[t]);
}

// A restore refreshes the slot's mirror from the store and hands the value on.
void restoreStatistic(const IntStatistic& s, int t) {
    // No range limit applies to these counters. A missing key keeps the mirror's value, which then
    // replaces the live one.
    s.slot[t] = saved::readInt(slotKey(s.key, t), s.slot[t]);
    s.live = s.slot[t];
}

void restoreStatistic(const FloatStatistic& s, int t) {
    // A NaN or infinite mirror must not become the fallback, or it would spread into the live
    // statistic; it is replaced by 0.
    const float fallback = std::isfinite(s.slot[t]) ? s.slot[t] : 0.0f;
    s.slot[t] = saved::readFloat(slotKey(s.key, t), fallback);
    s.live = s.slot[t];
}

// Stored switches use 1 and -1, the same form as the general settings, so a slot value can be
// handed straight to their setters.
int flag(bool on) {
    return on ? 1 : -1;
}

}  // namespace

// Returns -1 for an empty slot, 0 when only the stage and draw are kept, and 1 for a match in
// progress. Unlike the other slot values it never falls back on the mirror: a missing,
// out-of-range or invalid entry counts as empty.
int GameData::readWorldTourSaveState(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return -1;
    return saved::readChecked(slotKey(kStateKey, worldTourNumber), -1, -1, 1);
}

void GameData::saveWorldTourSaveState(int worldTourNumber, int value) {
    saveSlot(kStateKey, worldTourSaveState, worldTourNumber, value);
}

int GameData::readWorldTourSaveCurrentMatchNumber(int worldTourNumber) {
    return readSlotValue(kMatchNumberKey, worldTourSaveCurrentMatchNumber, worldTourNumber,
                         kFirstStage, kLastStage);
}

void GameData::saveWorldTourSaveCurrentMatchNumber(int worldTourNumber, int value) {
    saveSlot(kMatchNumberKey, worldTourSaveCurrentMatchNumber, worldTourNumber, value);
}

int GameData::readWorldTourSaveAINumber(int worldTourNumber) {
    return readSlotValue(kAINumberKey, worldTourSaveCurrentAInumber, worldTourNumber, 0,
                         kLastCharacter);
}

void GameData::saveWorldTourSaveAINumber(int worldTourNumber, int value) {
    saveSlot(kAINumberKey, worldTourSaveCurrentAInumber, worldTourNumber, value);
}

// Big innings are limited like set numbers and small innings like games within a set.
int GameData::readWorldTourSaveBigInningAI(int worldTourNumber) {
    return readSlotValue(kBigAIKey, worldTourSaveBigInning_AI, worldTourNumber, 0, kLastSet);
}

void GameData::saveWorldTourSaveBigInningAI(int worldTourNumber, int value) {
    saveSlot(kBigAIKey, worldTourSaveBigInning_AI, worldTourNumber, value);
}

int GameData::readWorldTourSaveBigInningPlayer(int worldTourNumber) {
    return readSlotValue(kBigPlayerKey, worldTourSaveBigInning_Player, worldTourNumber, 0,
                         kLastSet);
}

void GameData::saveWorldTourSaveBigInningPlayer(int worldTourNumber, int value) {
    saveSlot(kBigPlayerKey, worldTourSaveBigInning_Player, worldTourNumber, value);
}

int GameData::readWorldTourSaveSmallInningAI(int worldTourNumber) {
    return readSlotValue(kSmallAIKey, worldTourSaveSmallInning_AI, worldTourNumber, 0, kMostGames);
}

void GameData::saveWorldTourSaveSmallInningAI(int worldTourNumber, int value) {
    saveSlot(kSmallAIKey, worldTourSaveSmallInning_AI, worldTourNumber, value);
}

int GameData::readWorldTourSaveSmallInningPlayer(int worldTourNumber) {
    return readSlotValue(kSmallPlayerKey, worldTourSaveSmallInning_Player, worldTourNumber, 0,
                         kMostGames);
}

void GameData::saveWorldTourSaveSmallInningPlayer(int worldTourNumber, int value) {
    saveSlot(kSmallPlayerKey, worldTourSaveSmallInning_Player, worldTourNumber, value);
}

int GameData::readWorldTourSaveScoresPlayer(int worldTourNumber) {
    return readSlotValue(kScoresPlayerKey, worldTourSaveScore_Player, worldTourNumber, 0,
                         kMostPoints);
}

void GameData::saveWorldTourSaveScoresPlayer(int worldTourNumber, int value) {
    saveSlot(kScoresPlayerKey, worldTourSaveScore_Player, worldTourNumber, value);
}

int GameData::readWorldTourSaveScoresAI(int worldTourNumber) {
    return readSlotValue(kScoresAIKey, worldTourSaveScore_AI, worldTourNumber, 0, kMostPoints);
}

void GameData::saveWorldTourSaveScoresAI(int worldTourNumber, int value) {
    saveSlot(kScoresAIKey, worldTourSaveScore_AI, worldTourNumber, value);
}

// Unlike the other single values, the server reads 0 when absent and refreshes its mirror.
int GameData::readWorldTourSaveAIPlayerServer(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return 0;
    // An absent server gives 0, which the match restore treats like -1, so the AI player serves.
    worldTourSaveAIPlayerServer[worldTourNumber] =
        saved::readInt(slotKey(kServerKey, worldTourNumber), 0);
    return worldTourSaveAIPlayerServer[worldTourNumber];
}

void GameData::saveWorldTourSaveAIPlayerServer(int worldTourNumber, int value) {
    saveSlot(kServerKey, worldTourSaveAIPlayerServer, worldTourNumber, value);
}

// Stores what the mirror row already holds, so the caller has to copy the current draw into that
// row first.
void GameData::saveWorldTourSaveAIPlayers(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const auto& row = worldTourSaveAIPLayers[worldTourNumber];
    for (int i = 0; i < DRAW_ENTRIES; ++i)
        saved::writeInt(drawKey(worldTourNumber, i), row[i]);
}

// Only fills the mirror row; the caller copies it on into the draw. A bad entry falls back singly,
// and the result stays within 0 to kLastCharacter, so it can index the character tables.
void GameData::readWorldTourSaveAIPlayers(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    auto& row = worldTourSaveAIPLayers[worldTourNumber];
    for (int i = 0; i < DRAW_ENTRIES; ++i)
        row[i] = readSlot(drawKey(worldTourNumber, i), row[i], 0, kLastCharacter);
}

// Takes the options from the general settings, which the three readers refresh from the store.
void GameData::saveWorldTourSaveGameOption(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    saveSlot(kTieBreakKey, worldTourSaveIsTieBreak, worldTourNumber, flag(readIsTieBreak()));
    saveSlot(k4vs4Key, worldTourSaveIs4vs4, worldTourNumber, flag(readNumberOfGames()));
    saveSlot(k3SetsKey, worldTourSaveIs3Sets, worldTourNumber, flag(readNumberOfSets()));
}

// Despite its name this restores: the slot's options are loaded and written over the general
// settings, which keep these values after the match as well.
void GameData::resetWorldTourSaveGameOption(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    worldTourSaveIs4vs4[t] = saved::readInt(slotKey(k4vs4Key, t), worldTourSaveIs4vs4[t]);
    saveNumberOfGames(worldTourSaveIs4vs4[t]);
    worldTourSaveIs3Sets[t] = saved::readInt(slotKey(k3SetsKey, t), worldTourSaveIs3Sets[t]);
    saveNumberOfSets(worldTourSaveIs3Sets[t]);
    worldTourSaveIsTieBreak[t] =
        saved::readInt(slotKey(kTieBreakKey, t), worldTourSaveIsTieBreak[t]);
    saveIsTieBreak(worldTourSaveIsTieBreak[t]);
}

// Saves the current set number and, for each of the SLOT_SETS sets, the games of both sides under
// keys carrying tour and set.
void GameData::saveWorldTourSaveStatists(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    saveSlot(kSetsKey, worldTourSaveCurrentSetsNumber, t, GameInning::currentSetsNumber);
    for (int i = 0; i < SLOT_SETS; ++i) {
        worldTourSaveCurrentAISetsNumber[t][i] = GameInning::SetsStatistic_AI[i];
        saved::writeInt(saved::key(kAISetsKey, t, i), worldTourSaveCurrentAISetsNumber[t][i]);
        worldTourSaveCurrentPlayerSetsNumber[t][i] = GameInning::SetsStatistic_player[i];
        saved::writeInt(saved::key(kPlayerSetsKey, t, i),
                        worldTourSaveCurrentPlayerSetsNumber[t][i]);
    }
}

// Loads the saved sets back into GameInning; nothing is cleared.
void GameData::resetWorldTourSaveStatists(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    // A reference into the mirror, so assigning the checked value refreshes the mirror before it
    // is passed to the game.
    int& set = worldTourSaveCurrentSetsNumber[t];
    set = readSlot(slotKey(kSetsKey, t), set, 0, kLastSet);
    GameInning::currentSetsNumber = set;
    for (int i = 0; i < SLOT_SETS; ++i) {
        int& opponent = worldTourSaveCurrentAISetsNumber[t][i];
        opponent = readSlot(saved::key(kAISetsKey, t, i), opponent, 0, kMostGames);
        GameInning::SetsStatistic_AI[i] = opponent;
        int& player = worldTourSaveCurrentPlayerSetsNumber[t][i];
        player = readSlot(saved::key(kPlayerSetsKey, t, i), player, 0, kMostGames);
        GameInning::SetsStatistic_player[i] = player;
    }
}

void GameData::saveWorldTourStatistInfo(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    for (const auto& s : kServeStatistics)
        saveStatistic(s, worldTourNumber);
    for (const auto& s : kFastestServes)
        saveStatistic(s, worldTourNumber);
    for (const auto& s : kPointStatistics)
        saveStatistic(s, worldTourNumber);
}

// The counterpart of saveWorldTourStatistInfo: it replaces the live statistics with the slot's and
// does not zero them.
void GameData::ResetWorldTourStatistInfo(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    for (const auto& s : kServeStatistics)
        restoreStatistic(s, worldTourNumber);
    for (const auto& s : kFastestServes)
        restoreStatistic(s, worldTourNumber);
    for (const auto& s : kPointStatistics)
        restoreStatistic(s, worldTourNumber);
}

void GameData::saveWorldTourSaveIsSetDetermineVictory(int worldTourNumber) {
    // Inside a GameData member the plain name is the per-tour mirror, while the qualified GameRule
    // name is the live bool.
    saveSlot(kSetDetermineKey, isSetDetermineVictory, worldTourNumber,
             flag(GameRule::isSetDetermineVictory));
}

void GameData::readWorldTourSaveIsSetDetermineVictory(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    isSetDetermineVictory[t] =
        saved::readInt(slotKey(kSetDetermineKey, t), isSetDetermineVictory[t]);
    // Only 1 means true, so -1 and an untouched 0 both restore as false.
    GameRule::isSetDetermineVictory = isSetDetermineVictory[t] == 1;
}

// Empties every slot by its state alone. The remaining values stay stored but go unused, because
// the restore functions check the state first.
void GameData::resetWorldTourSaveState() {
    for (int t = 0; t < TOUR_COUNT; ++t)
        saveWorldTourSaveState(t, -1);
}
