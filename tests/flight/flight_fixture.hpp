#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "content/models/ball.hpp"
#include "content/models/court_dimensions.hpp"
#include "flight/physics_calculate.hpp"
#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_logic.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/trail_renderer.hpp"
#include "players/ai_player_difficulty.hpp"
#include "players/player_move.hpp"
#include "support/engine_fixture.hpp"

namespace flight_test {

using Fly = TennisScript::TennisFlyPattern;

constexpr float kStep = 0.02f;  // a frame of this length runs exactly one physics step
constexpr float kG = 9.8f;
constexpr float kNetZ = 13.77915f;
constexpr float kBallRadius = content::court::kBallRadius;
// The ground's bounciness by court type: hard, grass, red clay.
constexpr float kHardCourt = 0.65f;
constexpr float kGrass = 0.55f;
constexpr float kClay = 0.8f;

inline std::ostream& operator<<(std::ostream& os, const glm::vec3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps the first ground contact of the ball.
class GroundProbe : public engine::Component {
public:
    std::vector<engine::Collision> contacts;
    void onCollisionEnter(const engine::Collision& c) override { contacts.push_back(c); }
};

// What the engine made of one launched ball.
struct Flight {
    bool crossedNet = false;
    float netHeight = std::numeric_limits<float>::quiet_NaN();  // centre height at the net plane
    float timeToNet = 0;
    bool landed = false;
    glm::vec3 landing{0};            // the centre at the first ground contact (height 0)
    glm::vec3 velocityAtLanding{0};  // just before that contact
    float flightTime = 0;            // to the contact, within one step
    glm::vec3 velocityAfterBounce{0};
};

// A ball closed-form under a constant gravity, no engine involved: where it crosses the net
// plane and where it comes down to height 0.
struct Parabola {
    float netHeight;
    glm::vec3 landing;
};
inline Parabola closedForm(const glm::vec3& from, const glm::vec3& v, float gravity) {
    const float tNet = (kNetZ - from.z) / v.z;
    const float tLand = (v.y + std::sqrt(v.y * v.y + 2 * gravity * from.y)) / gravity;
    return {from.y + v.y * tNet - gravity * tNet * tNet / 2,
            {from.x + v.x * tLand, 0, from.z + v.z * tLand}};
}

// Semi-implicit Euler at the fixed step flies the parabola of a launch half a step of gravity
// slower upwards, and a topspin's dip starts at the first step begun past the net, up to one
// step late. Every comparison with the engine allows the vertical speed to be off by this much.
inline float eulerAllowance(float gravity, float gravityPastNet) {
    return kStep * (gravity / 2 + 1.5f * (gravityPastNet - gravity));
}
// The landing then moves by the ground speed times the time the ball needs to fall the height
// that error makes, plus a few millimetres of contact skin.
inline float landingAllowance(const Flight& f, float speedAllowance) {
    const float ground = std::hypot(f.velocityAtLanding.x, f.velocityAtLanding.z);
    return ground * speedAllowance * f.flightTime / std::abs(f.velocityAtLanding.y) + 0.005f;
}

// A headless court: the match ball (mass 1 by default, its collider, trail and ball component,
// which adds the spin force every physics step) above a ground plane one ball radius below
// y = 0 with the court's bounciness. Every register the predictions read starts as at process
// start.
class FlightTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TennisScript::currentTennisFlyPattern = TennisScript::lastTennisFlyPattern = Fly::HIT_NULL;
        TennisScript::topspinAddforce = {0, -6, 0};
        TennisScript::backspinAddforce = {0, 1, 0};
        TennisScript::playerCurrentHitMethod =
            TennisScript::playerHitMethod::PLAYER_HIT_METHOD_NULL;
        TennisScript::AIplayerCurrentHitMethod =
            TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_NULL;
        TennisState::currentState = TennisState::lastCurrentState =
            TennisState::state::TENNIS_STATE_NULL;
        GameControl::gameOver = false;
        GameControl::tennisRunningToPlayer = false;
        GameControl::Tennis.reset();
        PhysicsCalculate::tennisMaterialBounce = 1;
        PhysicsCalculate::groundMaterialBounce = 0;
        PhysicsCalculate::bestHitTimeSeperate = 0.1f;
        AIPlayerDifficulty::playerAddForce = 0;
        PlayerMove::PlayerRunToDestination = glm::vec3(0);
        GameLogic::bestHitTime = 0;
    }

