#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The match's rule book: the game mode, the server and the serve place, the loser of the point
// just played, the tie-break state, the counting of points into games, sets and a match result,
// and the world tour's tables and bookkeeping.
class GameRule {
public:
    enum class GameMode {
        WT_1000 = 0,     // a tour with a draw of 16
        GRAND_SLIM = 1,  // a tour with a draw of 32
        QUICK_PLAYER = 2,
        TRANNING = 3,  // the touch tutorial
    };
    // RIGHT is the deuce side of the serving player: every game starts from it.
    enum class servePlace {
        SERVE_PLACE_1_RIGHT = 0,  // the opponent serves, from its right
        SERVE_PLACE_2_LEFT = 1,   // the opponent serves, from its left
        SERVE_PLACE_3_LEFT = 2,   // the player serves, from his left
        SERVE_PLACE_4_RIGHT = 3,  // the player serves, from his right
    };
    enum class servePlayer { PLAYER = 0, AI_PLAYER = 1 };
    enum class failPlayer { PLAYER = 0, AI_PLAYER = 1 };
    enum class GameWinMode {
        THREE_TWO_WIN = 0,   // best of three sets
        FIVE_THREE_WIN = 1,  // best of five sets
    };

    // ---- Match registers ----

    // Changed only through SaveGameMode, which keeps the mode it replaces.
    static inline GameMode currentGameMode = GameMode::QUICK_PLAYER;
    static inline GameMode lastGameMode = GameMode::QUICK_PLAYER;
    // Server of the current game (in a tie-break, of the next point) and of the match's first
    // game.
    static inline servePlayer serve_player = servePlayer::PLAYER;
    static inline servePlayer firstServePlayer = servePlayer::PLAYER;
    static inline servePlace serve_place = servePlace::SERVE_PLACE_4_RIGHT;
    // Loser of the point just ended.
    static inline failPlayer fail_Player = failPlayer::PLAYER;
    // Winner of the last finished match; a new match does not clear it.
    static inline failPlayer lastWinner = failPlayer::PLAYER;
    // Faults of the serve in progress: 0, 1 or 2.
    static inline int currentServeFailNum = 0;
    // A tie-break game is in play.
    static inline bool isSetDetermineVictory = false;
    // The tie-break option: on, 6-6 leads to a tie-break; off, 6-5 wins the set.
    static inline bool isDetermineEnable = true;
    static inline GameWinMode currentGameWinMode = GameWinMode::THREE_TWO_WIN;
    // Quick-play length 1, 3 or 5: first to 1, 2 or 3 games.
    static inline int quickPlayerSetNumber = 1;
    // The player's tour is over: lost, retired or title won.
    static inline bool shouldShowGameOver = false;
    // Who served the tie-break in play first; the other side opens the next set. Set when the
    // tie-break starts, or, for one resumed from a save, when its first point is counted.
    static inline std::optional<servePlayer> tieBreakFirstServer;

    // ---- Tour tables, by tour index ----

    static constexpr int TOUR_COUNT = 14;

    static constexpr std::array<std::string_view, TOUR_COUNT> WorldTourNameFirstPart = {
        "Indian Wells", "Miami",  "Australia",  "Monte Carlo", "Madrid",   "Rome",  "France",
        "UK",           "Canada", "Cincinnati", "US",          "Shanghai", "Paris", "London"};
    static constexpr std::array<std::string_view, TOUR_COUNT> WorldTourNameSecondPart = {
        "1000",       "1000", "Grand Slam", "1000",       "1000", "1000", "Grand Slam",
        "Grand Slam", "1000", "1000",       "Grand Slam", "1000", "1000", "1000"};
    // True for a 1000 tour (draw of 16), false for a Grand Slam (draw of 32).
    static constexpr std::array<bool, TOUR_COUNT> WorldTourMode = {
        true, true, false, true, true, true, false, false, true, true, false, true, true, true};
    // Court type: 0 hard, 1 grass, 2 red clay, 3 the second hard court.
    static constexpr std::array<int, TOUR_COUNT> WorldTourGroud = {0, 3, 0, 2, 2, 2, 2,
                                                                   1, 0, 3, 3, 0, 0, 1};
    // Colour of the hard courts; -1 for grass and clay.
    static constexpr std::array<int, TOUR_COUNT> WorldTourGroundColor = {4,  1, 0, -1, -1, -1, -1,
                                                                         -1, 0, 1, 4,  0,  2,  -1};
    // Entry fee and prize pool in coins.
    static constexpr std::array<int, TOUR_COUNT> WorldTourBuyIn = {
        250000, 165000, 607000, 160000,  200000, 160000, 525000,
        662000, 130000, 135000, 1000000, 167000, 160000, 437000};
    static constexpr std::array<int, TOUR_COUNT> WorldTourSumCoin = {
        3000000,  1980000, 9720000, 1920000,  2400000, 1920000, 8400000,
        10600000, 1560000, 1620000, 16000000, 2010000, 1920000, 5250000};

