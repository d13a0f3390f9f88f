#pragma once

#include <array>
#include <string_view>

// The score and match-statistics store of the match in progress ("player" is the human, "AI" the
// opponent). The tour save slot copies these values and restores an interrupted match into them.
class GameInning {
public:
    static constexpr int SETS_LARGEST_NUMBER = 5;

    // Points in the current game: 0..4 (4 = advantage), in a tie-break game the plain count.
    static inline int player_scores = 0;
    static inline int AI_player_scores = 0;
    // Games in the current set.
    static inline int PlayerWinSmallInningNum = 0;
    static inline int AIPlayerWinSmallInningNum = 0;
    // Sets won.
    static inline int PlayerWinBigInningNum = 0;
    static inline int AIPlayerWinBigInningNum = 0;
    // Index of the current set and the games won in each set.
    static inline int currentSetsNumber = 0;
    static inline std::array<int, SETS_LARGEST_NUMBER> SetsStatistic_player{};
    static inline std::array<int, SETS_LARGEST_NUMBER> SetsStatistic_AI{};

    static inline int firstServeSum_player = 0;
    static inline int firstServeSuccess_player = 0;
    static inline int firstServeSum_AI = 0;
    static inline int firstServeSuccess_AI = 0;
    // Fastest good serve, km/h.
    static inline float serveFastest_player = 0;
    static inline float serveFastest_AI = 0;
    static inline int aces_player = 0;
    static inline int aces_AI = 0;
    static inline int winners_player = 0;
    static inline int winners_AI = 0;
    static inline int BreakPointsSum_player = 0;
    static inline int BreakPointsSuccess_player = 0;
    static inline int BreakPointsSum_AI = 0;
    static inline int BreakPointsSuccess_AI = 0;
    static inline int TotalPointWon_player = 0;
    static inline int TotalPointWon_AI = 0;

    // The call for each point count of a normal game; a tie-break shows its counts as numbers.
    static constexpr std::array<std::string_view, 5> scroresString = {"0", "15", "30", "40", "AD"};
};
