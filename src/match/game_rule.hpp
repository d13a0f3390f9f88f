#pragma once

#include <array>

// The match's rule book: server, tie-break state and the world tour's stage and tables.
class GameRule {
public:
    enum class servePlayer { PLAYER = 0, AI_PLAYER = 1 };

    // Server of the current game and of the match's first game.
    static inline servePlayer serve_player = servePlayer::PLAYER;
    static inline servePlayer firstServePlayer = servePlayer::PLAYER;
    // A tie-break game is in play.
    static inline bool isSetDetermineVictory = false;

    // Stage of the current tour: a 1000 tour counts 1 (first match) to 5 (title), a Grand Slam
    // 0 (first match) to 5.
    static inline int WT1000CurrentMatch = 0;
    static inline int GSCurrentMatch = -1;

    // By tour index: true for a 1000 tour (draw of 16), false for a Grand Slam (draw of 32).
    static constexpr std::array<bool, 14> WorldTourMode = {
        true, true, false, true, true, true, false, false, true, true, false, true, true, true};
};
