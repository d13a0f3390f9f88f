#include "data/game_data.hpp"
#include "match/game_inning.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "screens/match/game_over_ui.hpp"
#include "services/audio_controller.hpp"

namespace {

using Mode = GameRule::GameMode;
using Server = GameRule::servePlayer;
using OverMode = GameOver_UI::ShowGameOverMode;

// What the point ends with: applause for a point of the player, nothing for one of the
// opponent, then the game's and the match's outcome.
enum class PointSound { None, Applause, GameWon, TourWon, Lost };

bool playerWonPoint() {
    return GameRule::fail_Player == GameRule::failPlayer::AI_PLAYER;
}

bool isTour(Mode mode) {
    return mode == Mode::WT_1000 || mode == Mode::GRAND_SLIM;
}

Server otherServer(Server server) {
    return server == Server::PLAYER ? Server::AI_PLAYER : Server::PLAYER;
}

void play(PointSound sound) {
    AudioController* audio = AudioController::instance.get();
    if (!audio) return;
    switch (sound) {
        case PointSound::Applause:
            audio->PlaySound(AudioName::Clamp);
            break;
        case PointSound::GameWon:
            audio->PlaySound(AudioName::WinOneGame);
            break;
        case PointSound::TourWon:
            audio->PlaySound(AudioName::WinGland);
            break;
        case PointSound::Lost:
            audio->PlaySound(AudioName::LoseGame_1);
            break;
        case PointSound::None:
            break;
    }
}

// Points played in the tie-break so far, as its score counts them.
int tieBreakPointsPlayed() {
    return GameInning::player_scores + GameInning::AI_player_scores;
}

// A tie-break resumed from a save does not know who served it first; the points played so far
// tell it, since the serve changes after the first point and then after every second one.
Server tieBreakFirstServerFromScore() {
    const int changes = (tieBreakPointsPlayed() + 1) / 2;
    return changes % 2 == 0 ? GameRule::serve_player : otherServer(GameRule::serve_player);
}

// Before 7-7 first folds back to 6-6 the score still fixes the first server, so a first server
// left over from another match (one saved in its own tie-break) gives way to it.
bool tieBreakScoreFixesFirstServer() {
    constexpr int kFirstFold = 12;
    const int played = tieBreakPointsPlayed();
    return played >= 0 && played < kFirstFold;
}

// The games of the running set, for the set table.
void recordSetGames() {
    const int set = GameInning::currentSetsNumber;
    if (set < 0 || set >= GameInning::SETS_LARGEST_NUMBER) return;
    GameInning::SetsStatistic_player[set] = GameInning::PlayerWinSmallInningNum;
    GameInning::SetsStatistic_AI[set] = GameInning::AIPlayerWinSmallInningNum;
}

// The other side serves the next game from its left, which the serve-place choice right after
// the count turns into its right. After a tie-break the side that received its first point
// opens the next set, as if the tie-break had been one game served by its first server.
void rotateServerAfterGame(bool tieBreakWasInPlay) {
    const bool tieBreakEnded = tieBreakWasInPlay && !GameRule::isSetDetermineVictory;
    const Server next = tieBreakEnded && GameRule::tieBreakFirstServer
                            ? otherServer(*GameRule::tieBreakFirstServer)
                            : otherServer(GameRule::serve_player);
    GameRule::ChangeServePlayer(next);
    GameRule::serve_place = next == Server::PLAYER ? GameRule::servePlace::SERVE_PLACE_3_LEFT
                                                   : GameRule::servePlace::SERVE_PLACE_2_LEFT;
    if (tieBreakEnded) GameRule::tieBreakFirstServer.reset();
    if (!tieBreakWasInPlay && GameRule::isSetDetermineVictory) GameRule::tieBreakFirstServer = next;
}

}  // namespace

