#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "match/game_logic.hpp"
#include "match/main_camera.hpp"
#include "match/tennis_space.hpp"
#include "platform/animation/animation.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/screen/camera.hpp"
#include "support/engine_fixture.hpp"

namespace {

using State = MainCamera::mainCameraState;
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

class MainCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::setTimeScale(1);
        MainCamera::main_carema_state = State::CAMERA_STATE_NO_MOVE;
        MainCamera::follow.reset();
        GameLogic::hitLength = 0.5f;

        engine::GameObject& object = engine::GameObject::create("Main Camera");
        camera_ = &object.addComponent<engine::Camera>();
        cam_ = &object.addComponent<MainCamera>();
        player_ = &engine::GameObject::create("Player").transform();
        ball_ = &engine::GameObject::create("Tennis").transform();
        cam_->tennisTrans = engine::Ref<engine::Transform>(ball_);
        MainCamera::follow = engine::Ref<engine::Transform>(player_);
        placeBall(0);
    }

    // The ball on the opponent's side unless a case puts it behind the player.
    void placeBall(float z) { ball_->setPosition({0.5f, 1, z}); }
    void placePlayer(float z) { player_->setPosition({0.6f, 0, z}); }

    // A frame long enough to carry the camera straight onto its target: 1/15 s scaled by 6 is
    // longer than 1 / speed for every speed of the camera.
    void longFrame() {
        engine::Time::setTimeScale(6);
        frames(1, 1.0f / 15);
        engine::Time::setTimeScale(1);
    }

    void startFollowing() {
        frames(1);
        MainCamera::main_carema_state = State::CAMERA_STATE_INIT_POSITION;
        frames(1);
        ASSERT_EQ(MainCamera::main_carema_state, State::CAMERA_STATE_START_FOLLOW_PLAYER);
    }

    glm::vec3 position() const { return cam_->transform().position(); }

    engine::Camera* camera_ = nullptr;
    MainCamera* cam_ = nullptr;
    engine::Transform* player_ = nullptr;
    engine::Transform* ball_ = nullptr;
};

TEST_F(MainCameraTest, StartsAtItsStartPoseAndLeavesTheIntroToItsClip) {
    placePlayer(20);
    frames(1);
    EXPECT_EQ(MainCamera::main_carema_state, State::CAMERA_STATE_START_ACITION);
    const glm::vec3 start = cam_->playerStartPosition;
    EXPECT_NEAR(glm::length(position() - start), 0, 1e-4f);
    EXPECT_NEAR(
        glm::length(cam_->transform().forward() -
                    engine::Transform::fromEuler(cam_->playerStartRotation) * glm::vec3(0, 0, 1)),
        0, 1e-4f);
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), 30);
    EXPECT_EQ(cam_->currentTargetPosition, start);
    // However the player moves, the intro state leaves the camera alone; so does NO_MOVE.
    for (State s : {State::CAMERA_STATE_START_ACITION, State::CAMERA_STATE_NO_MOVE}) {
        MainCamera::main_carema_state = s;
        placePlayer(15);
        longFrame();
        EXPECT_NEAR(glm::length(position() - start), 0, 1e-4f);
    }
}

TEST_F(MainCameraTest, InitPositionJumpsToThePlayPoseStopsTheIntroAndThenFollows) {
    auto intro = std::make_shared<engine::AnimationClip>("Intro", 10.0f);
    intro->position("", {{0, {0, 1, 0}}, {10, {0, 20, 0}}});
    auto& animation = cam_->gameObject().addComponent<engine::Animation>();
    animation.addClip(intro);
    animation.setDefaultClip("Intro");
    placePlayer(TennisSpace::PlayerBottomPosition.z);
    frames(30);
    ASSERT_TRUE(animation.isPlaying("Intro"));

    MainCamera::main_carema_state = State::CAMERA_STATE_INIT_POSITION;
    frames(1);
    EXPECT_EQ(MainCamera::main_carema_state, State::CAMERA_STATE_START_FOLLOW_PLAYER);
    EXPECT_FALSE(animation.isPlaying("Intro"));
    EXPECT_NEAR(glm::length(position() - cam_->playHighPosition), 0, 1e-3f);
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), 23);
    const glm::quat play = engine::Transform::fromEuler(cam_->playHighRotation);
    EXPECT_NEAR(std::abs(glm::dot(cam_->transform().rotation(), play)), 1, 1e-5f);
    // The play pose looks down the court at the net.
    EXPECT_LT(cam_->transform().forward().z, -0.9f);
    EXPECT_LT(cam_->transform().forward().y, -0.3f);
    // The stopped clip no longer moves the camera.
    frames(10);
    EXPECT_NEAR(glm::length(position() - cam_->playHighPosition), 0, 1e-3f);
}

struct CurveCase {
    float playerZ;
    float height, depth;  // where the camera arrives
    float fieldOfView;    // kNone: the view stays as it was
};

class FollowCurves : public MainCameraTest, public testing::WithParamInterface<CurveCase> {};

