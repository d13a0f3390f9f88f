#include <gtest/gtest.h>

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

}  // namespace
}  // namespace judges_test
