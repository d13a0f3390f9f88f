/*
 * Provides the base class and helpers with which the rule tests play a match without any screen
 * flow. SetUp builds the objects that the rules report to and restores the static registers, which
 * otherwise carry over from one test to the next. A test then calls startMatch and advances with
 * points, game, set or sets, all of which end up in point, the one place where a point is counted.
 * Results are read from the static registers, from the display returned by ui and from the sounds
 * that point returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_data.hpp"
#include "match/game_inning.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/store/prefs.hpp"
#include "screens/match/game_over_ui.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/menu/ui_tour_info.hpp"
#include "services/audio_controller.hpp"
#include "support/engine_fixture.hpp"

namespace rules_test {

using Mode = GameRule::GameMode;
using Place = GameRule::servePlace;
using Server = GameRule::servePlayer;
using Loser = GameRule::failPlayer;
using WinMode = GameRule::GameWinMode;
using Banner = Playing_UI::break_point;
using OverMode = GameOver_UI::ShowGameOverMode;
using MatchState = GameState::gameState;

// The rules use separate enumerations for the server and for the loser of a point. Tests speak of
// sides, and the helpers below convert them.
enum class Side { Player, Opponent };

inline Side other(Side side) {
    return side == Side::Player ? Side::Opponent : Side::Player;
}
inline Server serverOf(Side side) {
    return side == Side::Player ? Server::PLAYER : Server::AI_PLAYER;
}
// Places 1 and 2 belong to the opponent and 3 and 4 to the player, so right is 1 or 4 and left is
// 2 or 3.
inline Place rightPlaceOf(Side side) {
    return side == Side::Player ? Place::SERVE_PLACE_4_RIGHT : Place::SERVE_PLACE_1_RIGHT;
}
inline Place leftPlaceOf(Side side) {
    return side == Side::Player ? Place::SERVE_PLACE_3_LEFT : Place::SERVE_PLACE_2_LEFT;
}

// Every field has a default, so a test names only what it changes, as in {.quickLength = 5}.
struct MatchOptions {
    Side firstServer = Side::Player;
    bool tieBreak = true;
    // In the tour modes this starts the set at 4-4 in games; in the other modes the games start at
    // 0 either way.
    bool shortSets = true;
    WinMode sets = WinMode::THREE_TWO_WIN;
    int quickLength = 1;
};

// A fresh engine with a match sound player and a score display, every rule and score register
// at its process-start value, and points counted the way the match flow counts them: the
// sounds of the last point stopped, the point counted, then the next serve place chosen.
class RulesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the game objects below are created in the engine it
        // prepares.
        EngineTest::SetUp();
        resetRegisters();

        auto& audio = engine::GameObject::create("AudioController").addComponent<AudioController>();
        audio.audioClamp = speaker("Clamp");
        audio.audioWinOneGame = speaker("WinOneGame");
        audio.audioWinGland = speaker("WinGland");
        audio.audioLoseGame_1 = speaker("LoseGame_1");
        // The components are kept as Ref instead of plain references because a test may destroy
        // them; point checks for that before it uses the sounds.
        audio_ = engine::Ref<AudioController>(audio);
        ui_ = engine::Ref<Playing_UI>(
            engine::GameObject::create("Playing_UI").addComponent<Playing_UI>());
    }

    // The registers are static members, so without this a test would start from the score, server
    // and screen its predecessor left. A new register that the rules read or write needs a line
    // here as well.
    static void resetRegisters() {
        GameRule::currentGameMode = GameRule::lastGameMode = Mode::QUICK_PLAYER;
        GameRule::serve_player = GameRule::firstServePlayer = Server::PLAYER;
        GameRule::serve_place = Place::SERVE_PLACE_4_RIGHT;
        GameRule::fail_Player = GameRule::lastWinner = Loser::PLAYER;
        GameRule::currentServeFailNum = 0;
        GameRule::isSetDetermineVictory = false;
        GameRule::isDetermineEnable = true;
        GameRule::currentGameWinMode = WinMode::THREE_TWO_WIN;
        GameRule::quickPlayerSetNumber = 1;
        GameRule::shouldShowGameOver = false;
        GameRule::tieBreakFirstServer.reset();
        GameRule::WT1000CurrentMatch = 0;
        // Not every register starts at zero: this one and the two rankings start at -1.
        GameRule::GSCurrentMatch = -1;
        GameRule::playerBeforeMatchRanking = GameRule::playerAfterMatchRanking = -1;
        GameInning::player_scores = GameInning::AI_player_scores = 0;
        GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 0;
        GameInning::PlayerWinBigInningNum = GameInning::AIPlayerWinBigInningNum = 0;
        GameInning::currentSetsNumber = 0;
        GameInning::SetsStatistic_player.fill(0);
        GameInning::SetsStatistic_AI.fill(0);
        GameInning::BreakPointsSum_player = GameInning::BreakPointsSuccess_player = 0;
        GameInning::BreakPointsSum_AI = GameInning::BreakPointsSuccess_AI = 0;
        GameInning::TotalPointWon_player = GameInning::TotalPointWon_AI = 0;
        GameOver_UI::currentGameOverMode = OverMode::NULL_;
        // Both are assigned directly, since SetGameState would move the old current state into the
        // previous one.
        GameState::currentGameState = GameState::lastGameState = MatchState::GAME_NULL;
        GameLogic::inputEnable = true;
        GameData::AICurrentScores.fill(0);
        GameData::scoresRanking.fill(0);
        for (auto& row : UI_TourInfo::playerVsAI)
            row = {0, 0};
    }

    // What the match set-up does before the first point.
    void startMatch(Mode mode, const MatchOptions& options = {}) {
        // Points, sets won and statistics are not cleared here but only in SetUp, so a second call
        // within one test continues with them.
        GameRule::SaveGameMode(mode);
        GameData::saveNumberOfGames(options.shortSets ? 1 : -1);
        GameRule::isSetDetermineVictory = false;
        GameRule::isDetermineEnable = options.tieBreak;
        GameRule::currentGameWinMode = options.sets;
        GameRule::quickPlayerSetNumber = options.quickLength;
        const bool tour = mode == Mode::WT_1000 || mode == Mode::GRAND_SLIM;
        // From 4-4 a side that wins two games in a row takes the set 6-4, which keeps tests of
        // whole sets and matches short.
        const int games = tour && options.shortSets ? 4 : 0;
        GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = games;
        GameRule::firstServePlayer = serverOf(options.firstServer);
        // Going through ChangeServePlayer instead of assigning the register also tells the score
        // display, whose marker list therefore begins with the first server.
        GameRule::ChangeServePlayer(GameRule::firstServePlayer);
        GameRule::serve_place = rightPlaceOf(options.firstServer);
        GameRule::currentServeFailNum = 0;
        GameRule::shouldShowGameOver = false;
    }

    // One point won by `winner`; the match sounds it started, in order.
    std::vector<std::string> point(Side winner) {
        if (AudioController* audio = audio_.get()) audio->StopAllSounds();
        // Clearing the log after the stop leaves only the lines that this point causes.
        device().clearLog();
        // The rules are told who lost the point, so the winner is turned into the opposite side.
        GameRule::fail_Player = winner == Side::Player ? Loser::AI_PLAYER : Loser::PLAYER;
        GameRule::CountPlayerAndAIplayerScores();
        GameRule::SetServePlace();
        std::vector<std::string> played;
        for (const auto& line : device().log())
            if (line.starts_with("play "))
                played.push_back(line.substr(5, line.find(" loop=") - 5));
        return played;
    }

    // Points by winner: 'P' the player, 'A' the opponent; the sounds of the last one.
    std::vector<std::string> points(std::string_view winners) {
        std::vector<std::string> last;
        // Any character other than 'P' counts as a point for the opponent, and an empty string
        // plays nothing and returns no sounds.
        for (char c : winners)
            last = point(c == 'P' ? Side::Player : Side::Opponent);
        return last;
    }

    // Asked after a point, this means that the game has just ended: otherwise the winner of that
    // point would have at least one.
    static bool pointsAreLevelAtZero() {
        return GameInning::player_scores == 0 && GameInning::AI_player_scores == 0;
    }

    // Points to `winner` until the game in progress ends; the sounds of its last point.
    std::vector<std::string> game(Side winner) {
        std::vector<std::string> last;
        // The limit only stops a count that never returns to zero. Even from 0-3 one side needs
        // just five points in a row: three to reach 3-3, then advantage and game.
        for (int i = 0; i < 20; ++i) {
            last = point(winner);
            if (pointsAreLevelAtZero()) return last;
        }
        // ADD_FAILURE records the failure and carries on. The fatal assertions cannot be used
        // here, because they return without a value.
        ADD_FAILURE() << "the game never ended";
        return last;
    }

    // Games to `winner` until its sets won rise (or, in quick play, the match ends).
    void set(Side winner) {
        // The reference follows the counter while game changes it, and the copy below keeps the
        // value to compare with.
        const int& sets = winner == Side::Player ? GameInning::PlayerWinBigInningNum
                                                 : GameInning::AIPlayerWinBigInningNum;
        const int before = sets;
        for (int i = 0; i < 20; ++i) {
            game(winner);
            // The second condition covers quick play, where the match can end without the number
            // of sets won going up.
            if (sets != before || GameOver_UI::currentGameOverMode == OverMode::GAME_OVER) return;
        }
        ADD_FAILURE() << "the set never ended";
    }

    // Sets by winner, 'P' or 'A'.
    void sets(std::string_view winners) {
        for (char c : winners)
            set(c == 'P' ? Side::Player : Side::Opponent);
    }

    // Both registers must agree. After a single game the screen is SINGLE_GAME_OVER and the state
    // is not GAME_BEFORE_FINISH, so neither condition holds.
    static bool matchIsOver() {
        return GameOver_UI::currentGameOverMode == OverMode::GAME_OVER &&
               GameState::currentGameState == MatchState::GAME_BEFORE_FINISH;
    }
    Playing_UI& ui() { return *ui_; }

    engine::Ref<Playing_UI> ui_;
    engine::Ref<AudioController> audio_;

private:
    // The object and its clip get the same name, and this is the name that point returns and the
    // tests compare with, such as "LoseGame_1".
    static engine::Ref<engine::AudioSource> speaker(std::string name) {
        auto& source = engine::GameObject::create(name).addComponent<engine::AudioSource>();
        source.setClip(std::make_shared<engine::AudioClip>(
            name, std::vector<std::int16_t>(1000, 1000), 1000, 1));
        return engine::Ref<engine::AudioSource>(source);
    }
};

}  // namespace rules_test
