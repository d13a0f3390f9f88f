#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/global_define.hpp"

// The game's persistent state, kept in the preference store as ints (and two floats) under fixed
// keys. Every stored value has a mirror register here that other components also read directly;
// the reads refresh the mirror from the store with a default, the saves set it and write the key.
// A flag is stored as 1 or -1 and reads as on when above 0. An index that comes from the store or
// from a caller is checked against its table: outside it a read gives the default and a write
// does nothing.
class GameData {
public:
    static constexpr int AI_COUNT = GlobalDefine::AI_NUMBER;
    static constexpr int TOUR_COUNT = GlobalDefine::worldTourNumber;
    static constexpr int DRAW_ENTRIES = 32;
    static constexpr int SLOT_SETS = 5;

    using Scores = std::array<int, AI_COUNT>;
    using Tours = std::array<int, TOUR_COUNT>;
    using ManDress = std::array<int, GlobalDefine::MAN_LIMB>;
    using GirlDress = std::array<int, GlobalDefine::GIRL_LIMB>;
    using SlotInts = std::array<int, TOUR_COUNT>;
    using SlotFloats = std::array<float, TOUR_COUNT>;
    using SlotDraws = std::array<std::array<int, DRAW_ENTRIES>, TOUR_COUNT>;
    using SlotSets = std::array<std::array<int, SLOT_SETS>, TOUR_COUNT>;

    // ---- Settings, choices and coins ----

    static constexpr std::string_view SOUND_NAME = "game_sound";
    static constexpr std::string_view MUSIC_NAME = "game_music";
    static constexpr std::string_view FIRST_SERVE_PLAYER_NAME = "first_server_player";
    static constexpr std::string_view HAS_CHOOSE_PLAYER_NAME = "has_choose_player";
    static constexpr std::string_view CHOOSE_PLAYER_NUMBER_NAME = "choose_which_player";
    static constexpr std::string_view IS_BOY_PLAYING_NAME = "is_boy_playing";
    static constexpr std::string_view AI_PLAYER_NUMBER_NAME = "AI number";
    static constexpr std::string_view CURRENT_COURT_NAME = "ground number";
    static constexpr std::string_view NUMBER_OF_GAMES_NAME = "number_of_games";
    static constexpr std::string_view NUMBER_OF_SETS_NAME = "number_of_sets";
    static constexpr std::string_view IS_TIE_BREAK_NAME = "if_tie_break";
    static constexpr std::string_view CHOOSED_WORLD_TOUR_MODE_NAME = "Choosed_World_Tour_Mode";
    static constexpr std::string_view PLAYER_SUM_SCORES_NAME = "player_sum_scores";
    // The native bridge's coin operations name this key too.
    static inline std::string_view PLAYER_SUM_COIN_NAME = "player_sum_coining";
    static constexpr std::string_view HAS_TRANNING = "has_trainning";
    static constexpr std::string_view SUM_PLAYING_GAME_NUMBER_NAME = "SUM_PLAYING_GAME_NUMBER_NAME";
    static constexpr std::string_view VERSION_NAME = "version";

    static constexpr int PLAYER_SUM_COIN_DEFAULT = 350000;

    static inline int isSoundEnable = 1;
    static inline int isMusicEnable = 1;
    static inline int firstServePlayer = 1;
    static inline int hasChoosePlayer = -1;
    static inline int chooseWhichPlayer = 0;
    static inline int isBoyPLaying = 1;
    static inline int AInumber = 0;
    static inline int currentCourtNumber = 0;
    static inline int is4vs4 = 1;
    static inline int is3sets = 1;
    static inline int isTieBreak = 1;
    static inline int choosedWorldTourNumber = 0;
    static inline int playerCurrentScores = 0;
    static inline int playerSumCoin = PLAYER_SUM_COIN_DEFAULT;
    // The after-match counter, 0..2, and its once-per-match gate.
    static inline int sumPlayingGameNumber = 0;
    static inline bool hasShow = false;
    static inline int version = 1;

    // The start-up load at every menu-scene start (through readAllData).
    static void Init();
    static void readAllData();
    // Flushes the preference store to disk.
    static void Save();

