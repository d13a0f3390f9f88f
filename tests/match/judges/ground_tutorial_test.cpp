#include <gtest/gtest.h>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

using Step = Trainning_UI::TranningStep;

class Tutorial : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        GameRule::SaveGameMode(GameRule::GameMode::TRANNING);
    }
    // One good rally ball onto the player's half or the opponent's.
    void goodBounceOn(bool playersHalf) {
        prepareServeAgain();
        if (playersHalf) {
            opponentStrikes();
            shotTo({1, 0, 21}, false);
        } else {
            playerStrikes();
            shotTo({1, 0, 5}, true);
        }
        ASSERT_TRUE(untilGroundContacts());
        ASSERT_FALSE(pointOver());
        // The bounce's braking acts in the step after it, not on the next throw.
        runFor(0.05);
    }
    const std::vector<Step>& steps() const { return tutorial_->startedSteps; }

    // What the tutorial's end does to the match: the chosen mode back, the match parameters
    // (the fault count among them) set afresh, the serve of the chosen match prepared.
    static void tutorialEnds(bool pointPrepared) {
        GameRule::SaveGameMode(GameRule::lastGameMode);
        GameRule::currentServeFailNum = 0;
        GameState::SetGameState(MatchState::GAME_BEGIN_SERVE);
        if (!pointPrepared) return;
        GameControl::gameOver = false;
        GameState::SetGameState(MatchState::GAME_RUNNING);
    }
};

TEST_F(Tutorial, TheFirstTwoBouncesOnThePlayersHalfThenOneOnTheOpponentsDriveTheSteps) {
    goodBounceOn(false);  // too early for the last step
    goodBounceOn(true);
    goodBounceOn(true);
    goodBounceOn(false);
    EXPECT_EQ(steps(),
              (std::vector<Step>{Step::step5_MoveUp, Step::step6_MoveDown, Step::step7_Finish}));
    EXPECT_EQ(GroundCollisionPlane001::tranningNum, 2);
}

TEST_F(Tutorial, OutsideTheTutorialBouncesDriveNoStep) {
    GameRule::SaveGameMode(GameRule::GameMode::QUICK_PLAYER);
    goodBounceOn(true);
    goodBounceOn(true);
    goodBounceOn(false);
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(GroundCollisionPlane001::tranningNum, 0);
}

TEST_F(Tutorial, ADecidingBounceDrivesNoStep) {
    opponentStrikes();
    shotTo({6, 0, 21}, false);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_TRUE(pointOver());
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(GroundCollisionPlane001::tranningNum, 0);
}

struct EndCase {
    const char* name;
    int faultsBefore;  // 0: a first fault, 1: a double fault
    bool tutorialEnds;
    bool pointPrepared;  // the state machine has already prepared the chosen match's serve
};

std::ostream& operator<<(std::ostream& os, const EndCase& c) {
    return os << c.name;
}

const EndCase kEndCases[] = {
    {"FaultAndTheTutorialGoesOn", 0, false, false},
    {"FaultThenTheTutorialEnds", 0, true, true},
    {"DoubleFaultThenTheTutorialEnds", 1, true, true},
    {"TheTutorialEndsInTheSameFrame", 1, true, false},
};

class TutorialEnd : public Tutorial, public testing::WithParamInterface<EndCase> {};

// The match that the tutorial's end starts must not be restarted, nor its first point given
// away, by a fault the tutorial left pending.
TEST_P(TutorialEnd, CancelsThePendingServeRestart) {
    const EndCase& c = GetParam();
    GameRule::currentServeFailNum = c.faultsBefore;
    playerServes(Place::SERVE_PLACE_4_RIGHT);
    throwOverNet({-0.42f, 2.8f, 26.6f}, {2.6f, 0, 5}, 0.9f);
    ASSERT_TRUE(untilGroundContacts());
    ASSERT_TRUE(GameControl::gameOver);
    runFor(0.5);
    if (c.tutorialEnds) tutorialEnds(c.pointPrepared);
    const MatchState left = GameState::currentGameState;
    const MatchState before = GameState::lastGameState;
    runFor(0.6);

    if (c.tutorialEnds) {
        EXPECT_EQ(GameState::currentGameState, left);
        EXPECT_EQ(GameState::lastGameState, before);
    } else {
        EXPECT_EQ(GameState::currentGameState, MatchState::GAME_BEGIN_SERVE);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, TutorialEnd, testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace judges_test
