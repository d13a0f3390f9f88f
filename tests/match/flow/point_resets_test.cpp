/*
 * Checks the helpers that switch the game between phases of a point: ResetServePara before a
 * serve, gameOverSetPara at its end, and the two SetTennisIsRunning calls that turn the ball
 * towards one side. midRally first fills the shared static registers with the values of a rally in
 * progress; the test then calls one helper and reads what was cleared, kept or set. Several
 * registers come in pairs, a current and a last value, and the last one shows how often the
 * current one was set.
 */
#include "flow_fixture.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/physics/box_collider.hpp"
#include "services/audio_controller.hpp"

namespace flow_test {
namespace {

using Pattern = TennisScript::TennisFlyPattern;
using PlayerServe = TennisState::playerServeState;
using AIServe = TennisState::AIplayerServeState;

class PointResetsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        scene_ = buildMatchScene(false);
        frame();  // the ball component starts and takes its trail
        // The switches work on two static references, so the test supplies its own colliders for
        // them. The raw pointers kept here only serve to read the enabled flags; the game objects
        // own the components.
        net1_ = &engine::GameObject::create("Net1").addComponent<engine::BoxCollider>();
        net2_ = &engine::GameObject::create("Net2").addComponent<engine::BoxCollider>();
        Planenet1::pain1 = engine::Ref<engine::Collider>(net1_);
        Planenet2::pain2 = engine::Ref<engine::Collider>(net2_);
    }

    // A rally in full flight, as the reset finds it.
    void midRally() {
        // Most registers get a value that the helpers have to change, so a reset that skips one is
        // noticed. A register newly added to a reset should get its rally value here as well.
        GameControl::gameOver = false;
        TennisState::SetCurrentState(Rally::TENNIS_STATE_IS_RUNNING_TO_ME);
        // The setters move the old value into the matching last register. That makes NOT_FAIL the
        // value to look for after a single reset.
        TennisState::SetPlayerServeState(PlayerServe::SERVE_STATE_NOT_FAIL);
        TennisState::SetAIPlayerServeState(AIServe::AI_SERVE_STATE_FINISH_SERVE);
        TennisScript::SetCurrentHitMethod(Pattern::HIT_TOPSPIN);
        TennisScript::playerCurrentHitMethod =
            TennisScript::playerHitMethod::PLAYER_HIT_METHOD_VOLLEY;
        TennisScript::AIplayerCurrentHitMethod =
            TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_BLOCK;
        TennisScript::tr->setTime(0.5f);
        PlayerMove::playerCurrentRunMode = PlayerMove::PlayerRunMode::PLAYER_MODE_LEFT_HAND_VOLLEY;
        AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPlayerRunMode::AIPLAYER_MODE_RESET;
        PlayerMove::playerCurrentMoveState = PlayerMove::PlayerMoveState::PLAYER_TOWARDS_LEFT;
        PlayerMove::PlayerRunToDestination = {1, 0, 24};
        AIPlayerMove::AIPlayerRunToDestination = {0, 0, 3};
        PlayerAnimationControl::animationTrigger = false;
        AIPlayerAnimationControl::animationTrigger = false;
        GroundCollisionPlane001::CollisionPlayerSide = true;
        GroundCollisionPlane001::CollisionAIPlayerSide = true;
        GroundCollisionPlane001::collisionEnbale = true;
        TennisSpace::playerCurrentStandPosition =
            TennisSpace::PlayerStandPosition::PLAYER_STAND_CLOSE_NET_USE_BLOCK;
        TennisSpace::AIplayerCurrentStandPosition =
            TennisSpace::AIPlayerStandPosition::AIPLAYER_STAND_CLOSE_NET_USE_BLOCK;
        GameLogic::touchStartPosition = {10, 20, 0};
        GameLogic::touchMovedPosition = {30, 90, 0};
        GameLogic::touchBegin = GameLogic::touchEnd = true;
        GameLogic::canPlayerHitTennis = GameLogic::canAIHitTennis = true;
        GameLogic::currentFingerState = GameLogic::fingerState::FINGER_STATE_MOVE;
        AIPlayerDifficulty::notOutContinueCount_sum = 3;
        AIPlayerDifficulty::outContinueCount_sum = 2;
        TennisHitForce::isAfterFall = true;
    }

    MatchScene scene_;
    engine::Collider* net1_ = nullptr;
    engine::Collider* net2_ = nullptr;
};