    static bool readSound();
    static void saveSound(int newSound);
    static bool readMusic();
    static void saveMusic(int newMusic);
    static bool readFirstServePlayer();
    static void saveFirstServePlayer(int newServePlayer);
    static bool readHasChoosePlayer();
    static void saveHasChoosePlayer(int newHasChoosePlayer);
    static bool readIsBoyPlaying();
    static void saveIsBoyPlaying(int newIsBoyPlaying);
    static int readChooseWhichPlayer();
    // Stores the character, dresses the player of the stored sex in its outfit and gives it the
    // stored player points; the sex must be stored first.
    static void saveChooseWhichPlayer(int newWhich);
    static bool readNumberOfGames();
    static void saveNumberOfGames(int newIs4vs4);
    static bool readNumberOfSets();
    static void saveNumberOfSets(int newIs3sets);
    static bool readIsTieBreak();
    static void saveIsTieBreak(int newIsTieBreak);
    static int readCurrentAINumber();
    static void saveCurrentAIDressNumber(int currentAiNumber);
    static int readNumberOfCourt();
    static void saveNumberOfCourt(int courtNumber);
    static int readWorldTourMode();
    static void saveWorldTourMode(int newWorldTour);
    static int readPlayerSumSocre();
    static void savePlayerSumSocre(int newScores);  // flushes
    static int readPlayerSumCoin();
    static void savePlayerSumCoin(int newCoin);  // flushes

    static bool readHasTranning();
    static void saveHasTrainning(bool hasBool);
    static void saveHasTrainning(int hasInt);

    // Whether the small full-screen placement may show now: at most once per finished match,
    // and only while the after-match counter is even.
    static bool readShouldShowFullScreenSmall();
    static void savePlayingGameNumberGame();

    // ---- Ranking and tour progress ----

