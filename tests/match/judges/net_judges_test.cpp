#include <gtest/gtest.h>

#include <optional>

#include "court_fixture.hpp"

namespace judges_test {
namespace {

enum class Touch {
    TapeClip,    // comes down steeply on the tape and leaps off it, going on
    Stuck,       // meets the face at the top of its arc and stops dead in a dead net
    Falling,     // stops dead in depth but falls on
    BounceBack,  // springs back off a lively net
};

struct NetCase {
    const char* name;
    bool face1;  // the face that balls flying to the opponent meet
    Touch touch;
    glm::vec3 after;  // the ball's velocity once the judge has seen the touch
    float tolerance;
    bool acts = true;
    bool replans = false;
    std::optional<Loser> thenLoser = std::nullopt;  // decided at the next bounce
    bool againstTheFlight = false;                  // the direction register says otherwise
    bool pointOverAlready = false;
};

std::ostream& operator<<(std::ostream& os, const NetCase& c) {
    return os << c.name;
}

// The rebound off the tape is the net's and the ball's bounciness (0.8 and 0.65) times about
// 9.8 m/s; the judge lets it rise at 4 m/s at most.
constexpr float kTapeRebound = 0.725f * 9.83f;

const NetCase kNetCases[] = {
    {"PlayersShotClipsTheTape", true, Touch::TapeClip, {0, 4, -3}, 1e-4f, true, true},
    {"OpponentsShotClipsTheTape", false, Touch::TapeClip, {0, 4, 3}, 1e-4f, true, true},
    {"PlayersShotStopsDead", true, Touch::Stuck, {0, 0, 5}, 0, true, false, Loser::PLAYER},
    {"OpponentsShotStopsDead", false, Touch::Stuck, {0, 0, -5}, 0, true, false, Loser::AI_PLAYER},
    {"PlayersShotFallsDownTheNet", true, Touch::Falling, {0, -2, 0}, 0.05f},
    {"PlayersShotSpringsBack", true, Touch::BounceBack, {0, 0, 1.45f}, 0.05f},
    {"OpponentsShotSpringsBack", false, Touch::BounceBack, {0, 0, -1.45f}, 0.05f},
    {"FaceMetAgainstTheFlight",
     true,
     Touch::TapeClip,
     {0, kTapeRebound, -3},
     0.15f,
     true,
     false,
     std::nullopt,
     true},
    {"AfterThePointIsOver",
     true,
     Touch::TapeClip,
     {0, kTapeRebound, -3},
     0.15f,
     false,
     false,
     std::nullopt,
     false,
     true},
};

class NetTouch : public CourtTest, public testing::WithParamInterface<NetCase> {
protected:
    void strike(const NetCase& c) {
        if (c.face1) {
            playerStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_AI, Pattern::HIT_TOPSPIN);
        } else {
            opponentStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_ME, Pattern::HIT_TOPSPIN);
        }
        // The receiver has got ready for the ball.
        GameLogic::canAIHitTennis = GameLogic::canPlayerHitTennis = true;
        if (c.againstTheFlight) GameControl::tennisRunningToPlayer = c.face1;
        if (c.pointOverAlready) GameControl::gameOver = true;
    }

    void send(const NetCase& c) {
        engine::Collider& face = c.face1 ? *net1Shape_ : *net2Shape_;
        const float towards = c.face1 ? -1 : 1;  // the flight's direction in z
        const float faceCentreZ = face.transform().position().z;
        const float outerZ = faceCentreZ - towards * kNetThickness / 4;
        const bool lively = c.touch == Touch::TapeClip || c.touch == Touch::BounceBack;
        face.material().bounciness = lively ? 0.8f : 0;
        ballShape_->material().bounciness = lively ? 0.65f : 0;
        switch (c.touch) {
            case Touch::TapeClip:
                // A drop of 5 m onto the middle of the tape, 3 m/s on in depth.
                throwBall({1, 6.07f, faceCentreZ - towards * 3}, {1, kNetHeight, faceCentreZ}, 1);
                break;
            case Touch::Stuck:
            case Touch::Falling:
            case Touch::BounceBack: {
                // Five steps at 2 m/s to the face, rising so that it meets it at its top, or
                // falling at 2 m/s by then.
                const float rise = c.touch == Touch::Falling ? -1.02f : 0.98f;
                launch({1, 0.6f, outerZ - towards * (kBallRadius + 0.19f)}, {0, rise, 2 * towards});
                break;
            }
        }
    }
};