TEST_P(FollowCurves, CarryTheCameraAlongThePlayersDepth) {
    const CurveCase& c = GetParam();
    startFollowing();
    // From the net, so a case that keeps the view shows the net's 30 degrees.
    placePlayer(TennisSpace::closetHitZPosition_player);
    longFrame();
    ASSERT_FLOAT_EQ(camera_->fieldOfView(), 30);

    placePlayer(c.playerZ);
    longFrame();
    EXPECT_NEAR(position().y, c.height, 1e-3f);
    EXPECT_NEAR(position().z, c.depth, 1e-3f);
    EXPECT_FLOAT_EQ(position().x, cam_->playerStartPosition.x);
    EXPECT_NEAR(camera_->fieldOfView(), std::isnan(c.fieldOfView) ? 30 : c.fieldOfView, 1e-3f);
    // The rotation is the play pose's throughout.
    const glm::quat play = engine::Transform::fromEuler(cam_->playHighRotation);
    EXPECT_NEAR(std::abs(glm::dot(cam_->transform().rotation(), play)), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, FollowCurves,
    testing::Values(
        // At the net: the low pose and the widest view.
        CurveCase{15, 7.032913f, 30.2014f, 30},
        // At the baseline stand point the back curve applies: the play pose, the view kept.
        CurveCase{26.28241f, 10.29672f, 44.86079f, kNone},
        // Farthest back: the high pose.
        CurveCase{27.91298f, 11.41873f, 48.9618f, kNone},
        // Just in front of the stand point the front curve gives the play pose's 23 degrees.
        CurveCase{26.2824f, 10.29672f, 44.86079f, 23}));

TEST_F(MainCameraTest, TheViewNarrowsAlongTheDepthSquaredFromTheNetToTheBaseline) {
    startFollowing();
    float last = 31;
    for (float z = 15; z < 26.2f; z += 1.5f) {
        placePlayer(z);
        longFrame();
        const float depth = position().z;
        EXPECT_NEAR(camera_->fieldOfView(),
                    cam_->Bradio_allFieldOfView + cam_->Kradio_allFieldOfView * depth * depth,
                    1e-3f);
        EXPECT_LT(camera_->fieldOfView(), last);
        last = camera_->fieldOfView();
    }
    EXPECT_GT(last, 23);
}

TEST_F(MainCameraTest, AnOrdinaryFrameMovesPartOfTheWayAtTheCurvesSpeed) {
    startFollowing();
    placePlayer(15);
    const glm::vec3 before = position();
    frames(1, 1.0f / 60);
    const glm::vec3 target(cam_->playerStartPosition.x, 7.032913f, 30.2014f);
    const float blend = 4.0f / 60;  // positionSmooth_all times the frame
    EXPECT_NEAR(glm::length(position() - (before + (target - before) * blend)), 0, 1e-3f);
}

TEST_F(MainCameraTest, ABallPastThePlayerByHisReachPlusOneMetrePullsTheCameraBack) {
    startFollowing();
    placePlayer(15);
    longFrame();
    const glm::vec3 atNet = position();

    // Short of the margin the camera keeps to the front curve.
    placeBall(15 + GameLogic::hitLength + 1 - 0.01f);
    frames(1, 1.0f / 60);
    EXPECT_NEAR(glm::length(position() - atNet), 0, 1e-3f);

    // Exactly at the margin: back towards the play pose at the pull-back speed.
    placeBall(15 + GameLogic::hitLength + 1);
    frames(1, 1.0f / 60);
    const float blend = 2.0f / 60;
    const glm::vec3 expected = atNet + (cam_->playHighPosition - atNet) * blend;
    EXPECT_NEAR(glm::length(position() - expected), 0, 1e-3f);
    const float view =
        cam_->Kradio_allFieldOfView * expected.z * expected.z + cam_->Bradio_allFieldOfView;
    EXPECT_NEAR(camera_->fieldOfView(), view, 1e-3f);

    // All the way back the view is held within its bounds: 23 at the play pose.
    for (int i = 0; i < 10; ++i)
        longFrame();
    EXPECT_NEAR(glm::length(position() - cam_->playHighPosition), 0, 1e-3f);
    EXPECT_NEAR(camera_->fieldOfView(), 23, 1e-3f);
}

TEST_F(MainCameraTest, PullBackClampsTheViewToItsBounds) {
    cam_->playZLargestFieldOfView = 25;
    cam_->playZLowestFieldOfView = 27;
    startFollowing();
    placePlayer(15);
    placeBall(30);
    frames(1, 1.0f / 60);  // just off the play pose, whose own view would be 23
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), 25);
    cam_->transform().setPosition({0.5462f, 7, 30.2f});  // near the net, whose view is 30
    frames(1, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), 27);
}

TEST_F(MainCameraTest, WithoutAPlayerToFollowTheCameraStaysPut) {
    startFollowing();
    MainCamera::follow.reset();
    const glm::vec3 before = position();
    longFrame();
    EXPECT_EQ(position(), before);
    EXPECT_EQ(MainCamera::main_carema_state, State::CAMERA_STATE_START_FOLLOW_PLAYER);
}

}  // namespace
