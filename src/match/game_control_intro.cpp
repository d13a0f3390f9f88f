/*
 * Stands both players at their serve spots and starts their opening animations. The routine places
 * them twice, before and after a short wait, because the shared serve place may change in between.
 * Each placement turns a serve place into two positions and a server, then moves the models, turns
 * the server and shows the ball in the server's hand. The animations wait for the second
 * placement, whose server decides who bounces the ball and who idles.
 */
#include "match/game_control.hpp"
#include "match/game_rule.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/transform.hpp"
#include "players/ai_player_animation_controller.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"

namespace {

using Place = GameRule::servePlace;
using PlayerAnim = PlayerAnimationControl::PlayerAnimationState;
using AIAnim = AIPlayerAnimationControl::AIPlayerAnimationState;

// Until the first serve place of this match is set, the intro stands the players where the last
// match left off.
constexpr float kFirstServePlaceDelay = 0.4f;

struct ServeSpots {
    glm::vec3 player;
    glm::vec3 opponent;
    bool playerServes;
};

// Places 1 and 2 belong to a serving opponent, 3 and 4 to a serving player. For any other value
// spots is left unfilled and must not be read.
bool spotsFor(Place place, ServeSpots& spots) {
    switch (place) {
        case Place::SERVE_PLACE_1_RIGHT:
            spots = {TennisSpace::PlayerServePosition1, TennisSpace::AIPlayerServePosition1, false};
            return true;
        case Place::SERVE_PLACE_2_LEFT:
            spots = {TennisSpace::PlayerServePosition2, TennisSpace::AIPlayerServePosition2, false};
            return true;
        case Place::SERVE_PLACE_3_LEFT:
            spots = {TennisSpace::PlayerServePosition3, TennisSpace::AIPlayerServePosition3, true};
            return true;
        case Place::SERVE_PLACE_4_RIGHT:
            spots = {TennisSpace::PlayerServePosition4, TennisSpace::AIPlayerServePosition4, true};
            return true;
    }
    return false;
}

void faceTheServe(engine::GameObject* server, float serveAngle) {
    if (server == nullptr) return;
    // Back to no rotation first, because rotate adds to what is there: the second placement would
    // otherwise turn a server from 30 to 60 degrees.
    server->transform().setRotation(glm::quat(1, 0, 0, 0));
    server->transform().rotate({0, serveAngle, 0}, engine::Space::World);
}

void showHeldBall(engine::GameObject* ball, bool shown) {
    if (ball != nullptr) ball->setActive(shown);
}

// Returns whether the place is one of the four; otherwise nobody moves.
bool placePlayers(Place place, bool& playerServes) {
    ServeSpots spots;
    if (!spotsFor(place, spots)) return false;
    // Fetched afresh on each call, so nothing is held across the wait.
    engine::GameObject* player = GameControl::objectPlayer.get();
    engine::GameObject* opponent = GameControl::objectAIplayer.get();
    if (player != nullptr) player->transform().setPosition(spots.player);
    if (opponent != nullptr) opponent->transform().setPosition(spots.opponent);
    // The server alone is turned; the receiver keeps its rotation.
    if (spots.playerServes) {
        faceTheServe(player, PlayerMove::serveAngle);
    } else {
        faceTheServe(opponent, AIPlayerMove::serveAngle);
    }
    // Exactly one hand shows the ball, so a change of server between the two placements also moves
    // it across.
    showHeldBall(PlayerMove::objectTennis_player.get(), spots.playerServes);
    showHeldBall(AIPlayerMove::objectTennis_AI.get(), !spots.playerServes);
    playerServes = spots.playerServes;
    return true;
}

}  // namespace

engine::Routine GameControl::LoadRelayResources() {
    PlayerAnimationControl::animationTrigger = true;
    AIPlayerAnimationControl::animationTrigger = true;
    bool playerServes = false;
    // The result is not needed yet, as the place is read again after the wait.
    placePlayers(GameRule::serve_place, playerServes);
    co_await engine::wait(kFirstServePlaceDelay);

    // Without a valid place no server is known, so neither animation starts.
    if (!placePlayers(GameRule::serve_place, playerServes)) co_return;
    if (playerServes) {
        PlayerAnimationController::PlayPlayerAnimation(
            PlayerAnim::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
        AIPlayerAnimationController::PlayAIAnimation(AIAnim::AIPLAYER_ANIMATION_TO_IDLE);
    } else {
        AIPlayerAnimationController::PlayAIAnimation(
            AIAnim::AIPLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
        PlayerAnimationController::PlayPlayerAnimation(PlayerAnim::PLAYER_ANIMATION_TO_IDLE);
    }
}
