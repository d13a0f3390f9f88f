/*
 * Sets the opponent's speeds and fits both players to the screen class. InitAICapacity puts the
 * opponent's speeds back to their base, and ChangeTheDifficultyDepandOnPhone copies one table row
 * into the static add-ons, then works them into the speeds and reaches. That order matters,
 * because an InitAICapacity that ran afterwards would wipe out the opponent's speed change. The
 * remaining set-up calls only raise their counters.
 */
#include "players/ai_player_difficulty.hpp"

#include <algorithm>

#include "data/global_define.hpp"
#include "flight/tennis_hit_force.hpp"
#include "match/game_logic.hpp"
#include "players/player_move.hpp"

namespace {

// The table rows fill these fields by position, so moving a field means moving its column in each
// row too.
struct ScreenClassAdjustment {
    float runspeedAdd;
    float hitTennisLengthAdd;
    float serveSpeedAddForAI;
    float racketSubNotServeDegreeAdd;
    float racketSubServeDegreeAdd;
    float zhengPaiFingerLengthAdd;
    float TopspinFingerLengthAdd;
    float BackspinFingerLengthAdd;
    float zhengPaiServeFingerLengthAdd;
    float backspinServeFingerLengthAdd;
};

// By width class: wider than 850 px, 750 to 850 px, narrower than 750 px. A narrow screen makes
// flicks shorter and the ball harder to reach, so it gets a longer reach and flatter strokes.
constexpr ScreenClassAdjustment kAdjustments[] = {
    {0, 0, 0, 0, 0, 0.1f, 0.1f, 0.05f, 0.1f, 0.1f},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-0.15f, 0.5f, 3.5f, -2, -4.5f, -0.2f, -0.2f, -0.3f, -0.2f, 0},
};

void apply(const ScreenClassAdjustment& a) {
    using D = AIPlayerDifficulty;
    D::runspeedAdd = a.runspeedAdd;
    D::hitTennisLengthAdd = a.hitTennisLengthAdd;
    D::serveSpeedAddForAI = a.serveSpeedAddForAI;
    D::racketSubNotServeDegreeAdd = a.racketSubNotServeDegreeAdd;
    D::racketSubServeDegreeAdd = a.racketSubServeDegreeAdd;
    D::zhengPaiFingerLengthAdd = a.zhengPaiFingerLengthAdd;
    D::TopspinFingerLengthAdd = a.TopspinFingerLengthAdd;
    D::BackspinFingerLengthAdd = a.BackspinFingerLengthAdd;
    D::zhengPaiServeFingerLengthAdd = a.zhengPaiServeFingerLengthAdd;
    D::backspinServeFingerLengthAdd = a.backspinServeFingerLengthAdd;
}

}  // namespace

void AIPlayerDifficulty::InitAICapacity() {
    ++initAICapacityCount;
    runSpeed = baseRunSpeed;
    runBackSpeed = baseRunBackSpeed;
}

void AIPlayerDifficulty::ResetServeParameter() {
    ++resetServeParameterCount;
}

void AIPlayerDifficulty::SetHitMethodParameter() {
    ++setHitMethodParameterCount;
}

void AIPlayerDifficulty::SetHitSideParameter() {
    ++setHitSideParameterCount;
}

void AIPlayerDifficulty::SetAIplayerPassNetHighDifficulity() {
    ++setPassNetHighCount;
}

int AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity() {
    return 5;
}

void AIPlayerDifficulty::ChangeTheDifficultyDepandOnPhone() {
    // The += steps below build on the current values, so a second pass would add them again: with
    // the last row the opponent would drop from 4.8 to 4.65 and then to 4.5.
    if (hasInit) return;
    const int area = static_cast<int>(GlobalDefine::currentScreenArea);
    // Another class value keeps the adjustments of the last one.
    if (area >= 0 && area < static_cast<int>(std::size(kAdjustments))) apply(kAdjustments[area]);

    // Computed afresh from the base speed: 4.8 with the last row's -0.15 and a gear bonus of 0.3
    // gives 4.95.
    PlayerMove::runSpeed = PlayerMove::srcRunSpeed + runspeedAdd + playerAddSpeed;
    PlayerMove::runBackSpeed = PlayerMove::runSpeed;
    runSpeed += runspeedAdd;
    // Held at zero or above: from a source angle of 3, a force bonus of 4 leaves 1, while a bonus
    // of 8 leaves 0 instead of -1.
    TennisHitForce::subAngleNet =
        std::max(TennisHitForce::subAngleNetSrc - 0.5f * playerAddForce, 0.0f);
    // Onto the reach that the court set-up left.
    GameLogic::hitLength += hitTennisLengthAdd;
    GameLogic::AI_hitLength += hitTennisLengthAdd;
    hasInit = true;
}
