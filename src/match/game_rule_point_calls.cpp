#include <optional>

#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "screens/match/playing_ui.hpp"

namespace {

using Banner = Playing_UI::break_point;
using Server = GameRule::servePlayer;

// The banner for a side that can take the game on the next point, with one or two chances:
// a set or match point at 5-4 in games (or in a tie-break), otherwise a break point when the
// other side serves.
std::optional<Banner> gamePointBanner(bool oneChance, bool setPoint, bool leaderNeedsOneSet,
                                      bool leaderReceives) {
    if (setPoint) {
        if (leaderNeedsOneSet) return oneChance ? Banner::ONE_MATCH_POINT : Banner::TWO_MATCH_POINT;
        return oneChance ? Banner::ONE_SET_POINT : Banner::TWO_SET_POINT;
    }
    if (leaderReceives) return oneChance ? Banner::ONE_BREAK_POINT : Banner::TWO_BREAK_POINT;
    return std::nullopt;
}

std::optional<Banner> pointBanner() {
    const int p = GameInning::player_scores;
    const int a = GameInning::AI_player_scores;
    const int P = GameInning::PlayerWinSmallInningNum;
    const int A = GameInning::AIPlayerWinSmallInningNum;
    const int setsBeforeMatchPoint =
        GameRule::currentGameWinMode == GameRule::GameWinMode::THREE_TWO_WIN ? 1 : 2;
    const bool opponentNeedsOneSet = GameInning::AIPlayerWinBigInningNum == setsBeforeMatchPoint;
    const bool playerNeedsOneSet = GameInning::PlayerWinBigInningNum == setsBeforeMatchPoint;

    if (GameRule::isSetDetermineVictory) {
        // A tie-break decides the set, so its game points are set points.
        if (a == 6 && (p == 5 || p == 4))
            return gamePointBanner(p == 5, true, opponentNeedsOneSet, false);
        if (p == 6 && (a == 5 || a == 4))
            return gamePointBanner(a == 5, true, playerNeedsOneSet, false);
        return std::nullopt;
    }
    if (a == 3 && (p == 2 || p == 1))
        return gamePointBanner(p == 2, A == 5 && P == 4, opponentNeedsOneSet,
                               GameRule::serve_player == Server::PLAYER);
    if (p == 3 && (a == 2 || a == 1))
        return gamePointBanner(a == 2, P == 5 && A == 4, playerNeedsOneSet,
                               GameRule::serve_player == Server::AI_PLAYER);
    return std::nullopt;
}

}  // namespace

void GameRule::ShowPointBanner() {
    Playing_UI* ui = Playing_UI::uiPlayingInstance.get();
    if (!ui) return;
    if (const auto banner = pointBanner()) ui->ShowBreakPoint(*banner);
}

// A break point is a point that the receiver can win to take the game: one per such point
// played, converted when the receiver wins it.
void GameRule::CountBreakPoints() {
    const bool playerReceives = serve_player == Server::AI_PLAYER;
    const int receiver = playerReceives ? GameInning::player_scores : GameInning::AI_player_scores;
    const int server = playerReceives ? GameInning::AI_player_scores : GameInning::player_scores;
    const int gamePoint = isSetDetermineVictory ? 6 : 3;
    if (receiver < gamePoint || receiver <= server) return;
    const bool receiverWon = playerReceives == (fail_Player == failPlayer::AI_PLAYER);
    if (playerReceives) {
        ++GameInning::BreakPointsSum_player;
        if (receiverWon) ++GameInning::BreakPointsSuccess_player;
    } else {
        ++GameInning::BreakPointsSum_AI;
        if (receiverWon) ++GameInning::BreakPointsSuccess_AI;
    }
}
