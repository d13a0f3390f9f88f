#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/engine_fixture.hpp"

namespace angles_test {

using Pattern = TennisScript::TennisFlyPattern;

// Court depths written out, so that the tables are checked against the court rather than
// against the constants they are built from.
constexpr float kNet = 13.77915f;
constexpr float kNetHigh = 1.07f;
constexpr float kCentreX = 0.5705421f;

// Depths well inside one band, where every table adds a plain constant.
constexpr float kPlayerBack = 23;
constexpr float kPlayerServiceLine = 20.14277f;

// Angles are floats built from a few float operations.
constexpr float kTol = 2e-4f;

// Each table has a height and a wanted angle; the depth stages are fixed by the test.
struct HeightCase {
    float y;
    float angle;
};

// A depth (of the ball or of the aim) and what it adds to the angle.
struct DepthCase {
    float z;
    float add;
};

// A headless engine with the match ball, which the tables read for the ball's depth.
class AngleTablesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& object = engine::GameObject::create("Tennis");
        object.setTag("Tennis");
        engine::Rigidbody& body = object.addComponent<engine::Rigidbody>();
        body.setMass(1);
        body.setUseGravity(false);
        ball_ = engine::Ref<engine::Rigidbody>(body);
        GameControl::Tennis = ball_;
        ballBodyAt(kPlayerBack);
    }

    void TearDown() override {
        GameControl::Tennis.reset();
        TennisSpace::game_hit_fail_high = TennisSpace::hitTennisHigh{};
        TennisHitForce::serveBestAngle = 98;
        TennisHitForce::lowestHitHifh = 1.8f;
        TennisHitForce::playerRacketHitVelocity = glm::vec3(0);
        GameLogic::finger_para = GameLogic::fingerPara{};
        GameLogic::bestHitTime = 0;
        EngineTest::TearDown();
    }

    void ballBodyAt(float z) { ball_->setPosition({kCentreX, 1, z}); }

    // A ball at the given height; its own depth is far beyond the baseline, so a table that took
    // it instead of the ball body's would show it.
    static glm::vec3 ballAtHeight(float y) { return {kCentreX, y, -40}; }
    static glm::vec3 aimAt(float z) { return {kCentreX, 0, z}; }

    static constexpr glm::vec3 kNoAim{0};
    // A player well behind its own baseline: the smash base is 90 there.
    static constexpr glm::vec3 kPlayerFarBack{kCentreX, 0, kNet + 12};
    // The computer's flick, long enough for the flat table's lift terms.
    static constexpr glm::vec3 kLongFlick{100, 0, 100};
    static constexpr glm::vec3 kShortFlick{5, 0, 5};

    engine::Ref<engine::Rigidbody> ball_;
};

}  // namespace angles_test
