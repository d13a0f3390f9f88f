/*
 * Loads and stores the player's settings, choices, totals and match counter, mostly as a static
 * mirror paired with a stored key. Reading refreshes the mirror from the store, and saving sets
 * the mirror before writing the key. Switches are stored as integers and returned as bool, while
 * choices that index a table are range-checked when read and when saved. Save flushes the
 * preferences; the score and coin totals call it directly, whereas the simple setters leave that
 * to their caller.
 */
#include "data/game_data.hpp"
#include "data/saved_values.hpp"
#include "data/store.hpp"
#include "match/ground_collision_plane001.hpp"
#include "platform/store/prefs.hpp"

namespace {

constexpr int kLastCharacter = GameData::AI_COUNT - 1;
constexpr int kLastTour = GameData::TOUR_COUNT - 1;
constexpr int kLastCourt = Store::GROUND_NUMBER - 1;
constexpr int kMatchCounterCycle = 3;

// The mirror keeps the raw stored integer, and only the returned bool is interpreted by isOn. The
// defaults are 1 for on and -1 for off.
bool readFlag(std::string_view key, int defaultValue, int& mirror) {
    mirror = saved::readInt(key, defaultValue);
    return saved::isOn(mirror);
}

void saveValue(std::string_view key, int value, int& mirror) {
    mirror = value;
    saved::writeInt(key, mirror);
}

// A stored choice used as a table index: outside its table it reads as the default.
int readIndex(std::string_view key, int defaultValue, int last, int& mirror) {
    mirror = saved::readChecked(key, defaultValue, 0, last);
    return mirror;
}

}  // namespace

void GameData::Init() {
    readAllData();
}

// Fills the mirrors at start-up. A mirror not read here, such as the match counter, holds its
// initial value until its own reader runs.
void GameData::readAllData() {
    version = saved::readInt(VERSION_NAME, 1);
    readSound();
    readMusic();
    readFirstServePlayer();
    readIsBoyPlaying();
    readHasChoosePlayer();
    readChooseWhichPlayer();
    readNumberOfGames();
    readNumberOfSets();
    readIsTieBreak();
    readBoyPlayerCurrentDress();
    readGirlPlayerCurrentDress();
    readNumberOfCourt();
    readCurrentAINumber();
    readPlayerSumSocre();
    readWorldTourMode();
    readPlayerSumCoin();
    readAICurrentScores();
    readRankingScores();
    readWorldRanking();
    readWorldTourLock();
}

void GameData::Save() {
    engine::PlayerPrefs::save();
}

bool GameData::readSound() {
    return readFlag(SOUND_NAME, 1, isSoundEnable);
}

void GameData::saveSound(int newSound) {
    saveValue(SOUND_NAME, newSound, isSoundEnable);
}

bool GameData::readMusic() {
    return readFlag(MUSIC_NAME, 1, isMusicEnable);
}

void GameData::saveMusic(int newMusic) {
    saveValue(MUSIC_NAME, newMusic, isMusicEnable);
}

bool GameData::readFirstServePlayer() {
    return readFlag(FIRST_SERVE_PLAYER_NAME, 1, firstServePlayer);
}

void GameData::saveFirstServePlayer(int newServePlayer) {
    saveValue(FIRST_SERVE_PLAYER_NAME, newServePlayer, firstServePlayer);
}

bool GameData::readHasChoosePlayer() {
    return readFlag(HAS_CHOOSE_PLAYER_NAME, -1, hasChoosePlayer);
}

void GameData::saveHasChoosePlayer(int newHasChoosePlayer) {
    saveValue(HAS_CHOOSE_PLAYER_NAME, newHasChoosePlayer, hasChoosePlayer);
}

bool GameData::readIsBoyPlaying() {
    return readFlag(IS_BOY_PLAYING_NAME, 1, isBoyPLaying);
}

void GameData::saveIsBoyPlaying(int newIsBoyPlaying) {
    saveValue(IS_BOY_PLAYING_NAME, newIsBoyPlaying, isBoyPLaying);
}

int GameData::readChooseWhichPlayer() {
    return readIndex(CHOOSE_PLAYER_NUMBER_NAME, 0, kLastCharacter, chooseWhichPlayer);
}

void GameData::saveChooseWhichPlayer(int newWhich) {
    // An index outside the table is dropped before anything changes, since it is used below to
    // index AICurrentScores.
    if (!saved::inRange(newWhich, 0, kLastCharacter)) return;
    saveValue(CHOOSE_PLAYER_NUMBER_NAME, newWhich, chooseWhichPlayer);
    // The dress goes to whichever player the stored flag names, so a caller switching between boy
    // and girl has to save that flag first.
    if (readIsBoyPlaying()) {
        saveBoyPlayerCurrentDress(newWhich);
    } else {
        saveGirlPlayerCurrentDress(newWhich);
    }
    // The new character takes over the player's points.
    readAICurrentScores();
    AICurrentScores[newWhich] = readPlayerSumSocre();
    saveAICurrentScores();
    ScoresSystemRanking();
}

