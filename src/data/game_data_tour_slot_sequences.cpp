/*
 * Runs the slot readers and writers in sequence to save or resume a tour. Saving a stage keeps the
 * draw, the opponent and the stage, while saving a match position adds the score, server, options
 * and statistics. To resume a match, restoreWorldTourStage has to run before
 * restoreWorldTourMatchPosition, because the latter marks the slot empty and the former then
 * refuses it.
 */
#include "data/game_data.hpp"
#include "data/saved_values.hpp"
#include "match/game_inning.hpp"
#include "match/game_rule.hpp"
#include "screens/menu/ui_tour_info.hpp"

namespace {

constexpr int kDrawRows = 16;

// Flattens the pairs column by column: pair 3 fills entries 3 and 19. copySlotIntoDraw relies on
// the same layout.
void copyDrawIntoSlot(int t) {
    auto& row = GameData::worldTourSaveAIPLayers[t];
    for (int r = 0; r < kDrawRows; ++r) {
        row[r] = UI_TourInfo::playerVsAI[r][0];
        row[kDrawRows + r] = UI_TourInfo::playerVsAI[r][1];
    }
}

void copySlotIntoDraw(int t) {
    const auto& row = GameData::worldTourSaveAIPLayers[t];
    for (int r = 0; r < kDrawRows; ++r) {
        UI_TourInfo::playerVsAI[r][0] = row[r];
        UI_TourInfo::playerVsAI[r][1] = row[kDrawRows + r];
    }
}

bool validTour(int t) {
    return saved::inRange(t, 0, GameData::TOUR_COUNT - 1);
}

}  // namespace

// A 1000 tour keeps its stage in one counter, a Grand Slam in the other.
int GameData::currentTourStage(int worldTourNumber) {
    // The index is not checked here; the callers in this file validate the tour beforehand.
    return GameRule::WorldTourMode[worldTourNumber] ? GameRule::WT1000CurrentMatch
                                                    : GameRule::GSCurrentMatch;
}

void GameData::saveWorldTourMatchPosition(int worldTourNumber, int state) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    saveWorldTourSaveGameOption(t);
    saveWorldTourSaveState(t, state);
    saveWorldTourSaveScoresAI(t, GameInning::AI_player_scores);
    saveWorldTourSaveScoresPlayer(t, GameInning::player_scores);
    saveWorldTourSaveBigInningAI(t, GameInning::AIPlayerWinBigInningNum);
    saveWorldTourSaveBigInningPlayer(t, GameInning::PlayerWinBigInningNum);
    saveWorldTourSaveSmallInningAI(t, GameInning::AIPlayerWinSmallInningNum);
    saveWorldTourSaveSmallInningPlayer(t, GameInning::PlayerWinSmallInningNum);
    saveWorldTourSaveCurrentMatchNumber(t, currentTourStage(t));
    // The opponent is the second member of pair 0 in the draw.
    saveWorldTourSaveAINumber(t, UI_TourInfo::playerVsAI[0][1]);
    // Has to precede saveWorldTourSaveAIPlayers, which stores the mirror row and not the draw
    // itself.
    copyDrawIntoSlot(t);
    saveWorldTourSaveAIPlayers(t);
    saveWorldTourSaveAIPlayerServer(
        t, GameRule::serve_player == GameRule::servePlayer::AI_PLAYER ? -1 : 1);
    saveWorldTourSaveStatists(t);
    saveWorldTourStatistInfo(t);
    saveWorldTourSaveIsSetDetermineVictory(t);
}

void GameData::saveWorldTourStage(int worldTourNumber) {
    if (!validTour(worldTourNumber)) return;
    const int t = worldTourNumber;
    // Only an empty slot is raised to 0. A slot at 1 keeps its state, so its match can still be
    // resumed.
    if (readWorldTourSaveState(t) == -1) saveWorldTourSaveState(t, 0);
    saveWorldTourSaveCurrentMatchNumber(t, currentTourStage(t));
    saveWorldTourSaveAINumber(t, UI_TourInfo::playerVsAI[0][1]);
    copyDrawIntoSlot(t);
    saveWorldTourSaveAIPlayers(t);
}

bool GameData::restoreWorldTourMatchPosition(int worldTourNumber) {
    // An invalid tour reads as -1 and leaves here too, so the index is in range below.
    if (readWorldTourSaveState(worldTourNumber) != 1) return false;
    const int t = worldTourNumber;
    GameInning::AIPlayerWinBigInningNum = readWorldTourSaveBigInningAI(t);
    GameInning::PlayerWinBigInningNum = readWorldTourSaveBigInningPlayer(t);
    GameInning::AIPlayerWinSmallInningNum = readWorldTourSaveSmallInningAI(t);
    GameInning::PlayerWinSmallInningNum = readWorldTourSaveSmallInningPlayer(t);
    GameInning::AI_player_scores = readWorldTourSaveScoresAI(t);
    GameInning::player_scores = readWorldTourSaveScoresPlayer(t);
    const auto server = readWorldTourSaveAIPlayerServer(t) > 0 ? GameRule::servePlayer::PLAYER
                                                               : GameRule::servePlayer::AI_PLAYER;
    GameRule::firstServePlayer = server;
    GameRule::serve_player = server;
    resetWorldTourSaveStatists(t);
    ResetWorldTourStatistInfo(t);
    readWorldTourSaveIsSetDetermineVictory(t);
    // Uses up the saved position: a second call finds -1 and returns false.
    saveWorldTourSaveState(t, -1);
    return true;
}

bool GameData::restoreWorldTourStage(int worldTourNumber) {
    const int state = readWorldTourSaveState(worldTourNumber);
    if (state != 0 && state != 1) return false;
    const int t = worldTourNumber;
    readWorldTourSaveAIPlayers(t);
    copySlotIntoDraw(t);
    const int stage = readWorldTourSaveCurrentMatchNumber(t);
    if (GameRule::WorldTourMode[t]) {
        GameRule::WT1000CurrentMatch = stage;
    } else {
        GameRule::GSCurrentMatch = stage;
    }
    // Options belong to a match in progress; with state 0 the present settings stay in force.
    if (state == 1) resetWorldTourSaveGameOption(t);
    return true;
}
