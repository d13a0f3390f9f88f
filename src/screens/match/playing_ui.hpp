#pragma once

#include <vector>

#include "data/mono_instance.hpp"
#include "match/game_rule.hpp"
#include "platform/core/object.hpp"

// The score display with its umpire calls and banners. Until the screen itself is built it only
// registers itself and keeps the requests it was given, in order, so that the match core's calls
// can be followed.
class Playing_UI : public MonoInstance<Playing_UI> {
public:
    enum class middleGUITextState {
        NULL_ = 0,  // NULL itself is a macro
        ACE = 1,
        DOUBLE = 2,
        FAULT = 3,
        DEUCE = 4,
        SCORES = 5,
        OUT = 6,
        ADVANTAGE = 7,
        SET = 8,
        TIEBREAK = 9,
    };
    enum class break_point {
        ONE_BREAK_POINT = 0,
        TWO_BREAK_POINT = 1,
        ONE_SET_POINT = 2,
        TWO_SET_POINT = 3,
        ONE_MATCH_POINT = 4,
        TWO_MATCH_POINT = 5,
    };

    // The live score display; empty while there is none, and every caller then skips its call.
    static inline engine::Ref<Playing_UI> uiPlayingInstance;

    // Registers only here, not in the single-instance register.
    void awake() override;

    void ShowMiddle(middleGUITextState state);
    void ShowBreakPoint(break_point point);
    // Moves the serve marker beside the current server's row.
    void ChangeServeGUIPlace();
    // Refreshes the score table.
    void ShowVSscores() { ++scoreTableRefreshes; }

    std::vector<middleGUITextState> middleCalls;
    std::vector<break_point> breakPointCalls;
    // The server whose row the marker was moved to, one entry per move.
    std::vector<GameRule::servePlayer> serveMarkerRows;
    int scoreTableRefreshes = 0;
};
