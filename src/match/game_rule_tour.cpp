#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <utility>

#include "data/game_data.hpp"
#include "match/game_rule.hpp"
#include "screens/menu/ui_tour_info.hpp"

namespace {

using Mode = GameRule::GameMode;

// Ranking points by the place a character finishes a tour at, first match first, title last.
constexpr std::array<int, 5> kWTPlaceScores = {
    GameRule::scoresWTSixteenPlace, GameRule::scoresWTEightPlace, GameRule::scoresWTFourPlace,
    GameRule::scoresWTSecondPlace, GameRule::scoresWTChampionPlace};
constexpr std::array<int, 6> kGSPlaceScores = {
    GameRule::scoresGSThirtyTwoPlace, GameRule::scoresGSSixteenPlace,
    GameRule::scoresGSEightPlace,     GameRule::scoresGSFourPlace,
    GameRule::scoresGSSecondPlace,    GameRule::scoresGSChampionPlace};

// The running tour's round: r counts from 0 at the first match to the final.
struct TourRound {
    std::span<const int> placeScores;
    int* stage;
    int r;

    int rounds() const { return static_cast<int>(placeScores.size()) - 1; }
    // Matches still played in this round: the draw rows whose column 0 is still in.
    int rows() const { return 1 << (rounds() - 1 - r); }
    bool isSemiFinal() const { return r == rounds() - 2; }
    bool isFinal() const { return r == rounds() - 1; }
};

std::optional<TourRound> currentRound() {
    TourRound round{};
    int firstStage = 0;
    if (GameRule::currentGameMode == Mode::WT_1000) {
        round = {kWTPlaceScores, &GameRule::WT1000CurrentMatch, 0};
        firstStage = 1;
    } else if (GameRule::currentGameMode == Mode::GRAND_SLIM) {
        round = {kGSPlaceScores, &GameRule::GSCurrentMatch, 0};
    } else {
        return std::nullopt;
    }
    round.r = *round.stage - firstStage;
    if (round.r < 0 || round.r >= round.rounds()) return std::nullopt;
    return round;
}

bool isCharacter(int index) {
    return index >= 0 && index < GameData::AI_COUNT;
}

void addScores(int character, int points) {
    if (isCharacter(character)) GameData::AICurrentScores[character] += points;
}

}  // namespace

// The winners of the round all advance together: the other matches are decided by the draw.
bool GameRule::AddWonTourMatchScores() {
    const auto round = currentRound();
    if (!round) return false;
    const int gain = round->placeScores[round->r + 1] - round->placeScores[round->r];
    for (int row = 0; row < round->rows(); ++row)
        addScores(UI_TourInfo::playerVsAI[row][0], gain);
    ++*round->stage;

    const int tour = GameData::readWorldTourMode();
    if (round->isSemiFinal()) {
        GameData::saveWorldTourHasPass(tour);
        GameData::Save();
    }
    if (round->isFinal()) {
        GameData::saveWorldTourWinChampion(tour);
        shouldShowGameOver = true;
    }
    return round->isFinal();
}

// The rest of the tour is settled by strength: the roster is ordered strongest first, so the
// lowest character index still in wins it, the next loses the final, and so on.
void GameRule::CalculateLeftScores() {
    const int me = GameData::readChooseWhichPlayer();
    std::array<int, 16> left{};
    for (std::size_t row = 0; row < left.size(); ++row) {
        const auto& match = UI_TourInfo::playerVsAI[row];
        left[row] = match[0] == me ? match[1] : match[0];
    }

    if (const auto round = currentRound()) {
        const int n = round->rows();
        const int held = round->placeScores[round->r];
        sortArray(left, n);
        for (int i = 0; i < n; ++i) {
            // Position 0 takes the title, 1 the final, 2..3 the semi-finals, 4..7 ...
            const int place = round->rounds() - std::bit_width(static_cast<unsigned>(i));
            addScores(left[i], round->placeScores[place] - held);
        }
    }

    GameData::saveAICurrentScores();
    GameData::ScoresSystemRanking();
    playerAfterMatchRanking = GameData::scoresRanking[me];
}

std::span<int> GameRule::sortArray(std::span<int> a, int num) {
    const int count = std::min(num, static_cast<int>(a.size()));
    for (int i = 0; i < count; ++i)
        for (int k = 0; k + 1 < count - i; ++k)
            if (a[k + 1] < a[k]) std::swap(a[k], a[k + 1]);
    return a;
}
