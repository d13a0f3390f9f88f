/*
 * Checks where the two players stand, which way they face and what animation they are asked for in
 * the first 0.4 s of a match. The first frame puts them at the serve place the last match left;
 * 0.4 s later they move to the first place of this match, where the server bounces the ball and
 * the other one idles. Each test begins with startMatch, which fills the members that the checks
 * read.
 */
#include "flow_fixture.hpp"
#include "match/tennis_space.hpp"

namespace flow_test {
namespace {

class IntroPlacementTest : public FlowTest {
protected:
    // The match's first frame, with the serve place that the last match left.
    void startMatch(Place lastMatchsPlace, bool playerServesFirst) {
        storeQuickPlay(kHardTour, playerServesFirst);
        // Has to be set before the first frame, which reads this place for the models and then
        // moves the register on to the match's own first place.
        GameRule::serve_place = lastMatchsPlace;
        // Cleared so that the first test can show that the opening frame sets both.
        PlayerAnimationControl::animationTrigger = false;
        AIPlayerAnimationControl::animationTrigger = false;
        scene_ = buildMatchScene();
        frame();
        player_ = GameControl::objectPlayer.get();
        opponent_ = GameControl::objectAIplayer.get();
        ASSERT_NE(player_, nullptr);
        ASSERT_NE(opponent_, nullptr);
        // The movers take the held balls when they start.
        PlayerMove::objectTennis_player =
            engine::Ref<engine::GameObject>(player_->findChild("HeldBall"));
        AIPlayerMove::objectTennis_AI =
            engine::Ref<engine::GameObject>(opponent_->findChild("HeldBall"));
    }

    // Height is left out of the comparison. EXPECT_FLOAT_EQ allows only a rounding difference, so
    // the model must be put on the spot, not just near it.
    static void expectAt(engine::GameObject* model, const glm::vec3& spot) {
        const glm::vec3 at = model->transform().position();
        EXPECT_FLOAT_EQ(at.x, spot.x);
        EXPECT_FLOAT_EQ(at.z, spot.z);
    }

    static float yaw(engine::GameObject* model) { return model->transform().eulerAngles().y; }

    MatchScene scene_;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* opponent_ = nullptr;
};

TEST_F(IntroPlacementTest, PlacesThePlayersAtTheLastServePlaceThenAtTheFirstOneOfThisMatch) {
    startMatch(Place::SERVE_PLACE_2_LEFT, false);
    EXPECT_TRUE(PlayerAnimationControl::animationTrigger);
    EXPECT_TRUE(AIPlayerAnimationControl::animationTrigger);
    expectAt(player_, TennisSpace::PlayerServePosition2);
    expectAt(opponent_, TennisSpace::AIPlayerServePosition2);
    EXPECT_NEAR(yaw(opponent_), 20, 1e-3);
    // The register is already at the new place, the opponent's opening one, while the models still
    // stand at place 2.
    ASSERT_EQ(GameRule::serve_place, Place::SERVE_PLACE_1_RIGHT);

    auto* playerAnimation = player_->getComponent<PlayerAnimationControl>();
    auto* opponentAnimation = opponent_->getComponent<AIPlayerAnimationControl>();
    // 19 frames of 0.02 s end one frame short of the move; the 20th, run below, brings it.
    // Together they pin the delay to 0.4 s.
    run(0.38);
    expectAt(player_, TennisSpace::PlayerServePosition2);
    EXPECT_TRUE(playerAnimation->requests.empty());
    EXPECT_TRUE(opponentAnimation->requests.empty());

    run(0.02);
    expectAt(player_, TennisSpace::PlayerServePosition1);
    expectAt(opponent_, TennisSpace::AIPlayerServePosition1);
    EXPECT_NEAR(yaw(opponent_), 20, 1e-3);
    // An assertion, because reading element 0 of an empty list below would be undefined.
    ASSERT_EQ(opponentAnimation->requests.size(), 1u);
    EXPECT_EQ(opponentAnimation->requests[0].state, AIAnim::AIPLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    EXPECT_TRUE(opponentAnimation->requests[0].triggered);
    ASSERT_EQ(playerAnimation->requests.size(), 1u);
    EXPECT_EQ(playerAnimation->requests[0].state, PlayerAnim::PLAYER_ANIMATION_TO_IDLE);
    // Only the server has a ball in his hand; the other one's is hidden, not removed.
    EXPECT_TRUE(opponent_->findChild("HeldBall")->activeSelf());
    EXPECT_FALSE(player_->findChild("HeldBall")->activeSelf());
    // The placement is over before the intro can be skipped.
    EXPECT_EQ(GameState::currentGameState, State::GAME_NULL);
}

TEST_F(IntroPlacementTest, TheServingPlayerFacesHisServeAndBounces) {
    startMatch(Place::SERVE_PLACE_1_RIGHT, true);
    // Turned away first, so that the 195 degrees checked below must come from the placement and
    // cannot be left from the first frame.
    player_->transform().setEulerAngles({0, 90, 0});
    run(0.4);
    expectAt(player_, TennisSpace::PlayerServePosition4);
    expectAt(opponent_, TennisSpace::AIPlayerServePosition4);
    EXPECT_NEAR(yaw(player_), 195, 1e-3);
    auto* playerAnimation = player_->getComponent<PlayerAnimationControl>();
    ASSERT_EQ(playerAnimation->requests.size(), 1u);
    EXPECT_EQ(playerAnimation->requests[0].state, PlayerAnim::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    EXPECT_EQ(PlayerAnimationControl::currentPlayerState,
              PlayerAnim::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    auto* opponentAnimation = opponent_->getComponent<AIPlayerAnimationControl>();
    ASSERT_EQ(opponentAnimation->requests.size(), 1u);
    EXPECT_EQ(opponentAnimation->requests[0].state, AIAnim::AIPLAYER_ANIMATION_TO_IDLE);
    EXPECT_TRUE(player_->findChild("HeldBall")->activeSelf());
    EXPECT_FALSE(opponent_->findChild("HeldBall")->activeSelf());
}

TEST_F(IntroPlacementTest, TheIntroSkipDoesNotStopThePlacement) {
    // Place 4 is not where the opponent opens, so the check at place 1 passes only if the move
    // still happens after the skip.
    startMatch(Place::SERVE_PLACE_4_RIGHT, false);
    // Skipping is only possible from 1 s on; even a skip at once leaves the placement running.
    scene_.state->DoStopWalking();
    run(0.4);
    expectAt(opponent_, TennisSpace::AIPlayerServePosition1);
}

}  // namespace
}  // namespace flow_test