    // The ball at rest out of play and the ground; the ball's component has started.
    void buildCourt(float groundBounciness = kHardCourt, float mass = 1) {
        engine::GameObject& ground = engine::GameObject::create("Ground");
        ground.transform().setPosition({0, -kBallRadius, 0});
        ground.addComponent<engine::PlaneCollider>().material().bounciness = groundBounciness;
        probe_ = &ground.addComponent<GroundProbe>();

        engine::GameObject& ball = engine::GameObject::create("Tennis");
        ball.setTag("Tennis");
        ball.transform().setPosition({0, 5, 0});
        auto& shape = ball.addComponent<engine::SphereCollider>();
        shape.setRadius(kBallRadius);
        shape.material().bounciness = content::kBallBounciness;
        ball_ = &ball.addComponent<engine::Rigidbody>();
        ball_->setMass(mass);
        ball_->setUseGravity(false);
        ball.addComponent<engine::TrailRenderer>();
        ball.addComponent<TennisScript>();
        GameControl::Tennis = engine::Ref<engine::Rigidbody>(*ball_);
        PhysicsCalculate::tennisMaterialBounce = content::kBallBounciness;
        PhysicsCalculate::groundMaterialBounce = groundBounciness;
        frames(1, kStep);
    }

    // A struck ball of the flight type, flying towards the player or the opponent.
    static void strike(Fly pattern, bool towardsPlayer) {
        TennisScript::SetCurrentHitMethod(pattern);
        GameControl::tennisRunningToPlayer = towardsPlayer;
    }

    // Sets the ball off and runs physics steps until it has risen to its apex after the first
    // bounce, or `maxSeconds` have passed. `gravityAfterBounce` turns that rise into the
    // vertical speed the bounce gave.
    Flight fly(const glm::vec3& from, const glm::vec3& velocity, float gravityAfterBounce = kG,
               float maxSeconds = 6) {
        ball_->setPosition(from);
        ball_->setVelocity(velocity);
        ball_->setUseGravity(true);
        probe_->contacts.clear();
        Flight f;
        glm::vec3 last = from;
        float rise = 0;
        const int maxSteps = static_cast<int>(maxSeconds / kStep);
        for (int step = 1; step <= maxSteps; ++step) {
            frames(1, kStep);
            const glm::vec3 now = ball_->position();
            if (!f.crossedNet && (last.z - kNetZ) * (now.z - kNetZ) <= 0 && now.z != last.z) {
                // Between two steps the path is a parabola; its chord is within half a
                // millimetre of it over one step.
                const float share = (kNetZ - last.z) / (now.z - last.z);
                f.crossedNet = true;
                f.netHeight = last.y + share * (now.y - last.y);
                f.timeToNet = (static_cast<float>(step - 1) + share) * kStep;
            }
            if (!f.landed && !probe_->contacts.empty()) {
                const engine::Collision& c = probe_->contacts.front();
                f.landed = true;
                f.landing = c.point + c.normal * kBallRadius;
                f.velocityAtLanding = c.relativeVelocity;
                f.flightTime = static_cast<float>(step) * kStep;
                f.velocityAfterBounce = ball_->velocity();
            } else if (f.landed) {
                if (now.y < rise) break;
                rise = now.y;
            }
            last = now;
        }
        // The sampled apex is within half a millimetre below the true one.
        if (f.landed) f.velocityAfterBounce.y = std::sqrt(2 * gravityAfterBounce * rise);
        return f;
    }

    engine::Rigidbody* ball_ = nullptr;
    GroundProbe* probe_ = nullptr;
};

}  // namespace flight_test
