/*
 * Decides who serves, from which side, and what follows a failed serve. The point-over sequence
 * calls SetServePlace after the score is counted, since a tie-break derives server and side from
 * the new total. Failed serves arrive through ServeFailRestartServe, which either sends the state
 * machine back to serving or ends the point.
 */
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/tennis_space.hpp"
#include "screens/match/playing_ui.hpp"

namespace {

using Place = GameRule::servePlace;
using Server = GameRule::servePlayer;

// The server changes side; a place that is not the server's own stays as it is.
Place otherSideOfServer(Place place, Server server) {
    if (server == Server::AI_PLAYER) {
        if (place == Place::SERVE_PLACE_1_RIGHT) return Place::SERVE_PLACE_2_LEFT;
        if (place == Place::SERVE_PLACE_2_LEFT) return Place::SERVE_PLACE_1_RIGHT;
    } else {
        if (place == Place::SERVE_PLACE_4_RIGHT) return Place::SERVE_PLACE_3_LEFT;
        if (place == Place::SERVE_PLACE_3_LEFT) return Place::SERVE_PLACE_4_RIGHT;
    }
    return place;
}

Place leftPlaceOf(Server server) {
    return server == Server::PLAYER ? Place::SERVE_PLACE_3_LEFT : Place::SERVE_PLACE_2_LEFT;
}

Place rightPlaceOf(Server server) {
    return server == Server::PLAYER ? Place::SERVE_PLACE_4_RIGHT : Place::SERVE_PLACE_1_RIGHT;
}

Server otherServer(Server server) {
    return server == Server::PLAYER ? Server::AI_PLAYER : Server::PLAYER;
}

}  // namespace

void GameRule::SaveGameMode(GameMode current) {
    // The old mode must be copied before it is overwritten; saving the same mode twice makes both
    // fields equal.
    lastGameMode = currentGameMode;
    currentGameMode = current;
}

// Leaves serve_place alone, so a caller must then set a place belonging to the new server.
void GameRule::ChangeServePlayer(servePlayer changeServer) {
    serve_player = changeServer;
    if (auto* ui = Playing_UI::uiPlayingInstance.get()) ui->ChangeServeGUIPlace();
}

// In a tie-break the first point is served from the right, then each side serves two points,
// left then right; 7-7 folds back to 6-6, which keeps the count's parity and so the order.
void GameRule::SetServePlace() {
    currentServeFailNum = 0;
    if (!isSetDetermineVictory) {
        serve_place = otherSideOfServer(serve_place, serve_player);
        return;
    }
    const int n = GameInning::player_scores + GameInning::AI_player_scores;
    // A total outside 0..13 keeps both server and place.
    if (n > 13 || n < 0) return;
    if (n == 0) {
        serve_place = rightPlaceOf(serve_player);
    } else if (n % 2 == 1) {
        // The server must change first, because leftPlaceOf reads serve_player. At 1-0 the other
        // side serves from the left; at 1-1 it serves again, from the right.
        ChangeServePlayer(otherServer(serve_player));
        serve_place = leftPlaceOf(serve_player);
    } else {
        serve_place = otherSideOfServer(serve_place, serve_player);
    }
}

void GameRule::ServeFailRestartServe() {
    // A dropped toss arrives with the count unraised, so it is simply served again; a count of 2
    // gives the point away.
    if (currentServeFailNum < 2) {
        GameState::SetGameState(GameState::gameState::GAME_BEGIN_SERVE);
        return;
    }
    fail_Player = serve_player == servePlayer::PLAYER ? failPlayer::PLAYER : failPlayer::AI_PLAYER;
    GameState::SetGameState(GameState::gameState::GAME_OVER);
}

glm::vec3 GameRule::GetDestinationPoint() {
    switch (serve_place) {
        case servePlace::SERVE_PLACE_1_RIGHT:
            return (TennisSpace::middleSecondBottom + TennisSpace::rightSecondBottom) / 2.0f;
        case servePlace::SERVE_PLACE_2_LEFT:
            return (TennisSpace::leftSecondBottom + TennisSpace::middleSecondBottom) / 2.0f;
        case servePlace::SERVE_PLACE_3_LEFT:
            return (TennisSpace::middleSecondTop + TennisSpace::rightSecondTop) / 2.0f;
        case servePlace::SERVE_PLACE_4_RIGHT:
            return (TennisSpace::leftSecondTop + TennisSpace::middleSecondTop) / 2.0f;
    }
    // Reached only when serve_place is none of the four places.
    return glm::vec3(0);
}
