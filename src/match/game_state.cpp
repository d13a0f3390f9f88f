#include "match/game_state.hpp"

#include <vector>

#include "data/game_data.hpp"
#include "data/global_define.hpp"
#include "match/game_control.hpp"
#include "match/game_inning.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/main_camera.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "players/ai_player_animation_controller.hpp"
#include "players/ai_player_difficulty.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "screens/match/game_over_ui.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/match/ui_playing_controller.hpp"

namespace {

using State = GameState::gameState;
using PlayerAnim = PlayerAnimationControl::PlayerAnimationState;
using AIAnim = AIPlayerAnimationControl::AIPlayerAnimationState;
using Call = Playing_UI::middleGUITextState;

bool tapped() {
    if (engine::Input::touchCount() > 0 &&
        engine::Input::getTouch(0).phase == engine::TouchPhase::Ended)
        return true;
    return engine::Input::getButtonUp("Play");
}

// Points are still being played in the current game; both at 0 means the point ended a game.
bool gameGoesOn() {
    return GameInning::player_scores != 0 || GameInning::AI_player_scores != 0;
}

// The umpire's calls before a point, from the score and the stored match options. More than one
// can be due; each replaces the banner of the one before.
std::vector<Call> callsForNextPoint() {
    std::vector<Call> calls;
    const int p = GameInning::player_scores;
    const int a = GameInning::AI_player_scores;
    const int playerGames = GameInning::PlayerWinSmallInningNum;
    const int opponentGames = GameInning::AIPlayerWinSmallInningNum;
    // A tie-break counts plain numbers: no deuce and no advantage there.
    const bool tieBreak = GameRule::isSetDetermineVictory;
    const bool newGame = p == 0 && a == 0;

    if (!newGame) {
        if (p == 3 && a == 3 && !tieBreak) {
            calls.push_back(Call::DEUCE);
        } else if (((p == 3 && a == 4) || (p == 4 && a == 3)) && !tieBreak) {
            calls.push_back(Call::ADVANTAGE);
        } else {
            calls.push_back(Call::SCORES);
        }
    }
    // A set starts at 4-4 with short sets, else at 0-0, whatever the mode.
    const int setStart = GameData::readNumberOfGames() ? 4 : 0;
    if (newGame && playerGames == setStart && opponentGames == setStart) calls.push_back(Call::SET);
    if (GameData::readIsTieBreak() && newGame && playerGames == 6 && opponentGames == 6)
        calls.push_back(Call::TIEBREAK);
    return calls;
}

}  // namespace

void GameState::awake() {
    // Written directly: the state the loading scene left is no state to return to.
    currentGameState = State::GAME_START;
    matchDecided = false;
    GameLogic::inputEnable = false;
    AIPlayerDifficulty::hasInit = false;
    TennisState::SetCurrentState(TennisState::state::TENNIS_STATE_NULL);
}

void GameState::start() {
    if (!gameCtrl)
        gameCtrl = engine::Ref<GameControl>(engine::World::get().findObjectOfType<GameControl>());
    if (!uiPlayCtrl) uiPlayCtrl = UI_Playing_Controller::instance;
}

void GameState::update() {
    switch (currentGameState) {
        case State::GAME_START:
            startRoutine("DoStartGameWork", DoStartGameWork());
            break;
        case State::GAME_WAITING_SERVE:
            if (tapped()) DoStopWalking();
            break;
        case State::GAME_BEGIN_SERVE:
            DoServeWork();
            SetGameState(State::GAME_RUNNING);
            break;
        case State::GAME_OVER:
            startRoutine("DoGameOverWork", DoGameOverWork());
            break;
        case State::GAME_BEFORE_FINISH:
            matchDecided = true;
            GameControl::gameOverSetPara();
            SetGameState(State::GAME_FINISH);
            break;
        default:
            break;
    }
}

engine::Routine GameState::DoStartGameWork() {
    if (GameControl* control = gameCtrl.get()) control->LoadResources();
    AIPlayerDifficulty::InitAICapacity();
    GlobalDefine::Init();
    GameControl::InitGameParameter();
    if (Playing_UI* ui = Playing_UI::uiPlayingInstance.get()) ui->ChangeServeGUIPlace();
    SetGameState(State::GAME_NULL);
    co_await engine::wait(kIntroDelay);
    SetGameState(State::GAME_WAITING_SERVE);
    co_await engine::wait(kIntroLength);
    SetGameState(State::GAME_BEGIN_SERVE);
}

void GameState::DoStopWalking() {
    stopAllRoutines();
    AIPlayerMove::stopMove();
    PlayerMove::stopMove();
    MainCamera::main_carema_state = MainCamera::mainCameraState::CAMERA_STATE_INIT_POSITION;
    SetGameState(State::GAME_BEGIN_SERVE);
}

void GameState::DoServeWork() {
    GameControl::ResetServePara();
    TennisState::SetCurrentState(TennisState::state::TENNIS_STATE_GO_TO_YOUR_POSITION);
    MainCamera::main_carema_state = MainCamera::mainCameraState::CAMERA_STATE_INIT_POSITION;
    // A serve taken again after a fault keeps the call it had.
    if (!GroundCollisionPlane001::isServeFail) {
        if (Playing_UI* ui = Playing_UI::uiPlayingInstance.get()) {
            for (Call call : callsForNextPoint())
                ui->ShowMiddle(call);
        }
    }
    GroundCollisionPlane001::isServeFail = false;
}

engine::Routine GameState::DoGameOverWork() {
    GameRule::currentServeFailNum = 0;
    GameControl::gameOverSetPara();
    // The tutorial counts nothing; the state stays GAME_OVER until the tutorial serves again.
    if (GameRule::currentGameMode == GameRule::GameMode::TRANNING) co_return;

    GameRule::CountPlayerAndAIplayerScores();
    GameRule::SetServePlace();
    if (currentGameState == State::GAME_BEFORE_FINISH) matchDecided = true;
    SetGameState(State::GAME_NULL);
    // A pause in the waits below opens the root in its own mode; the result of the count wins.
    const GameOver_UI::ShowGameOverMode mode = GameOver_UI::currentGameOverMode;
    co_await engine::wait(kCelebrationDelay);

    if (GameRule::fail_Player == GameRule::failPlayer::AI_PLAYER) {
        PlayerAnimationControl::animationTrigger = true;
        PlayerAnimationController::PlayPlayerAnimation(
            gameGoesOn() ? PlayerAnim::PLAYER_ANIMATION_FROM_IDLE_TO_WIN
                         : PlayerAnim::PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES);
    } else {
        AIPlayerAnimationControl::animationTrigger = true;
        if (GameRule::currentGameMode != GameRule::GameMode::TRANNING)
            AIPlayerAnimationController::PlayAIAnimation(
                gameGoesOn() ? AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN
                             : AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES);
    }
    co_await engine::wait(kCelebrationLength);

    if (gameGoesOn()) {
        SetGameState(State::GAME_BEGIN_SERVE);
        co_return;
    }
    engine::Time::setTimeScale(0);
    GameOver_UI::currentGameOverMode = mode;
    if (UI_Playing_Controller* screens = uiPlayCtrl.get()) screens->ShowGameOver();
    SetGameState(State::GAME_NULL);
}
