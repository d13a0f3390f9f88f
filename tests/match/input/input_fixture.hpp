#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "data/global_define.hpp"
#include "flight/physics_calculate.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/game_state.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigidbody.hpp"
#include "players/player_move.hpp"
#include "support/engine_fixture.hpp"

namespace input_test {

using Finger = GameLogic::fingerState;
using Match = GameState::gameState;
using Rally = TennisState::state;

// No release rating is ever this, so it shows that nothing was rated.
constexpr float kUnrated = 5;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// A match in play with only the rally engine's component: touches are read, the ball hangs in
// the air where the release rating falls between early and best, and nothing has been rated.
class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::setTimeScale(GlobalDefine::timeScaleSpeed);
        GameState::currentGameState = Match::GAME_RUNNING;
        TennisState::SetCurrentState(Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
        GameLogic::inputEnable = true;
        // The registers outlive a test when several run in one process.
        GameLogic::touchBegin = GameLogic::touchEnd = false;
        GameLogic::currentFingerState = Finger::FINGER_STATE_NULL;
        GameLogic::fingerIsDown = GameLogic::touchOnPauseButton = false;
        GameLogic::pauseButtonRect = {};

        auto& ball = engine::GameObject::create("Tennis").addComponent<engine::Rigidbody>();
        ball.setUseGravity(false);
        ball.setPosition({0.5f, 1, 20});
        GameControl::Tennis = engine::Ref<engine::Rigidbody>(ball);
        PlayerMove::PlayerRunToDestination = {0.5f, 0, 25};

        engine::GameObject::create("GameLogic").addComponent<GameLogic>();
        frame();  // the component starts
        GameLogic::bestHitTime = kUnrated;
    }

    void frame() { frames(1, kFrameSeconds); }
    // The game time of one frame, which is what a moving finger adds.
    static float frameTime() { return kFrameSeconds * GlobalDefine::timeScaleSpeed; }

    void down(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerDown(finger, p);
        frame();
    }
    void move(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerMove(finger, p);
        frame();
    }
    void up(glm::vec2 p, int finger = 0) {
        engine::InputFeed::fingerUp(finger, p);
        frame();
    }
    void cancel(int finger = 0) {
        engine::InputFeed::fingerCancel(finger);
        frame();
    }
    // "Play" goes down in one frame and up in the next.
    void tapPlay() {
        engine::InputFeed::button("Play", true);
        frame();
        engine::InputFeed::button("Play", false);
        frame();
    }

    // A release was rated, by the ball's place at this moment.
    static void expectRated() {
        const float seen = GameLogic::bestHitTime;
        PhysicsCalculate::SetPlayerBestHitTimeRadio();
        EXPECT_NE(seen, kUnrated);
        EXPECT_FLOAT_EQ(seen, GameLogic::bestHitTime);
        GameLogic::bestHitTime = seen;
    }
    static void expectUnrated() { EXPECT_EQ(GameLogic::bestHitTime, kUnrated); }

    static void expectPositions(glm::vec2 start, glm::vec2 moved) {
        EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(start, 0));
        EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(moved, 0));
    }
};

}  // namespace input_test