TEST_P(NetTouch, SoundsStopsTheReceiverAndCapsFreesOrLeavesTheBall) {
    const NetCase& c = GetParam();
    strike(c);
    send(c);
    clearSounds();
    ASSERT_TRUE(untilNetContact());
    ASSERT_EQ(groundProbe_->contacts.size(), 0u);

    const ContactProbe& probe = c.face1 ? *net1Probe_ : *net2Probe_;
    const glm::vec3 after = probe.contacts.back().velocityAfter;
    EXPECT_NEAR(after.x, c.after.x, c.tolerance + 1e-4f);
    EXPECT_NEAR(after.y, c.after.y, c.tolerance + 1e-4f);
    EXPECT_NEAR(after.z, c.after.z, c.tolerance + 1e-4f);

    EXPECT_EQ(plays("TennisCrapNet"), c.acts ? 1 : 0);
    EXPECT_EQ(plays("Surprise"), c.acts ? 1 : 0);
    const bool receiverStopped =
        c.face1
            ? AIPlayerMove::AIplayerCurrentMoveState ==
                      AIPlayerMove::AIPlayerMoveState::AIPLAYER_GAME_OVER &&
                  opponentAnimation_->stopCount > 0
            : PlayerMove::playerCurrentMoveState == PlayerMove::PlayerMoveState::PLAYER_GAME_OVER &&
                  playerAnimation_->stopCount > 0;
    EXPECT_EQ(receiverStopped, c.acts);
    // The flight type becomes flat through its setter, which keeps the one before.
    EXPECT_EQ(TennisScript::currentTennisFlyPattern,
              c.acts ? Pattern::HIT_ZHENGPAI : Pattern::HIT_TOPSPIN);
    EXPECT_EQ(TennisScript::lastTennisFlyPattern,
              c.acts ? Pattern::HIT_TOPSPIN : TennisScript::lastTennisFlyPattern);
    const bool windowOpen = c.face1 ? GameLogic::canAIHitTennis : GameLogic::canPlayerHitTennis;
    EXPECT_EQ(windowOpen, !c.replans);

    // The receiver is re-planned only after the reaction delay.
    const auto& requests =
        c.face1 ? TennisHitForce::AIPlayerPlanRequests : TennisHitForce::playerPlanRequests;
    runFor(GameLogic::hitTennisActiveTime - 0.05f);
    EXPECT_TRUE(requests.empty());
    runFor(0.1);
    ASSERT_EQ(requests.size(), c.replans ? 1u : 0u);
    if (c.replans) {
        const TennisHitForce::PlanRequest& plan = requests.back();
        EXPECT_EQ(plan.mass, 1);
        EXPECT_EQ(plan.time, 1);
        EXPECT_EQ(plan.currentMethod, Pattern::HIT_ZHENGPAI);
        EXPECT_FLOAT_EQ(plan.Force.z, c.after.z);
        EXPECT_LT(plan.Force.y, 4);
        const glm::vec3 receiver =
            c.face1 ? GameLogic::AIplayer->position() : GameLogic::player->position();
        struct Run {
            glm::vec3 from, to, ball;
        };
        std::vector<Run> runs;
        if (c.face1) {
            for (const auto& r : AIPlayerMove::runRequests)
                runs.push_back({r.startPosition, r.desPosition, r.tennisVelocity});
        } else {
            for (const auto& r : PlayerMove::runRequests)
                runs.push_back({r.startPosition, r.desPosition, r.tennisVelocity});
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.back().from, receiver);
        EXPECT_EQ(runs.back().to, glm::vec3(0));  // the planner's answer
        EXPECT_EQ(runs.back().ball, plan.Force);
    } else {
        EXPECT_TRUE(AIPlayerMove::runRequests.empty());
        EXPECT_TRUE(PlayerMove::runRequests.empty());
    }

    if (c.thenLoser) {
        ASSERT_TRUE(untilGroundContacts());
        EXPECT_TRUE(pointOver());
        EXPECT_EQ(GameRule::fail_Player, *c.thenLoser);
        EXPECT_FALSE(called(Call::OUT));
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, NetTouch, testing::ValuesIn(kNetCases),
                         [](const auto& info) { return std::string(info.param.name); });

using NetJudge = CourtTest;

// The point ends either by the reset after a fault or by a deciding bounce, whose GAME_OVER
// the state machine turns into that reset only in its next frame step.
TEST_F(NetJudge, APointThatEndsDuringTheReactionDelayIsNotReplanned) {
    for (bool byTheReset : {true, false}) {
        prepareServeAgain();
        playerStrikes();
        net1Shape_->material().bounciness = 0.8f;
        const float centreZ = net1Shape_->transform().position().z;
        throwBall({1, 6.07f, centreZ + 3}, {1, kNetHeight, centreZ}, 1);
        ASSERT_TRUE(untilNetContact());
        if (byTheReset)
            GameControl::gameOverSetPara();
        else
            GameState::SetGameState(MatchState::GAME_OVER);
        runFor(GameLogic::hitTennisActiveTime + 0.1f);
        EXPECT_TRUE(TennisHitForce::AIPlayerPlanRequests.empty()) << byTheReset;
        EXPECT_TRUE(AIPlayerMove::runRequests.empty()) << byTheReset;
    }
}

// A ball that has just decided the point, on its own half right by the net, may touch the net
// again before the state machine has stopped the rally: the net no longer judges it.
TEST_F(NetJudge, ATouchAfterTheDecidingBounceIsIgnored) {
    for (bool face1 : {true, false}) {
        prepareServeAgain();
        if (face1)
            playerStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_AI, Pattern::HIT_TOPSPIN);
        else
            opponentStrikes(Rally::TENNIS_STATE_IS_RUNNING_TO_ME, Pattern::HIT_TOPSPIN);
        GameLogic::canAIHitTennis = GameLogic::canPlayerHitTennis = true;
        GameState::SetGameState(MatchState::GAME_OVER);
        engine::Collider& face = face1 ? *net1Shape_ : *net2Shape_;
        const float towards = face1 ? -1 : 1;
        const float centreZ = face.transform().position().z;
        face.material().bounciness = 0.8f;
        throwBall({1, 6.07f, centreZ - towards * 3}, {1, kNetHeight, centreZ}, 1);
        clearSounds();
        ASSERT_TRUE(untilNetContact()) << face1;

        EXPECT_EQ(plays("TennisCrapNet"), 0) << face1;
        EXPECT_EQ(plays("Surprise"), 0) << face1;
        EXPECT_EQ(TennisScript::currentTennisFlyPattern, Pattern::HIT_TOPSPIN) << face1;
        // The rebound off the tape is left uncapped.
        const ContactProbe& probe = face1 ? *net1Probe_ : *net2Probe_;
        EXPECT_GT(probe.contacts.back().velocityAfter.y, 6) << face1;
        EXPECT_TRUE(face1 ? GameLogic::canAIHitTennis : GameLogic::canPlayerHitTennis) << face1;
        EXPECT_EQ(AIPlayerMove::AIplayerCurrentMoveState,
                  AIPlayerMove::AIPlayerMoveState::AIPLAYER_NOT_MOVE)
            << face1;
        EXPECT_EQ(PlayerMove::playerCurrentMoveState, PlayerMove::PlayerMoveState::PLAYER_NOT_MOVE)
            << face1;
        runFor(GameLogic::hitTennisActiveTime + 0.1f);
        EXPECT_TRUE(TennisHitForce::AIPlayerPlanRequests.empty()) << face1;
        EXPECT_TRUE(TennisHitForce::playerPlanRequests.empty()) << face1;
    }
}

TEST_F(NetJudge, AShotIntoTheNetLosesTheHitterThePointAtItsBounce) {
    // Low and hard from the baseline: it meets the net face, springs back and drops on the
    // player's own half.
    playerStrikes();
    launch({0.57f, 0.5f, 24}, {0, 3, -18});
    ASSERT_TRUE(untilNetContact());
    EXPECT_GT(ball_->velocity().z, 0);
    ASSERT_TRUE(untilGroundContacts());
    EXPECT_GT(GroundCollisionPlane001::collisionPoint.z, kNetZ);
    EXPECT_TRUE(pointOver());
    EXPECT_EQ(GameRule::fail_Player, Loser::PLAYER);
    EXPECT_FALSE(called(Call::OUT));
}

TEST_F(NetJudge, EachFaceRegistersItsColliderForTheDirectionSwitches) {
    EXPECT_EQ(Planenet1::pain1.get(), net1Shape_.get());
    EXPECT_EQ(Planenet2::pain2.get(), net2Shape_.get());
    opponentStrikes();
    EXPECT_FALSE(net1Shape_->enabled());
    EXPECT_TRUE(net2Shape_->enabled());
}

}  // namespace
}  // namespace judges_test