    // ---- Tour bookkeeping ----

    // Stage of the current tour: a 1000 tour counts 1 (first match) to 5 (title), a Grand Slam
    // 0 (first match) to 5.
    static inline int WT1000CurrentMatch = 0;
    static inline int GSCurrentMatch = -1;
    // The player's place in the points ranking when the tour started and after its latest match.
    static inline int playerBeforeMatchRanking = -1;
    static inline int playerAfterMatchRanking = -1;

    // Coins for winning quick play of length 1, 3 and 5, and the price of saving a tour match.
    static constexpr std::array<int, 3> quickPlayAddMoney = {2000, 6000, 10000};
    static constexpr int saveCostCoin = 3000;
    // Coin prizes by final place (title, final, semi-final, quarter-final, first match...); the
    // tour list sets them from the tour's prize pool when a tour starts.
    static inline int coinWTChampionPlace = 550;
    static inline int coinWTSecondPlace = 450;
    static inline int coinWTFourPlace = 350;
    static inline int coinWTEightPlace = 250;
    static inline int coinWTSixteenPlace = 150;
    static inline int coinGSChampionPlace = 600;
    static inline int coinGSSecondPlace = 500;
    static inline int coinGSFourPlace = 400;
    static inline int coinGSEightPlace = 300;
    static inline int coinGSSixteenPlace = 200;
    static inline int coinGSThirtyTwoPlace = 100;
    // Ranking points a character holds from one tour once it has finished it at that place.
    static constexpr int scoresWTChampionPlace = 1000;
    static constexpr int scoresWTSecondPlace = 600;
    static constexpr int scoresWTFourPlace = 360;
    static constexpr int scoresWTEightPlace = 180;
    static constexpr int scoresWTSixteenPlace = 90;
    static constexpr int scoresGSChampionPlace = 2000;
    static constexpr int scoresGSSecondPlace = 1200;
    static constexpr int scoresGSFourPlace = 600;
    static constexpr int scoresGSEightPlace = 300;
    static constexpr int scoresGSSixteenPlace = 150;
    static constexpr int scoresGSThirtyTwoPlace = 75;

    // ---- Operations ----

    static void SaveGameMode(GameMode current);
    // Also moves the score display's serve marker while the display exists.
    static void ChangeServePlayer(servePlayer changeServer);

    // Counts the point whose loser is fail_Player: points, games, sets, the match result, the
    // statistics, the point banner, the server after a game and the point's sound.
    static void CountPlayerAndAIplayerScores();
    // The game, set and match judges; each reports whether the point decided its unit.
    static bool JudgeWinOneMatch();
    static bool JudgeWinBigMatch();
    static bool JudgeWinTheGame();

    // The serve place of the next point, right after the count.
    static void SetServePlace();
    // After a fault: the serve again from the same place, or at the second fault the point to the
    // receiver.
    static void ServeFailRestartServe();
    // The default aim of a serve: the middle of the service line of the box diagonally opposite
    // the server.
    static glm::vec3 GetDestinationPoint();

    // The player is out of the tour: the rest of the draw gets its final ranking points.
    static void CalculateLeftScores();
    // Sorts the first num entries ascending in place.
    static std::span<int> sortArray(std::span<int> a, int num);

    // Coin amounts with "," between groups of three digits; empty for a negative amount.
    static std::string GetCoinString(std::int64_t n);

private:
    // The break-point statistics of the point about to be counted.
    static void CountBreakPoints();
    // The break, set or match point banner for the next point.
    static void ShowPointBanner();
    // The won-match part of the tour bookkeeping; true when the match won was the final.
    static bool AddWonTourMatchScores();
};
