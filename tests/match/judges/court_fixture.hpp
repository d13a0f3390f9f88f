#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flight/tennis_hit_force.hpp"
#include "match/game_control.hpp"
#include "match/game_inning.hpp"
#include "match/game_logic.hpp"
#include "match/game_rule.hpp"
#include "match/game_state.hpp"
#include "match/ground_collision_plane001.hpp"
#include "match/planenet1.hpp"
#include "match/planenet2.hpp"
#include "match/tennis_script.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/plane_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "players/ai_player_animation_control.hpp"
#include "players/ai_player_animation_controller.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_control.hpp"
#include "players/player_animation_controller.hpp"
#include "players/player_move.hpp"
#include "screens/match/playing_ui.hpp"
#include "screens/match/ui_tranning_creator.hpp"
#include "services/audio_controller.hpp"
#include "support/engine_fixture.hpp"

namespace judges_test {

using Pattern = TennisScript::TennisFlyPattern;
using Rally = TennisState::state;
using PlayerServe = TennisState::playerServeState;
using AIServe = TennisState::AIplayerServeState;
using Call = Playing_UI::middleGUITextState;
using Loser = GameRule::failPlayer;
using Place = GameRule::servePlace;
using MatchState = GameState::gameState;

constexpr float kBallRadius = 0.033f;
constexpr float kGravity = 9.8f;
constexpr float kNetHeight = 1.07f;
// The two net faces lie against each other on the net line: face 1 on the player's side.
constexpr float kNetThickness = 0.04f;
inline const float kNetZ = TennisSpace::middleMiddle.z;

// Records every contact that reaches its object, after the components before it have seen it,
// with the ball's velocity as they left it.
class ContactProbe : public engine::Component {
public:
    struct Seen {
        glm::vec3 point;
        glm::vec3 velocityBefore;
        glm::vec3 velocityAfter;
        double time;
    };
    std::vector<Seen> contacts;
    void onCollisionEnter(const engine::Collision& c) override {
        engine::Rigidbody* body = c.rigidbody.get();
        contacts.push_back({c.point, c.relativeVelocity, body ? body->velocity() : glm::vec3(0),
                            engine::Time::time()});
    }
};

// A headless court: the ball, the ground plane one ball radius below y = 0 with its judge and a
// bounce mark, the two net faces with their judges, the match sound player, the score display
// and both players' transforms. Every register the judges read starts as a fresh process has
// it, with a point under way.
class CourtTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetRegisters();
        buildAudio();
        ui_ = engine::Ref<Playing_UI>(
            engine::GameObject::create("Playing_UI").addComponent<Playing_UI>());
        buildBall();
        buildCourt();
        buildPlayers();
    }

    static void resetRegisters() {
        using G = GroundCollisionPlane001;
        G::collisionEnbale = true;
        G::collisionPoint = G::collisionTennisVelocity = glm::vec3(0);
        G::isServeFail = G::CollisionAIPlayerSide = G::CollisionPlayerSide = false;
        G::topspinSubRadio = 0.35f;
        G::topspinSubRadioX = 0.2f;
        G::zhengpaiSubRadio = 0.45f;
        G::zhengpaiSubRadioX = 0.3f;
        G::backspinSubRadio = 0.7f;
        G::backspinSubRadioX = 0.4f;
        G::serveSubRadio = G::serveSubRadioX = 0.1f;
        G::tranningNum = 0;
        TennisState::currentState = TennisState::lastCurrentState = Rally::TENNIS_STATE_NULL;
        TennisState::serve_state = TennisState::last_serve_state = PlayerServe::SERVE_STATE_NULL;
        TennisState::AI_serve_state = TennisState::AI_last_serve_state =
            AIServe::AI_SERVE_STATE_NULL;
        TennisScript::currentTennisFlyPattern = TennisScript::lastTennisFlyPattern =
            Pattern::HIT_NULL;
        TennisScript::currentTennisSpeed = 0;
        GameControl::gameOver = false;
        GameControl::tennisRunningToPlayer = false;
        GameRule::currentGameMode = GameRule::lastGameMode = GameRule::GameMode::QUICK_PLAYER;
        GameRule::serve_player = GameRule::servePlayer::PLAYER;
        GameRule::serve_place = Place::SERVE_PLACE_4_RIGHT;
        GameRule::fail_Player = Loser::PLAYER;
        GameRule::currentServeFailNum = 0;
        GameInning::firstServeSum_player = GameInning::firstServeSuccess_player = 0;
        GameInning::firstServeSum_AI = GameInning::firstServeSuccess_AI = 0;
        GameInning::serveFastest_player = GameInning::serveFastest_AI = 0;
        GameInning::aces_player = GameInning::aces_AI = 0;
        GameState::currentGameState = GameState::lastGameState = MatchState::GAME_RUNNING;
        GameLogic::canPlayerHitTennis = GameLogic::canAIHitTennis = true;
        TennisHitForce::playerPlanRequests.clear();
        TennisHitForce::AIPlayerPlanRequests.clear();
        PlayerMove::runRequests.clear();
        AIPlayerMove::runRequests.clear();
        PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE;
        AIPlayerMove::AIplayerCurrentMoveState = AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE;
        PlayerAnimationControl::animationTrigger = AIPlayerAnimationControl::animationTrigger =
            true;
    }

    // The ground with its judge and mark, and the two net faces with theirs: the test's own
    // court unless a test brings the game's.
    virtual void buildCourt() {
        buildGround();
        buildNet();
    }

    // ---- The rally as the rally engine leaves it ----

    // A ball struck by the player (towards the opponent) or by the opponent.
    void playerStrikes(Rally state = Rally::TENNIS_STATE_IS_RUNNING_TO_AI,
                       Pattern pattern = Pattern::HIT_ZHENGPAI) {
        TennisState::SetCurrentState(state);
        TennisScript::SetCurrentHitMethod(pattern);
        GameControl::SetTennisIsRunningToAIPlayer();
    }
    void opponentStrikes(Rally state = Rally::TENNIS_STATE_IS_RUNNING_TO_ME,
                         Pattern pattern = Pattern::HIT_ZHENGPAI) {
        TennisState::SetCurrentState(state);
        TennisScript::SetCurrentHitMethod(pattern);
        GameControl::SetTennisIsRunningToPlayer();
    }
    // A serve struck from its serve place, counted as the rally engine counts every serve.
    void playerServes(Place place, Pattern pattern = Pattern::HIT_SERVE_ZHENGPAI) {
        GameRule::serve_player = GameRule::servePlayer::PLAYER;
        GameRule::serve_place = place;
        ++GameInning::firstServeSum_player;
        ++GameInning::firstServeSuccess_player;
        TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_FINISH_SERVE);
        playerStrikes(Rally::TENNIS_STATE_PLAYER_HAS_SERVE, pattern);
    }
    void opponentServes(Place place, Pattern pattern = Pattern::HIT_FAQIU2) {
        GameRule::serve_player = GameRule::servePlayer::AI_PLAYER;
        GameRule::serve_place = place;
        ++GameInning::firstServeSum_AI;
        ++GameInning::firstServeSuccess_AI;
        TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_FINISH_SERVE);
        opponentStrikes(Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE, pattern);
    }
    // Before the next serve of the same point, as the fault restart and the point set-up leave
    // the registers.
    void prepareServeAgain() {
        GameControl::gameOver = false;
        GroundCollisionPlane001::collisionEnbale = true;
        GameState::SetGameState(MatchState::GAME_RUNNING);
        GroundCollisionPlane001::CollisionAIPlayerSide = false;
        GroundCollisionPlane001::CollisionPlayerSide = false;
        GroundCollisionPlane001::isServeFail = false;
    }

    // ---- Throwing the ball ----

    // Sets the ball off from `from` so that its centre comes down to `target` after
    // `flightTime` (a target at y = 0 is the ball resting on the ground). The physics moves the
    // ball along the parabola whose start velocity is the set one plus half a step of gravity.
    void throwBall(const glm::vec3& from, const glm::vec3& target, float flightTime) {
        const float T = flightTime;
        const float startRise = (0.5f * kGravity * T * T - (from.y - target.y)) / T;
        const glm::vec3 v{(target.x - from.x) / T,
                          startRise + 0.5f * kGravity * engine::Time::fixedDeltaTime(),
                          (target.z - from.z) / T};
        launch(from, v);
    }
    void launch(const glm::vec3& from, const glm::vec3& velocity) {
        ball_->setUseGravity(true);
        ball_->setPosition(from);
        ball_->setVelocity(velocity);
    }
    // Where the thrown ball's centre crosses the net line, for checking a throw clears the net.
    static float heightAtNet(const glm::vec3& from, const glm::vec3& landing, float T) {
        const float share = (kNetZ - from.z) / (landing.z - from.z);
        if (share <= 0 || share >= 1) return INFINITY;
        const float t = share * T;
        const float startRise = (0.5f * kGravity * T * T - from.y) / T;
        return from.y + startRise * t - 0.5f * kGravity * t * t;
    }
    // A throw from the hitter's baseline at racket height that clears the net.
    void shotTo(const glm::vec3& landing, bool byPlayer, float flightTime = 1.2f) {
        const glm::vec3 from = byPlayer ? glm::vec3{0.57f, 1, 25} : glm::vec3{0.57f, 1, 2.5f};
        throwOverNet(from, landing, flightTime);
    }
    void throwOverNet(const glm::vec3& from, const glm::vec3& landing, float flightTime) {
        ASSERT_GT(heightAtNet(from, landing, flightTime), kNetHeight + 2 * kBallRadius)
            << "this throw would touch the net";
        throwBall(from, landing, flightTime);
    }

    // ---- Running the physics ----

    // Frames until the ground has seen `count` more contacts; false when none came in time.
    bool untilGroundContacts(int count = 1, float maxSeconds = 4) {
        const std::size_t target = groundProbe_->contacts.size() + count;
        for (int i = 0; i < maxSeconds * 60 && groundProbe_->contacts.size() < target; ++i)
            frames(1);
        return groundProbe_->contacts.size() >= target;
    }
    bool untilNetContact(float maxSeconds = 3) {
        const std::size_t target = netContacts() + 1;
        for (int i = 0; i < maxSeconds * 60 && netContacts() < target; ++i)
            frames(1);
        return netContacts() >= target;
    }
    std::size_t netContacts() const {
        return net1Probe_->contacts.size() + net2Probe_->contacts.size();
    }
    // Frames until `seconds` of game time have passed.
    void runFor(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-9)
            frames(1);
    }

    // ---- What the judges did ----

    const std::vector<Call>& calls() const { return ui_->middleCalls; }
    bool called(Call c) const {
        return std::find(calls().begin(), calls().end(), c) != calls().end();
    }
    // How often a sound was started since the last clearSounds().
    int plays(std::string_view clip) const {
        const std::string entry = "play " + std::string(clip) + " ";
        int n = 0;
        for (const auto& line : const_cast<CourtTest*>(this)->device().log())
            if (line.rfind(entry, 0) == 0) ++n;
        return n;
    }
    void clearSounds() { device().clearLog(); }
    bool pointOver() const { return GameState::currentGameState == MatchState::GAME_OVER; }

    engine::Ref<engine::Rigidbody> ball_;
    engine::Ref<engine::SphereCollider> ballShape_;
    engine::Ref<GroundCollisionPlane001> judge_;
    engine::Ref<engine::PlaneCollider> groundShape_;
    engine::Ref<ContactProbe> groundProbe_;
    engine::Ref<engine::GameObject> mark_;
    engine::Ref<UI_Tranning_Creator> tutorial_;
    engine::Ref<engine::Collider> net1Shape_, net2Shape_;
    engine::Ref<ContactProbe> net1Probe_, net2Probe_;
    engine::Ref<Playing_UI> ui_;
    engine::Ref<PlayerAnimationControl> playerAnimation_;
    engine::Ref<AIPlayerAnimationControl> opponentAnimation_;