void GameRule::CountPlayerAndAIplayerScores() {
    const bool tieBreakWasInPlay = isSetDetermineVictory;
    if (!tieBreakWasInPlay)
        tieBreakFirstServer.reset();
    else if (!tieBreakFirstServer || tieBreakScoreFixesFirstServer())
        tieBreakFirstServer = tieBreakFirstServerFromScore();

    CountBreakPoints();

    const bool playerWon = playerWonPoint();
    PointSound sound = PointSound::None;
    if (playerWon) {
        ++GameInning::player_scores;
        ++GameInning::TotalPointWon_player;
        sound = PointSound::Applause;
    } else {
        ++GameInning::AI_player_scores;
        ++GameInning::TotalPointWon_AI;
    }

    if (!JudgeWinOneMatch()) {
        ShowPointBanner();
        play(sound);
        return;
    }

    GameInning::player_scores = 0;
    GameInning::AI_player_scores = 0;
    // A game lost is heard as lost, whatever the last match gave.
    if (!playerWon) sound = PointSound::Lost;

    if (!JudgeWinBigMatch()) {
        if (GameInning::currentSetsNumber < 0) GameInning::currentSetsNumber = 0;
        recordSetGames();
        GameOver_UI::currentGameOverMode = OverMode::SINGLE_GAME_OVER;
    } else {
        recordSetGames();
        ++GameInning::currentSetsNumber;
        GameOver_UI::currentGameOverMode = OverMode::SINGLE_GAME_OVER;
        isSetDetermineVictory = false;
        const int startGames = isTour(currentGameMode) && GameData::readNumberOfGames() ? 4 : 0;
        GameInning::PlayerWinSmallInningNum = startGames;
        GameInning::AIPlayerWinSmallInningNum = startGames;

        if (JudgeWinTheGame()) {
            shouldShowGameOver = false;
            if (isTour(currentGameMode)) {
                if (lastWinner == failPlayer::PLAYER) {
                    sound = AddWonTourMatchScores() ? PointSound::TourWon : PointSound::GameWon;
                } else {
                    CalculateLeftScores();
                    shouldShowGameOver = true;
                    sound = PointSound::Lost;
                }
            } else {
                sound = lastWinner == failPlayer::PLAYER ? PointSound::GameWon : PointSound::Lost;
            }
            GameData::saveAICurrentScores();
            playerAfterMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
            GameInning::PlayerWinBigInningNum = 0;
            GameInning::AIPlayerWinBigInningNum = 0;
            GameLogic::inputEnable = false;
            GameState::SetGameState(GameState::gameState::GAME_BEFORE_FINISH);
            GameOver_UI::currentGameOverMode = OverMode::GAME_OVER;
        }
    }

    rotateServerAfterGame(tieBreakWasInPlay);
    play(sound);
}

// A game goes to four points with two clear (a tie-break to seven); level at the target, both
// fall back to one below it, so the counts never run past one above.
bool GameRule::JudgeWinOneMatch() {
    const bool playerWon = playerWonPoint();
    int& w = playerWon ? GameInning::player_scores : GameInning::AI_player_scores;
    int& l = playerWon ? GameInning::AI_player_scores : GameInning::player_scores;
    const int target = isSetDetermineVictory ? 7 : 4;
    if (!((w == target && l <= target - 2) || w > target)) {
        if (w == target && l == target) w = l = target - 1;
        return false;
    }
    ++(playerWon ? GameInning::PlayerWinSmallInningNum : GameInning::AIPlayerWinSmallInningNum);
    GameData::savePlayingGameNumberGame();
    return true;
}

bool GameRule::JudgeWinBigMatch() {
    const bool playerWon = playerWonPoint();
    const int P = GameInning::PlayerWinSmallInningNum;
    const int A = GameInning::AIPlayerWinSmallInningNum;
    switch (currentGameMode) {
        case Mode::WT_1000:
        case Mode::GRAND_SLIM: {
            const int g = playerWon ? P : A;
            const int h = playerWon ? A : P;
            if (g >= 7 || (g == 6 && h <= 4) || (g == 6 && h == 5 && !isDetermineEnable)) {
                ++(playerWon ? GameInning::PlayerWinBigInningNum
                             : GameInning::AIPlayerWinBigInningNum);
                return true;
            }
            if (g == 6 && h == 6) isSetDetermineVictory = true;
            return false;
        }
        case Mode::QUICK_PLAYER: {
            // One set, first to the target, no margin and no tie-break.
            int target = 0;
            if (quickPlayerSetNumber == 5) target = 3;
            if (quickPlayerSetNumber == 3) target = 2;
            if (quickPlayerSetNumber == 1) target = 1;
            if (target == 0 || (P < target && A < target)) return false;
            lastWinner = A >= target ? failPlayer::AI_PLAYER : failPlayer::PLAYER;
            return true;
        }
        case Mode::TRANNING:
            return false;
    }
    return false;
}

bool GameRule::JudgeWinTheGame() {
    switch (currentGameMode) {
        case Mode::QUICK_PLAYER:
            return true;
        case Mode::TRANNING:
            return false;
        case Mode::WT_1000:
        case Mode::GRAND_SLIM:
            break;
    }
    const int target = currentGameWinMode == GameWinMode::THREE_TWO_WIN ? 2 : 3;
    if (GameInning::AIPlayerWinBigInningNum >= target) {
        lastWinner = failPlayer::AI_PLAYER;
        return true;
    }
    if (GameInning::PlayerWinBigInningNum >= target) {
        lastWinner = failPlayer::PLAYER;
        return true;
    }
    return false;
}
