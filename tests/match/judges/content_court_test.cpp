#include <gtest/gtest.h>

#include "content/models/court_dimensions.hpp"
#include "content/scenes/match_scene_parts.hpp"
#include "court_fixture.hpp"

namespace judges_test {
namespace {

// The match scene's own ground, bounce mark and net faces, as the scene builds them.
class GameCourt : public CourtTest {
protected:
    void buildCourt() override {
        engine::GameObject& mark = content::buildBounceMark();
        mark_ = engine::Ref<engine::GameObject>(mark);
        tutorial_ = engine::Ref<UI_Tranning_Creator>(
            engine::GameObject::create("UI_Tranning_Creator").addComponent<UI_Tranning_Creator>());
        engine::GameObject& ground = content::buildGroundPlane(&mark);
        judge_ =
            engine::Ref<GroundCollisionPlane001>(ground.getComponent<GroundCollisionPlane001>());
        ASSERT_TRUE(judge_);
        judge_->uiTrainning = tutorial_;
        groundShape_ =
            engine::Ref<engine::PlaneCollider>(ground.getComponent<engine::PlaneCollider>());
        groundProbe_ = engine::Ref<ContactProbe>(ground.addComponent<ContactProbe>());

        engine::GameObject& net = content::buildNetColliders();
        for (auto [name, shape, probe] : {std::tuple{"Planenet1", &net1Shape_, &net1Probe_},
                                          std::tuple{"Planenet2", &net2Shape_, &net2Probe_}}) {
            engine::GameObject* face = net.findChild(name);
            ASSERT_NE(face, nullptr) << name;
            *shape = engine::Ref<engine::Collider>(face->getComponent<engine::Collider>());
            *probe = engine::Ref<ContactProbe>(face->addComponent<ContactProbe>());
        }
    }
};

TEST_F(GameCourt, RegistersBothNetFacesAndJudgesBouncesOnItsGround) {
    EXPECT_EQ(Planenet1::pain1.get(), net1Shape_.get());
    EXPECT_EQ(Planenet2::pain2.get(), net2Shape_.get());

    playerStrikes();
    shotTo({4.730587f + 0.05f, 0, 4}, true);
    ASSERT_TRUE(untilGroundContacts());
    EXPECT_FALSE(pointOver());
    EXPECT_EQ(netContacts(), 0u);

    runFor(0.05);
    opponentStrikes();
    shotTo({4.730587f + 0.2f, 0, 22}, false);
    ASSERT_TRUE(untilGroundContacts());
    EXPECT_TRUE(pointOver());
    EXPECT_EQ(GameRule::fail_Player, Loser::AI_PLAYER);
    EXPECT_TRUE(called(Call::OUT));
}

TEST_F(GameCourt, AServeIntoItsNetIsAFault) {
    playerServes(Place::SERVE_PLACE_4_RIGHT);
    GameLogic::canAIHitTennis = true;
    launch({-0.42f, 2.5f, 26.6f}, {0.5f, -0.5f, -22});
    ASSERT_TRUE(untilNetContact());
    EXPECT_EQ(plays("TennisCrapNet"), 1);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
              AIPlayerMove::AIPlayerMoveState::AIPLAYER_GAME_OVER);
    ASSERT_TRUE(untilGroundContacts());
    EXPECT_GT(GroundCollisionPlane001::collisionPoint.z, kNetZ);
    EXPECT_TRUE(called(Call::FAULT));
    EXPECT_TRUE(GameControl::gameOver);
    runFor(1.05);
    EXPECT_EQ(GameState::currentGameState, MatchState::GAME_BEGIN_SERVE);
}

// By the posts the tape is at its highest, above where a face up to the centre strap's height
// would end: a player's shot clipping it there is judged like any net touch. It leaps off the
// lively tape faster than the judge lets it rise, and goes on towards the opponent.
class GameCourtByThePost : public GameCourt, public testing::WithParamInterface<float> {};

TEST_P(GameCourtByThePost, ABallClippingTheTapeIsJudgedByTheNetFace) {
    const float x = GetParam();
    playerStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_AI, Pattern::HIT_TOPSPIN);
    GameLogic::canAIHitTennis = true;
    net1Shape_->material().bounciness = 0.8f;
    const float faceZ = net1Shape_->transform().position().z;
    // Its centre comes down just past the face at the table's net height, so that it touches
    // the tape's top edge from above and a little behind.
    throwBall({x, 6.07f, faceZ + 3}, {x, TennisSpace::netHighest, faceZ - 0.006f}, 1);
    clearSounds();
    ASSERT_TRUE(untilNetContact());
    ASSERT_EQ(net1Probe_->contacts.size(), 1u);
    EXPECT_TRUE(net2Probe_->contacts.empty());

    const ContactProbe::Seen& touch = net1Probe_->contacts.back();
    EXPECT_NEAR(touch.point.x, x, 0.01f);
    EXPECT_NEAR(touch.point.y, content::court::kGroundY + TennisSpace::netHighest, 1e-3f);
    EXPECT_EQ(plays("TennisCrapNet"), 1);
    EXPECT_EQ(plays("Surprise"), 1);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
              AIPlayerMove::AIPlayerMoveState::AIPLAYER_GAME_OVER);
    EXPECT_GT(opponentAnimation_->stopCount, 0);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, Pattern::HIT_ZHENGPAI);
    EXPECT_FLOAT_EQ(touch.velocityAfter.y, 4);
    EXPECT_LT(touch.velocityAfter.z, -0.1f);
    EXPECT_FALSE(GameLogic::canAIHitTennis);
}

INSTANTIATE_TEST_SUITE_P(BothPosts, GameCourtByThePost,
                         testing::Values(content::court::kPostLeftX - 0.3f,
                                         content::court::kPostRightX + 0.3f),
                         [](const auto& info) { return info.index == 0 ? "Left" : "Right"; });

}  // namespace
}  // namespace judges_test