TEST_F(PointResetsTest, ThePointsSetUpClearsTheLastRallyAndStandsBothPlayersStill) {
    midRally();
    GameControl::ResetServePara();
    EXPECT_FALSE(GameControl::gameOver);
    EXPECT_TRUE(PlayerAnimationControl::animationTrigger);
    EXPECT_TRUE(AIPlayerAnimationControl::animationTrigger);
    EXPECT_FALSE(GroundCollisionPlane001::CollisionPlayerSide);
    EXPECT_FALSE(GroundCollisionPlane001::CollisionAIPlayerSide);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, Pattern::HIT_NULL);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_NULL);
    // The rally state is NULL in both registers, so the IS_RUNNING_TO_ME of the old rally is not
    // remembered.
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
    EXPECT_EQ(TennisState::serve_state, PlayerServe::SERVE_STATE_NULL);
    // The serve phase is cleared once only here, so the previous NOT_FAIL moves into the last
    // register. At the point's end the same register reads NULL.
    EXPECT_EQ(TennisState::last_serve_state, PlayerServe::SERVE_STATE_NOT_FAIL);
    // These four counters go to 1, not 0, unlike the two ContinueCount sums checked further down.
    EXPECT_EQ(AIPlayerDifficulty::resetServeParameterCount, 1);
    EXPECT_EQ(AIPlayerDifficulty::setHitMethodParameterCount, 1);
    EXPECT_EQ(AIPlayerDifficulty::setHitSideParameterCount, 1);
    EXPECT_EQ(AIPlayerDifficulty::setPassNetHighCount, 1);
    EXPECT_EQ(TennisSpace::playerCurrentStandPosition,
              TennisSpace::PlayerStandPosition::PLAYER_STAND_BOTTOM_USE_AFTER_LAND);
    EXPECT_EQ(TennisSpace::AIplayerCurrentStandPosition,
              TennisSpace::AIPlayerStandPosition::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND);
    EXPECT_EQ(TennisScript::playerCurrentHitMethod,
              TennisScript::playerHitMethod::PLAYER_HIT_METHOD_NULL);
    EXPECT_EQ(TennisScript::AIplayerCurrentHitMethod,
              TennisScript::AIplayerHitMethod::AIPLAYER_HIT_METHOD_NULL);
    EXPECT_EQ(TennisScript::tr->time(), 0);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(0));
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(0));
    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    EXPECT_EQ(AIPlayerDifficulty::notOutContinueCount_sum, 0);
    EXPECT_EQ(AIPlayerDifficulty::outContinueCount_sum, 0);
    // A serve never inherits the last rally's late-contact correction.
    EXPECT_FALSE(TennisHitForce::isAfterFall);
    // Stopped, and then marked as standing rather than stopped.
    EXPECT_EQ(PlayerMove::PlayerRunToDestination, glm::vec3(0));
    EXPECT_EQ(AIPlayerMove::AIPlayerRunToDestination, glm::vec3(0));
    EXPECT_EQ(PlayerMove::playerCurrentMoveState, PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
              AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE);
    EXPECT_EQ(PlayerMove::playerCurrentRunMode, PlayerMove::PlayerRunMode::PLAYER_MODE_NULL);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentRunMode,
              AIPlayerMove::AIPlayerRunMode::AIPLAYER_MODE_NULL);
}

TEST_F(PointResetsTest, ThePointsSetUpSilencesTheMatchSounds) {
    // Installed before the source exists, so that play() works without sound hardware.
    engine::AudioDevice::install(std::make_unique<engine::NullAudioDevice>());
    auto& audio = engine::GameObject::create("AudioController").addComponent<AudioController>();
    auto& source = engine::GameObject::create("Clamp").addComponent<engine::AudioSource>();
    source.setClip(
        std::make_shared<engine::AudioClip>("Clamp", std::vector<std::int16_t>(100, 1), 1000, 1));
    // Ties the source to the controller; without this link the controller would not know which
    // source to stop.
    audio.audioClamp = engine::Ref<engine::AudioSource>(source);
    source.play();
    // If the source were not playing, the check after the reset would prove nothing. No frame runs
    // in between, so the clip cannot simply run out.
    ASSERT_TRUE(source.isPlaying());
    GameControl::ResetServePara();
    EXPECT_FALSE(source.isPlaying());
    // The device is global, so it is taken out again before the next test.
    engine::AudioDevice::install(nullptr);
}