private:
    void buildAudio() {
        auto& audio = engine::GameObject::create("AudioController").addComponent<AudioController>();
        audio.audioTennisLand = speaker(audio, "TennisLand");
        audio.audioHitOut = speaker(audio, "HitOut");
        audio.audioOut = speaker(audio, "Out");
        audio.audioTennisCrapNet = speaker(audio, "TennisCrapNet");
        audio.audioSurprise = speaker(audio, "Surprise");
    }
    // A short clip, so that every contact can start it again.
    static engine::Ref<engine::AudioSource> speaker(AudioController& owner, std::string name) {
        auto& source = engine::GameObject::create(name, &owner.gameObject())
                           .addComponent<engine::AudioSource>();
        source.setClip(std::make_shared<engine::AudioClip>(
            name, std::vector<std::int16_t>(10, 1000), 1000, 1));
        return engine::Ref<engine::AudioSource>(source);
    }

    void buildPlayers() {
        engine::GameObject& player = engine::GameObject::create("Player");
        player.setTag("Player");
        player.transform().setPosition({0.5f, 0, 26});
        GameLogic::player = engine::Ref<engine::Transform>(player.transform());
        playerAnimation_ =
            engine::Ref<PlayerAnimationControl>(player.addComponent<PlayerAnimationControl>());
        PlayerAnimationController::playerAnCtrl = playerAnimation_;
        engine::GameObject& opponent = engine::GameObject::create("AIPlayer");
        opponent.setTag("AIPlayer");
        opponent.transform().setPosition({0.5f, 0, 1.5f});
        GameLogic::AIplayer = engine::Ref<engine::Transform>(opponent.transform());
        opponentAnimation_ = engine::Ref<AIPlayerAnimationControl>(
            opponent.addComponent<AIPlayerAnimationControl>());
        AIPlayerAnimationController::AIAnCtrl = opponentAnimation_;
    }

    void buildBall() {
        engine::GameObject& ball = engine::GameObject::create("Tennis");
        ball.setTag("Tennis");
        auto& shape = ball.addComponent<engine::SphereCollider>();
        shape.setRadius(kBallRadius);
        shape.material().bounciness = 0.65f;
        ballShape_ = engine::Ref<engine::SphereCollider>(shape);
        auto& body = ball.addComponent<engine::Rigidbody>();
        body.setMass(1);
        body.setPosition({0, 5, -30});
        body.setUseGravity(false);
        ball_ = engine::Ref<engine::Rigidbody>(body);
        GameControl::Tennis = ball_;
    }

    // The scene's way of building: the ground's fields are set before its judge first loads.
    void buildGround() {
        mark_ = engine::Ref<engine::GameObject>(engine::GameObject::create("TempShadow"));
        mark_->transform().setPosition({3, 3, 3});
        tutorial_ = engine::Ref<UI_Tranning_Creator>(
            engine::GameObject::create("UI_Tranning_Creator").addComponent<UI_Tranning_Creator>());

        engine::GameObject& ground = engine::GameObject::create("Ground");
        ground.setActive(false);
        ground.transform().setPosition({0, -kBallRadius, 0});
        auto& plane = ground.addComponent<engine::PlaneCollider>();
        plane.material().bounciness = 0.65f;
        groundShape_ = engine::Ref<engine::PlaneCollider>(plane);
        auto& judge = ground.addComponent<GroundCollisionPlane001>();
        judge.tempShadow = mark_;
        judge.uiTrainning = tutorial_;
        judge_ = engine::Ref<GroundCollisionPlane001>(judge);
        groundProbe_ = engine::Ref<ContactProbe>(ground.addComponent<ContactProbe>());
        ground.setActive(true);
    }

    template <class Judge>
    engine::BoxCollider& buildNetFace(const char* name, float z, engine::Ref<ContactProbe>& probe) {
        engine::GameObject& face = engine::GameObject::create(name);
        face.transform().setPosition(
            {TennisSpace::middleMiddle.x, -kBallRadius + kNetHeight / 2, z});
        auto& box = face.addComponent<engine::BoxCollider>();
        box.setSize({12, kNetHeight, kNetThickness / 2});
        box.material().bounciness = 0.3f;
        face.addComponent<Judge>();
        probe = engine::Ref<ContactProbe>(face.addComponent<ContactProbe>());
        return box;
    }
    void buildNet() {
        net1Shape_ = engine::Ref<engine::Collider>(
            buildNetFace<Planenet1>("Planenet1", kNetZ + kNetThickness / 4, net1Probe_));
        net2Shape_ = engine::Ref<engine::Collider>(
            buildNetFace<Planenet2>("Planenet2", kNetZ - kNetThickness / 4, net2Probe_));
    }
};

}  // namespace judges_test
