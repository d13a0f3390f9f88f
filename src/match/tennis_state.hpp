#pragma once

// The rally state and both players' serve phases, each with the value it had before its last
// change: the shot computation reads the previous rally state.
class TennisState {
public:
    enum class state {
        TENNIS_STATE_GO_TO_YOUR_POSITION = 0,
        TENNIS_STATE_PLAYER_HAS_NOT_SERVE = 1,
        TENNIS_STATE_PLAYER_IS_SERVING = 2,
        TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE = 3,
        TENNIS_STATE_AIPLAYER_IS_SERVING = 4,
        TENNIS_STATE_PLAYER_HAS_SERVE = 5,
        TENNIS_STATE_AIPLAYER_HAS_SERVE = 6,
        TENNIS_STATE_PLAYER_HAS_THROW = 7,  // kept for its number; nothing enters it
        TENNIS_STATE_IS_RUNNING_TO_AI = 8,
        TENNIS_STATE_IS_RUNNING_TO_ME = 9,
        TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE = 10,
        TENNIS_STATE_NULL = 11,
        TENNIS_STATE_GAME_OVER = 12,
    };

    enum class playerServeState {
        SERVE_STATE_NULL = 0,
        SERVE_STATE_IDLE = 1,
        SERVE_STATE_KEEPTHROWPOSE = 2,  // the ball is tossed
        SERVE_STATE_FINISH_SERVE = 3,   // the ball is struck
        SERVE_STATE_NOT_FAIL = 4,       // the serve's first bounce was good
    };

    enum class AIplayerServeState {
        AI_SERVE_STATE_NULL = 0,
        AI_SERVE_STATE_IDLE = 1,
        AI_SERVE_STATE_KEEPTHROWPOSE = 2,
        AI_SERVE_STATE_FINISH_SERVE = 3,
        AI_SERVE_STATE_NOT_FAIL = 4,
    };

    static inline state currentState = state::TENNIS_STATE_NULL;
    static inline state lastCurrentState = state::TENNIS_STATE_NULL;
    static inline playerServeState serve_state = playerServeState::SERVE_STATE_NULL;
    static inline playerServeState last_serve_state = playerServeState::SERVE_STATE_NULL;
    static inline AIplayerServeState AI_serve_state = AIplayerServeState::AI_SERVE_STATE_NULL;
    static inline AIplayerServeState AI_last_serve_state = AIplayerServeState::AI_SERVE_STATE_NULL;

    static void SetCurrentState(state current);
    static void SetPlayerServeState(playerServeState serveState);
    static void SetAIPlayerServeState(AIplayerServeState serveState);

    // Between points the rally starts afresh: its previous state is forgotten, while the serve
    // phases keep theirs.
    static void resetTennisState();
};
