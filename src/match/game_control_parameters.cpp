/*
 * Brings the shared match registers to their opening state: time scale, server, match length,
 * score, serve place and the players' movement. The score is cleared first, and a saved tour match
 * may then be restored over it. Server and serve place are settled after that, so they fit a
 * resumed match as well as a new one. The score display is refreshed once these values stand.
 */
#include "data/game_data.hpp"
#include "data/global_define.hpp"
#include "match/game_control.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "match/ground_collision_plane001.hpp"
#include "platform/core/time.hpp"
#include "players/ai_player_difficulty.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_move.hpp"
#include "screens/match/playing_ui.hpp"

namespace {

using Mode = GameRule::GameMode;
using Server = GameRule::servePlayer;
using Place = GameRule::servePlace;

bool isTour(Mode mode) {
    return mode == Mode::WT_1000 || mode == Mode::GRAND_SLIM;
}

void setMatchTimeScale() {
    // A smaller screen area gets a slower game, from 1.25 down to 1.15. The chosen speed is also
    // kept in GlobalDefine.
    switch (GlobalDefine::currentScreenArea) {
        case GlobalDefine::screenArea::largeThan800:
            GlobalDefine::timeScaleSpeed = 1.25f;
            break;
        case GlobalDefine::screenArea::equal800:
            GlobalDefine::timeScaleSpeed = 1.2f;
            break;
        case GlobalDefine::screenArea::smallThan800:
            GlobalDefine::timeScaleSpeed = 1.15f;
            break;
    }
    engine::Time::setTimeScale(GlobalDefine::timeScaleSpeed);
}

// Clears points, sets and statistics. The games won in the current set are not touched here,
// because InitGameParameter gives them a starting value that depends on the mode.
void clearScore() {
    GameInning::player_scores = 0;
    GameInning::AI_player_scores = 0;
    GameInning::PlayerWinBigInningNum = 0;
    GameInning::AIPlayerWinBigInningNum = 0;
    GameInning::currentSetsNumber = 0;
    GameInning::SetsStatistic_player.fill(0);
    GameInning::SetsStatistic_AI.fill(0);
    GameInning::firstServeSum_player = 0;
    GameInning::firstServeSuccess_player = 0;
    GameInning::firstServeSum_AI = 0;
    GameInning::firstServeSuccess_AI = 0;
    GameInning::serveFastest_player = 0;
    GameInning::serveFastest_AI = 0;
    GameInning::aces_player = 0;
    GameInning::aces_AI = 0;
    GameInning::winners_player = 0;
    GameInning::winners_AI = 0;
    GameInning::BreakPointsSum_player = 0;
    GameInning::BreakPointsSuccess_player = 0;
    GameInning::BreakPointsSum_AI = 0;
    GameInning::BreakPointsSuccess_AI = 0;
    GameInning::TotalPointWon_player = 0;
    GameInning::TotalPointWon_AI = 0;
}

// The slot keeps a point count up to a tie-break's; outside a tie-break a count above the
// advantage names no label, so it falls back to 0 as if its key were absent.
void checkRestoredPoints() {
    constexpr int kAdvantage = 4;
    // InitGameParameter clears this flag before the restore, so it is true here only if it was set
    // since then. Tie-break counts may pass 4 and are left alone.
    if (GameRule::isSetDetermineVictory) return;
    // Each side is checked by itself: restored counts of 5 and 3 become 0 and 3, while a 4 stays.
    for (int* points : {&GameInning::player_scores, &GameInning::AI_player_scores})
        if (*points > kAdvantage) *points = 0;
}

// Every game starts from the server's right; each point played moves the serve to the other side.
Place servePlaceAfter(Server server, int pointsPlayed) {
    // An even number of points means the right side. With the player serving at 2 points to 1,
    // three are played, which gives place 3 on the left.
    const bool right = pointsPlayed % 2 == 0;
    if (server == Server::PLAYER)
        return right ? Place::SERVE_PLACE_4_RIGHT : Place::SERVE_PLACE_3_LEFT;
    return right ? Place::SERVE_PLACE_1_RIGHT : Place::SERVE_PLACE_2_LEFT;
}

}  // namespace