    static constexpr Scores AI_SUM_SCORES_DEFAULT_VALUE{};
    static constexpr Scores SCORES_RANKING_DEFAULT_NAME = [] {
        Scores identity{};
        for (int i = 0; i < AI_COUNT; ++i)
            identity[i] = i;
        return identity;
    }();
    static constexpr Tours WORLD_TOUR_LOCK_DEFAULT_VALUE = {-1, -1, 1, 1, 1, 1, 1,
                                                            1,  1,  1, 1, 1, 1, 1};
    static constexpr Tours WORLD_TOUR_HAS_PASS_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1,
                                                                -1, -1, -1, -1, -1, -1, -1};
    static constexpr Tours WORLD_TOUR_HAS_WIN_CHAMPION_VALUE = WORLD_TOUR_HAS_PASS_DEFAULT_VALUE;

    // Points by character; places (1-based once ranked) by character; character by place.
    static inline Scores AICurrentScores{};
    static inline Scores scoresRanking{};
    static inline Scores worldRanking{};
    static inline Scores scoresRankingBefore{};
    static inline Scores tmpScores{};
    static inline Scores tmpRanking{};
    // -1 open, 1 locked; 1 passed / won, -1 not.
    static inline Tours worldTourLock = WORLD_TOUR_LOCK_DEFAULT_VALUE;
    static inline Tours worldTourHasPass = WORLD_TOUR_HAS_PASS_DEFAULT_VALUE;
    static inline Tours worldTourHasWinChampion = WORLD_TOUR_HAS_WIN_CHAMPION_VALUE;

    static Scores& readAICurrentScores();
    static void saveAICurrentScores(const Scores& newScore);
    static void saveAICurrentScores();
    static void ScoresSystemRanking();
    static Scores& readRankingScores();
    static Scores& readWorldRanking();
    static void saveRankingScores();
    static void saveWorldRanking();
    static void saveScoresRankingBefore();
    static Scores& readScoresRankingBefore();

    static Tours& readWorldTourLock();
    static Tours& readWorldTourHasPass();
    static Tours& readWorldTourWinChampion();
    static void SaveWorldTourLock(const Tours& newLock);
    static void saveWorldTourHasPass(const Tours& newPass);
    static void SetUnlockNext();
    static void saveWorldTourHasPass(int index);
    static void saveWorldTourWinChampion(int index);
    static void resetWorldTourWinChampion();

    // The settings' tour-data reset: keeps coins, bought gear, options, sound and music.
    static void ResetWorldTourGameData();
    static void ForResetAllData();

    // ---- Dress and gear item states ----

    static constexpr ManDress PLAYER_DEFAULT_DRESS = {1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6};
    static constexpr GirlDress PLAYER_GIRL_DRESS_DEFAULT_VALUE = {1, 13, 1, -1, -1, 4, 3};

    // The man: skin, clothes, sleeve, neck, face, cap, scarf, hair 1..3, racket.
    static inline ManDress PlayerCurrentAddress = PLAYER_DEFAULT_DRESS;
    // The woman: skin, clothes, hair, cap, scarf, face, racket.
    static inline GirlDress playerGirlCurrentDress = PLAYER_GIRL_DRESS_DEFAULT_VALUE;

    using Racket = std::array<int, GlobalDefine::RACKET_NUMBER>;
    using Cap = std::array<int, GlobalDefine::CAP_NUMBER>;
    using Scarf = std::array<int, GlobalDefine::SCARF_NUMBER>;
    using ManClothes = std::array<int, GlobalDefine::MAN_CLOTHES_NUMBER>;
    using GirlClothes = std::array<int, GlobalDefine::GIRL_CLOTHES_NUMBER>;

    static constexpr Racket MAN_STORE_RACKET_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Cap MAN_STORE_CAP_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Scarf MAN_STORE_SCARF_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr ManClothes MAN_STORE_CLOTHES_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1};
    static constexpr Racket GIRL_STORE_RACKET_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Cap GIRL_STORE_CAP_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Scarf GIRL_STORE_SCARF_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr GirlClothes GIRL_STORE_CLOTHES_DEFAULT_VALUE = {-1, -1, -1, -1, -1};

    // Item states: -1 not owned, 0 the chosen character's own outfit (free, no bonus), 1 bought,
    // 2 bought and part of that outfit.
    static inline Racket man_store_racket = MAN_STORE_RACKET_DEFAULT_VALUE;
    static inline Cap man_store_cap = MAN_STORE_CAP_DEFAULT_VALUE;
    static inline Scarf man_store_scarf = MAN_STORE_SCARF_DEFAULT_VALUE;
    static inline ManClothes man_store_clothes = MAN_STORE_CLOTHES_DEFAULT_VALUE;
    static inline Racket girl_store_racket = GIRL_STORE_RACKET_DEFAULT_VALUE;
    static inline Cap girl_store_cap = GIRL_STORE_CAP_DEFAULT_VALUE;
    static inline Scarf girl_store_scarf = GIRL_STORE_SCARF_DEFAULT_VALUE;
    static inline GirlClothes girl_store_clothes = GIRL_STORE_CLOTHES_DEFAULT_VALUE;

    static ManDress& readBoyPlayerCurrentDress();
    static GirlDress& readGirlPlayerCurrentDress();
    static void saveBoyPlayerCurrentDress(const ManDress& currentDress);
    static void saveGirlPlayerCurrentDress(const GirlDress& currentDress);
    // Dress the player in character chooseWhichPlayer's outfit and mark that outfit's gear.
    static void saveBoyPlayerCurrentDress(int chooseWhichPlayer);
    static void saveGirlPlayerCurrentDress(int chooseWhichPlayer);

    static Racket& readManRacketEquip();
    static ManClothes& readManClothesEquip();
    static Cap& readManCapEquip();
    static Scarf& readManScarfEquip();
    static Racket& readGirlRacketEquip();
    static GirlClothes& readGirlClothesEquip();
    static Cap& readGirlCapEquip();
    static Scarf& readGirlScarfEquip();

    // One item's state change: 1 becomes 2; 2 becomes 1 for buyOrEquip 1 and stays 2 otherwise;
    // anything else becomes buyOrEquip. False, with nothing written, for an index outside the
    // category.
    static bool saveManRacketEquip(int index, int buyOrEquip);
    static bool saveManClothesEquip(int index, int buyOrEquip);
    static bool saveManCapEquip(int index, int buyOrEquip);
    static bool saveManScarfEquip(int index, int buyOrEquip);
    static bool saveGirlRacketEquip(int index, int buyOrEquip);
    static bool saveGirlClothesEquip(int index, int buyOrEquip);
    static bool saveGirlCapEquip(int index, int buyOrEquip);
    static bool saveGirlScarfEquip(int index, int buyOrEquip);

    // Take the outfit mark off a category's one marked item.
    static void ResetManRacketEquip();
    static void ResetManClothesEquip();
    static void ResetManCapEquip();
    static void ResetManScarfEquip();
    static void ResetGirlRacketEquip();
    static void ResetGirlClothesEquip();
    static void ResetGirlCapEquip();
    static void ResetGirlScarfEquip();
    static void ResetAllEquipmentForResetData();
    static void ResetAllEquipment();

    // ---- Tour save slots, one per tour ----

    static constexpr SlotInts WORLD_TOUR_SAVE_STATE_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1,
                                                                     -1, -1, -1, -1, -1, -1, -1};

    // -1 nothing saved, 0 tour under way between matches, 1 match interrupted.
    static inline SlotInts worldTourSaveState = WORLD_TOUR_SAVE_STATE_DEFAULT_VALUE;
    static inline SlotInts worldTourSaveCurrentMatchNumber{};
    static inline SlotInts worldTourSaveCurrentAInumber{};
    // Entry i (0..15) is column 0 of draw row i, entry 16 + i its column 1.
    static inline SlotDraws worldTourSaveAIPLayers{};
    static inline SlotInts worldTourSaveBigInning_AI{};
    static inline SlotInts worldTourSaveBigInning_Player{};
    static inline SlotInts worldTourSaveSmallInning_AI{};
    static inline SlotInts worldTourSaveSmallInning_Player{};
    static inline SlotInts worldTourSaveScore_Player{};
    static inline SlotInts worldTourSaveScore_AI{};
    static inline SlotInts worldTourSaveAIPlayerServer{};
    static inline SlotInts worldTourSaveIsTieBreak{};
    static inline SlotInts worldTourSaveIs4vs4{};
    static inline SlotInts worldTourSaveIs3Sets{};
    static inline SlotInts worldTourSaveCurrentSetsNumber{};
    static inline SlotSets worldTourSaveCurrentAISetsNumber{};
    static inline SlotSets worldTourSaveCurrentPlayerSetsNumber{};
    static inline SlotInts isSetDetermineVictory{};
    static inline SlotInts firstServeSum_player{};
    static inline SlotInts firstServeSuccess_player{};
    static inline SlotInts firstServeSum_AI{};
    static inline SlotInts firstServeSuccess_AI{};
    static inline SlotFloats serveFastest_player{};
    static inline SlotFloats serveFastest_AI{};
    static inline SlotInts aces_player{};
    static inline SlotInts aces_AI{};
    static inline SlotInts winners_player{};
    static inline SlotInts winners_AI{};
    static inline SlotInts BreakPointsSum_player{};
    static inline SlotInts BreakPointsSuccess_player{};
    static inline SlotInts BreakPointsSum_AI{};
    static inline SlotInts BreakPointsSuccess_AI{};
    static inline SlotInts TotalPointWon_player{};
    static inline SlotInts TotalPointWon_AI{};

    // Every slot operation takes the tour index first; outside 0..13 a save or restore does
    // nothing, a read gives 0 and the state read -1. None of them flushes.
    static int readWorldTourSaveState(int worldTourNumber);
    static void saveWorldTourSaveState(int worldTourNumber, int value);
    static int readWorldTourSaveCurrentMatchNumber(int worldTourNumber);
    static void saveWorldTourSaveCurrentMatchNumber(int worldTourNumber, int value);
    static int readWorldTourSaveAINumber(int worldTourNumber);
    static void saveWorldTourSaveAINumber(int worldTourNumber, int value);
    static int readWorldTourSaveBigInningAI(int worldTourNumber);
    static void saveWorldTourSaveBigInningAI(int worldTourNumber, int value);
    static int readWorldTourSaveBigInningPlayer(int worldTourNumber);
    static void saveWorldTourSaveBigInningPlayer(int worldTourNumber, int value);
    static int readWorldTourSaveSmallInningAI(int worldTourNumber);
    static void saveWorldTourSaveSmallInningAI(int worldTourNumber, int value);
    static int readWorldTourSaveSmallInningPlayer(int worldTourNumber);
    static void saveWorldTourSaveSmallInningPlayer(int worldTourNumber, int value);
    static int readWorldTourSaveScoresPlayer(int worldTourNumber);
    static void saveWorldTourSaveScoresPlayer(int worldTourNumber, int value);
    static int readWorldTourSaveScoresAI(int worldTourNumber);
    static void saveWorldTourSaveScoresAI(int worldTourNumber, int value);
    static int readWorldTourSaveAIPlayerServer(int worldTourNumber);
    static void saveWorldTourSaveAIPlayerServer(int worldTourNumber, int value);

    static void saveWorldTourSaveAIPlayers(int worldTourNumber);
    static void readWorldTourSaveAIPlayers(int worldTourNumber);
    static void saveWorldTourSaveGameOption(int worldTourNumber);
    static void resetWorldTourSaveGameOption(int worldTourNumber);
    static void saveWorldTourSaveStatists(int worldTourNumber);
    static void resetWorldTourSaveStatists(int worldTourNumber);
    static void saveWorldTourStatistInfo(int worldTourNumber);
    static void ResetWorldTourStatistInfo(int worldTourNumber);
    static void saveWorldTourSaveIsSetDetermineVictory(int worldTourNumber);
    static void readWorldTourSaveIsSetDetermineVictory(int worldTourNumber);
    static void resetWorldTourSaveState();

    // The slot's whole sequences, shared by their several callers.
    // The complete save of an interrupted match, with `state` written right after the options.
    static void saveWorldTourMatchPosition(int worldTourNumber, int state);
    // The tour's stage between matches: an empty slot becomes 0; stage, opponent and draw.
    static void saveWorldTourStage(int worldTourNumber);
    // Restores an interrupted match (state 1) into the score store and the rules, then empties
    // the slot; false when there was none.
    static bool restoreWorldTourMatchPosition(int worldTourNumber);
    // Restores the draw and the stage in states 0 and 1, and in state 1 the slot's options;
    // false in state -1.
    static bool restoreWorldTourStage(int worldTourNumber);

private:
    static bool changeEquip(std::string_view key, std::span<int> states, int index, int buyOrEquip);
    static void resetEquip(std::string_view key, std::span<int> states);
    static void readEquip(std::string_view key, std::span<int> states,
                          std::span<const int> defaults);
    static int currentTourStage(int worldTourNumber);
};
