/*
 * Each setter copies the current value into its last slot before overwriting it, so setting the
 * same value twice leaves both slots equal.
 */
#include "match/tennis_state.hpp"

void TennisState::SetCurrentState(state current) {
    lastCurrentState = currentState;
    currentState = current;
}

void TennisState::SetPlayerServeState(playerServeState serveState) {
    last_serve_state = serve_state;
    serve_state = serveState;
}

void TennisState::SetAIPlayerServeState(AIplayerServeState serveState) {
    AI_last_serve_state = AI_serve_state;
    AI_serve_state = serveState;
}

void TennisState::resetTennisState() {
    lastCurrentState = state::TENNIS_STATE_NULL;
    currentState = state::TENNIS_STATE_NULL;
    // After a reset from FINISH_SERVE the last phase is FINISH_SERVE; a second reset makes it
    // NULL.
    SetPlayerServeState(playerServeState::SERVE_STATE_NULL);
    SetAIPlayerServeState(AIplayerServeState::AI_SERVE_STATE_NULL);
}