void GameControl::InitGameParameter() {
    setMatchTimeScale();
    GameRule::isSetDetermineVictory = false;
    // A tie-break of an earlier match must not pick the next set's server of this one.
    GameRule::tieBreakFirstServer.reset();

    const Server firstServer =
        GameData::readFirstServePlayer() ? Server::PLAYER : Server::AI_PLAYER;
    GameRule::firstServePlayer = firstServer;
    GameRule::serve_player = firstServer;
    GameRule::currentGameWinMode = GameData::readNumberOfSets()
                                       ? GameRule::GameWinMode::THREE_TWO_WIN
                                       : GameRule::GameWinMode::FIVE_THREE_WIN;

    const Mode mode = GameRule::currentGameMode;
    if (isTour(mode)) {
        // Both sides start level, at four games each or at none, as the stored setting says.
        const int setStart = GameData::readNumberOfGames() ? 4 : 0;
        GameInning::PlayerWinSmallInningNum = setStart;
        GameInning::AIPlayerWinSmallInningNum = setStart;
    } else if (mode == Mode::QUICK_PLAYER) {
        GameInning::PlayerWinSmallInningNum = 0;
        GameInning::AIPlayerWinSmallInningNum = 0;
    }
    // Must run before the restore below, or it would wipe the score of a resumed match.
    clearScore();

    bool resumed = false;
    if (mode == Mode::TRANNING) {
        // Training ignores the stored first server. The serving side set earlier is brought into
        // line by ChangeServePlayer below.
        GameRule::firstServePlayer = Server::PLAYER;
    } else if (isTour(mode)) {
        resumed = GameData::restoreWorldTourMatchPosition(GameData::readWorldTourMode());
        // Has to come before the serve place is worked out, since that adds up the corrected
        // points.
        if (resumed) checkRestoredPoints();
    }
    GameRule::isDetermineEnable = GameData::readIsTieBreak();

    // Reads the register again and not the local firstServer, because the training branch may have
    // changed it.
    if (GameRule::firstServePlayer == Server::AI_PLAYER) {
        GameRule::ChangeServePlayer(Server::AI_PLAYER);
        // The place for the first point of a game; a resumed match replaces it just below.
        GameRule::serve_place = Place::SERVE_PLACE_1_RIGHT;
    } else {
        GameRule::ChangeServePlayer(Server::PLAYER);
        GameRule::serve_place = Place::SERVE_PLACE_4_RIGHT;
    }
    // A match resumed in the middle of a game goes on from the side its points have reached.
    if (resumed)
        GameRule::serve_place = servePlaceAfter(
            GameRule::serve_player, GameInning::player_scores + GameInning::AI_player_scores);

    // Comes after the restore so that the display is not refreshed from the cleared score; without
    // a playing screen it is skipped.
    if (Playing_UI* ui = Playing_UI::uiPlayingInstance.get()) ui->ShowVSscores();
    AIPlayerDifficulty::ChangeTheDifficultyDepandOnPhone();

    // The ground judge's flag and both players' run modes and move states are static, so values
    // from an earlier match would carry over into this one.
    GroundCollisionPlane001::collisionEnbale = false;
    PlayerMove::playerCurrentRunMode = PlayerMove::PlayerRunMode::PLAYER_MODE_NULL;
    AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPlayerRunMode::AIPLAYER_MODE_NULL;
    PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE;
    AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE;
    AIPlayerMove::stopMove();
    PlayerMove::stopMove();

    // The count of failed serves starts at zero even when a match is resumed.
    GameRule::currentServeFailNum = 0;
    GameRule::shouldShowGameOver = false;
}