// The opposite of the set-up before a serve in its switches: gameOver turns true, and animations,
// bounces and hits are all barred until the next point is prepared.
TEST_F(PointResetsTest, ThePointsEndStopsTheRallyAndEveryPermission) {
    midRally();
    GameControl::gameOverSetPara();
    EXPECT_FALSE(GroundCollisionPlane001::collisionEnbale);
    EXPECT_TRUE(GameControl::gameOver);
    EXPECT_FALSE(PlayerAnimationControl::animationTrigger);
    EXPECT_FALSE(AIPlayerAnimationControl::animationTrigger);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, Pattern::HIT_NULL);
    // midRally set HIT_TOPSPIN, so a single reset would have left it here as the last pattern.
    // NULL in both means the stroke is forgotten altogether.
    EXPECT_EQ(TennisScript::lastTennisFlyPattern, Pattern::HIT_NULL);
    EXPECT_EQ(TennisState::currentState, Rally::TENNIS_STATE_GAME_OVER);
    // The state passes through NULL on its way to GAME_OVER. Set directly, it would have left
    // IS_RUNNING_TO_ME in this register.
    EXPECT_EQ(TennisState::lastCurrentState, Rally::TENNIS_STATE_NULL);
    // The serve phases are set to NULL twice, so both of their registers end at NULL.
    EXPECT_EQ(TennisState::serve_state, PlayerServe::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::last_serve_state, PlayerServe::SERVE_STATE_NULL);
    EXPECT_EQ(TennisState::AI_last_serve_state, AIServe::AI_SERVE_STATE_NULL);
    EXPECT_EQ(PlayerMove::playerCurrentMoveState, PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE);
    EXPECT_EQ(PlayerMove::playerCurrentRunMode, PlayerMove::PlayerRunMode::PLAYER_MODE_NULL);
    EXPECT_EQ(PlayerMove::PlayerRunToDestination, glm::vec3(0));
    EXPECT_EQ(TennisScript::playerCurrentHitMethod,
              TennisScript::playerHitMethod::PLAYER_HIT_METHOD_NULL);
    EXPECT_EQ(TennisScript::tr->time(), 0);
    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
    // Both were true in midRally, so neither side can strike the ball once the point is over.
    EXPECT_FALSE(GameLogic::canPlayerHitTennis);
    EXPECT_FALSE(GameLogic::canAIHitTennis);
}

TEST_F(PointResetsTest, ABallToTheOpponentArmsTheFirstNetFaceOnly) {
    midRally();
    // Switched off first, so that the check sees the face being armed and not merely left on.
    net1_->setEnabled(false);
    GameControl::tennisRunningToPlayer = true;
    GameControl::SetTennisIsRunningToAIPlayer();
    EXPECT_TRUE(net1_->enabled());
    EXPECT_FALSE(net2_->enabled());
    EXPECT_FALSE(GameControl::tennisRunningToPlayer);
    // Only the side the ball is heading for is cleared. The mark on the player's side stays as
    // midRally set it.
    EXPECT_FALSE(GroundCollisionPlane001::CollisionAIPlayerSide);
    EXPECT_TRUE(GroundCollisionPlane001::CollisionPlayerSide);
    EXPECT_FALSE(GameLogic::canPlayerHitTennis);
    EXPECT_FALSE(GameLogic::canAIHitTennis);
    EXPECT_TRUE(GameLogic::touchBegin) << "a touch armed before the stroke stays armed";
}

struct ReachCase {
    Rally state;
    float reach;
};

class BallToPlayer : public PointResetsTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BallToPlayer, ArmsTheSecondNetFaceAndGivesThePlayerHisReach) {
    midRally();
    // The two reaches differ, so the result shows which one was copied into hitLength.
    GameLogic::hitLengthForServe = 0.9f;
    GameLogic::hitLengthNotServe = 0.8f;
    // The reach is chosen from the rally state at the moment of the switch, so the state goes in
    // after midRally and before the call.
    TennisState::SetCurrentState(GetParam().state);
    GameControl::SetTennisIsRunningToPlayer();
    EXPECT_FLOAT_EQ(GameLogic::hitLength, GetParam().reach);
    EXPECT_FALSE(net1_->enabled());
    EXPECT_TRUE(net2_->enabled());
    EXPECT_TRUE(GameControl::tennisRunningToPlayer);
    EXPECT_FALSE(GroundCollisionPlane001::CollisionPlayerSide);
    EXPECT_TRUE(GroundCollisionPlane001::CollisionAIPlayerSide);
    // The last swipe is wiped when the ball turns to the player, so his next stroke starts from no
    // finger state and zero positions.
    EXPECT_EQ(GameLogic::currentFingerState, GameLogic::fingerState::FINGER_STATE_NULL);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(0));
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(0));
    EXPECT_FALSE(GameLogic::canPlayerHitTennis);
    EXPECT_FALSE(GameLogic::canAIHitTennis);
}

// Only AIPLAYER_HAS_SERVE earns the serve reach of 0.9. While the opponent is still serving, the
// rally reach of 0.8 applies, just as for a ball in play.
INSTANTIATE_TEST_SUITE_P(ByRally, BallToPlayer,
                         ::testing::Values(ReachCase{Rally::TENNIS_STATE_AIPLAYER_HAS_SERVE, 0.9f},
                                           ReachCase{Rally::TENNIS_STATE_IS_RUNNING_TO_ME, 0.8f},
                                           ReachCase{Rally::TENNIS_STATE_AIPLAYER_IS_SERVING,
                                                     0.8f}));

// Empty references must be passed over, not followed. The first call sets tennisRunningToPlayer to
// true and the second to false, so the final value shows that the second call got as far as its
// flag with no face to switch.
TEST_F(PointResetsTest, TheSwitchesWorkWithoutNetFaces) {
    Planenet1::pain1.reset();
    Planenet2::pain2.reset();
    GameControl::SetTennisIsRunningToPlayer();
    GameControl::SetTennisIsRunningToAIPlayer();
    EXPECT_FALSE(GameControl::tennisRunningToPlayer);
}

}  // namespace
}  // namespace flow_test