// Holds a switch and not a count: the mirror is is4vs4, and an absent key reads as on.
bool GameData::readNumberOfGames() {
    return readFlag(NUMBER_OF_GAMES_NAME, 1, is4vs4);
}

void GameData::saveNumberOfGames(int newIs4vs4) {
    saveValue(NUMBER_OF_GAMES_NAME, newIs4vs4, is4vs4);
}

bool GameData::readNumberOfSets() {
    return readFlag(NUMBER_OF_SETS_NAME, 1, is3sets);
}

void GameData::saveNumberOfSets(int newIs3sets) {
    saveValue(NUMBER_OF_SETS_NAME, newIs3sets, is3sets);
}

bool GameData::readIsTieBreak() {
    return readFlag(IS_TIE_BREAK_NAME, 1, isTieBreak);
}

void GameData::saveIsTieBreak(int newIsTieBreak) {
    saveValue(IS_TIE_BREAK_NAME, newIsTieBreak, isTieBreak);
}

int GameData::readCurrentAINumber() {
    return readIndex(AI_PLAYER_NUMBER_NAME, 0, kLastCharacter, AInumber);
}

// Writes the same key and mirror that readCurrentAINumber reads, so it sets the current opponent.
void GameData::saveCurrentAIDressNumber(int currentAiNumber) {
    if (!saved::inRange(currentAiNumber, 0, kLastCharacter)) return;
    saveValue(AI_PLAYER_NUMBER_NAME, currentAiNumber, AInumber);
}

int GameData::readNumberOfCourt() {
    return readIndex(CURRENT_COURT_NAME, 0, kLastCourt, currentCourtNumber);
}

void GameData::saveNumberOfCourt(int courtNumber) {
    if (!saved::inRange(courtNumber, 0, kLastCourt)) return;
    saveValue(CURRENT_COURT_NAME, courtNumber, currentCourtNumber);
}

// The value is the index of the chosen tour, bounded by the number of tours.
int GameData::readWorldTourMode() {
    return readIndex(CHOOSED_WORLD_TOUR_MODE_NAME, 0, kLastTour, choosedWorldTourNumber);
}

void GameData::saveWorldTourMode(int newWorldTour) {
    if (!saved::inRange(newWorldTour, 0, kLastTour)) return;
    saveValue(CHOOSED_WORLD_TOUR_MODE_NAME, newWorldTour, choosedWorldTourNumber);
}

int GameData::readPlayerSumSocre() {
    playerCurrentScores = saved::readInt(PLAYER_SUM_SCORES_NAME, 0);
    return playerCurrentScores;
}

void GameData::savePlayerSumSocre(int newScores) {
    saveValue(PLAYER_SUM_SCORES_NAME, newScores, playerCurrentScores);
    Save();
}

int GameData::readPlayerSumCoin() {
    playerSumCoin = saved::readInt(PLAYER_SUM_COIN_NAME, PLAYER_SUM_COIN_DEFAULT);
    return playerSumCoin;
}

void GameData::savePlayerSumCoin(int newCoin) {
    saveValue(PLAYER_SUM_COIN_NAME, newCoin, playerSumCoin);
    Save();
}

bool GameData::readHasTranning() {
    return saved::isOn(saved::readInt(HAS_TRANNING, -1));
}

void GameData::saveHasTrainning(bool hasBool) {
    if (hasBool) {
        saved::writeInt(HAS_TRANNING, 1);
    } else {
        // Turning the flag off also restarts the tranningNum counter; turning it on leaves that
        // counter alone.
        saved::writeInt(HAS_TRANNING, -1);
        GroundCollisionPlane001::tranningNum = 0;
    }
}

// Callers passing an int need this overload: -1 converted straight to bool would be true, while
// the comparison turns it into false.
void GameData::saveHasTrainning(int hasInt) {
    saveHasTrainning(hasInt >= 1);
}

bool GameData::readShouldShowFullScreenSmall() {
    readIndex(SUM_PLAYING_GAME_NUMBER_NAME, 0, kMatchCounterCycle - 1, sumPlayingGameNumber);
    // The counter runs 0, 1, 2 and back to 0, so 0 and 2 pass this test and 1 does not: two
    // matches out of three qualify. hasShow then limits a qualifying match to a single true
    // answer.
    if (sumPlayingGameNumber % 2 != 0) return false;
    if (hasShow) return false;
    hasShow = true;
    return true;
}

void GameData::savePlayingGameNumberGame() {
    // Clearing the mark lets the next qualifying match answer true once more.
    hasShow = false;
    // Advance what is stored, not the start value: a fresh process has not read the counter yet.
    readIndex(SUM_PLAYING_GAME_NUMBER_NAME, 0, kMatchCounterCycle - 1, sumPlayingGameNumber);
    sumPlayingGameNumber = (sumPlayingGameNumber + 1) % kMatchCounterCycle;
    saved::writeInt(SUM_PLAYING_GAME_NUMBER_NAME, sumPlayingGameNumber);
}
