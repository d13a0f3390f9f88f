/*
 * Covers what a contact hook is told, what it may change, and when a contact counts as new. A hook
 * runs after the bounce is applied: the body already has its new velocity, while the collision
 * carries the one from before the impact. A lasting touch is announced once, and again only after
 * the two have parted. Most tests step the physics directly; those that depend on frame order or
 * on destroying objects install it into the frame driver first.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/core/time.hpp"

using namespace engine;
using namespace physics_tests;

namespace {

TEST_F(PhysicsTest, BothSidesLearnTheImpactPointAndTheVelocityBefore) {
    auto& wall = makeBox({5, 0, 0}, {1, 4, 4}, 0.6f);  // front face at x = 4.5
    Ball ball = makeBall({0, 0.25f, -0.5f}, 0.8f);
    ball.body->setUseGravity(false);
    ball.body->setVelocity({20, 0, 1});
    glm::vec3 velocityInHook(0);
    // Reads the body's velocity inside the hook, to compare with the relative velocity, which is
    // from before the bounce.
    ball.log->onEnter = [&](const Collision& c) { velocityInHook = c.rigidbody->velocity(); };
    steps(15);

    ASSERT_EQ(ball.log->seen.size(), 1u);
    const Collision& seenByBall = ball.log->seen[0];
    // The centre stops one radius short of the face. During that time the ball drifts sideways at
    // 1 m/s, so the z offset equals the time itself.
    float hitTime = (4.5f - kBallRadius) / 20;
    EXPECT_NEAR(seenByBall.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(seenByBall.point.y, 0.25f, 1e-4f);
    EXPECT_NEAR(seenByBall.point.z, -0.5f + hitTime, 1e-4f);
    EXPECT_NEAR(seenByBall.normal.x, -1, 1e-6f);
    EXPECT_EQ(seenByBall.relativeVelocity, glm::vec3(20, 0, 1));
    EXPECT_EQ(seenByBall.collider, &wall);
    EXPECT_EQ(seenByBall.gameObject, &wall.gameObject());
    EXPECT_EQ(seenByBall.rigidbody, ball.body);
    // The average of 0.6 and 0.8 is 0.7, so 20 m/s towards the wall becomes 14 m/s away from it.
    EXPECT_NEAR(velocityInHook.x, -20 * 0.7f, 1e-4f);
    EXPECT_NEAR(velocityInHook.z, 1, 1e-6f);

    ASSERT_EQ(logOf(wall).seen.size(), 1u);
    const Collision& seenByWall = logOf(wall).seen[0];
    EXPECT_EQ(seenByWall.collider, ball.shape);
    EXPECT_EQ(seenByWall.gameObject, ball.object);
    // Both sides are given the ball's body, so a hook on the wall can reach the ball without a
    // lookup.
    EXPECT_EQ(seenByWall.rigidbody, ball.body);
    EXPECT_EQ(seenByWall.point, seenByBall.point);
    EXPECT_EQ(seenByWall.relativeVelocity, seenByBall.relativeVelocity);
}

TEST_F(PhysicsTest, VelocitySetInTheHookSticksAndForcesAddedThereActNextStep) {
    auto& ground = makeGround(-kBallRadius, 0.8f);
    Ball ball = makeBall({0, 1, 0}, 0.8f);
    ball.body->setVelocity({2, -5, -20});
    glm::vec3 velocityAtContact(0);
    // Brakes like the court's judge: a one-step force taking 30 % of x and 45 % of z away.
    logOf(ground).onEnter = [&](const Collision& c) {
        velocityAtContact = c.rigidbody->velocity();
        glm::vec3 v = c.relativeVelocity;
        // Dividing by the step length makes the force change the speed by the wanted amount in one
        // step, for a mass of 1: x goes from 2 to 1.4 and z from -20 to -11.
        c.rigidbody->addForce({-0.3f * v.x / kStep, 0, -0.45f * v.z / kStep});
    };
    while (logOf(ground).seen.empty())
        Physics::step(kStep);
    // The force waits for the next step, so the velocity is still the one the hook saw.
    EXPECT_EQ(ball.body->velocity(), velocityAtContact);
    Physics::step(kStep);
    EXPECT_NEAR(ball.body->velocity().x, 2 * 0.7f, 1e-4f);
    EXPECT_NEAR(ball.body->velocity().z, -20 * 0.55f, 1e-4f);

    // A ball stuck in a net is pushed back: the new velocity wins over the bounce.
    auto& net = makeBox({0, 0.5f, -30}, {10, 1, 0.02f});
    logOf(net).onEnter = [](const Collision& c) { c.rigidbody->setVelocity({0, 0, 5}); };
    ball.body->setPosition({0, 0.5f, -28});
    ball.body->setVelocity({0, 0, -40});
    ball.body->setUseGravity(false);
    while (logOf(net).seen.empty())
        Physics::step(kStep);
    // Exactly the value set in the hook: the bounce is not applied on top of it afterwards.
    EXPECT_EQ(ball.body->velocity(), glm::vec3(0, 0, 5));
    glm::vec3 before = ball.body->position();
    Physics::step(kStep);
    // The next step moves the ball by the new velocity, so no leftover of the impact pushes it
    // elsewhere.
    EXPECT_NEAR(ball.body->position().z - before.z, 5 * kStep, 1e-5f);
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersAreIgnored) {
    auto& faceToAi = makeBox({0, 0.5f, 2}, {10, 1, 0.02f});
    auto& faceToPlayer = makeBox({0, 0.5f, 4}, {10, 1, 0.02f});
    auto& wall = makeBox({0, 0.5f, 6}, {10, 1, 0.02f});
    // Two ways to switch a face off: disabling the collider itself, and deactivating the object
    // that holds it.
    faceToAi.setEnabled(false);
    faceToPlayer.gameObject().setActive(false);
    Ball ball = makeBall({0, 0.5f, 0});
    ball.body->setUseGravity(false);
    ball.body->setVelocity({0, 0, 30});
    steps(20);
    EXPECT_TRUE(logOf(faceToAi).seen.empty());
    EXPECT_TRUE(logOf(faceToPlayer).seen.empty());
    ASSERT_EQ(ball.log->seen.size(), 1u);
    EXPECT_EQ(ball.log->seen[0].collider, &wall);

    // Back on, the face blocks again.
    faceToAi.setEnabled(true);
    // Moved back to the start, since after the bounce off the wall the ball is no longer in front
    // of the face.
    ball.body->setPosition({0, 0.5f, 0});
    ball.body->setVelocity({0, 0, 30});
    steps(20);
    ASSERT_EQ(logOf(faceToAi).seen.size(), 1u);
    EXPECT_LT(ball.body->position().z, 2);
}

TEST_F(PhysicsTest, RestingBallAnnouncesItsContactOnceAndDoesNotSink) {
    auto& ground = makeGround(-kBallRadius, 0.65f);
    Ball ball = makeBall({0, 0, 0}, 0.65f);
    for (int i = 0; i < 500; ++i) {
        Physics::step(kStep);
        // Gravity pulls in every step, so a ball that was not held up would leave this range
        // within a few steps.
        ASSERT_NEAR(ball.body->position().y, 0, 1e-3f) << "step " << i;
    }
    EXPECT_NEAR(ball.body->velocity().y, 0, 1e-4f);
    EXPECT_EQ(ball.log->seen.size(), 1u);
    EXPECT_EQ(logOf(ground).seen.size(), 1u);

    // Rolling along the ground is still the same contact.
    ball.body->setVelocity({3, 0, 0});
    steps(50);
    // 3 m/s over 50 steps of 0.02 s is 3 m: the contact does not slow the roll.
    EXPECT_NEAR(ball.body->position().x, 3, 0.03f);
    EXPECT_NEAR(ball.body->position().y, 0, 1e-3f);
    EXPECT_EQ(ball.log->seen.size(), 1u);

    // Once parted, the next landing is a new contact; a bouncing ball settles and goes quiet.
    ball.body->setPosition({0, 1, 0});
    ball.body->setVelocity({0, 0, 0});
    steps(400);
    // The log still holds the first resting contact, so at least 3 means at least two new
    // landings.
    std::size_t settled = ball.log->seen.size();
    EXPECT_GE(settled, 3u);
    steps(500);
    // 500 more steps without a new entry show that the ball lies still and does not make ever
    // smaller bounces.
    EXPECT_EQ(ball.log->seen.size(), settled);
    EXPECT_NEAR(ball.body->position().y, 0, 1e-3f);
}

TEST_F(PhysicsTest, BallStruckIntoTheGroundItLiesOnBouncesOff) {
    makeGround(-kBallRadius, 1);
    Ball ball = makeBall({0, 0, 0}, 1);
    steps(5);
    ball.body->addForce({0, -500, 0});  // -10 m/s in one step
    Physics::step(kStep);
    // With bounciness 1 the 10 m/s comes back in full; an existing contact must not swallow a new
    // blow.
    EXPECT_NEAR(ball.body->velocity().y, 10, 1e-3f);
    // 10 m/s over a step of 0.02 s is 0.2 m, so the ball has to leave the ground within the same
    // step.
    EXPECT_GT(ball.body->position().y, 0.15f);
}

TEST_F(PhysicsTest, BallPutDownOntoTheGroundBeginsAContact) {
    auto& ground = makeGround(-kBallRadius);
    Ball ball = makeBall({0, 2, 30});
    // With no gravity and no speed the ball never moves by itself, so only being placed at the
    // ground can start the contact.
    ball.body->setUseGravity(false);
    steps(3);
    EXPECT_TRUE(logOf(ground).seen.empty());
    ball.body->setPosition({0, 0, 37});
    Physics::step(kStep);
    ASSERT_EQ(logOf(ground).seen.size(), 1u);
    EXPECT_NEAR(logOf(ground).seen[0].point.z, 37, 1e-5f);
    EXPECT_NEAR(logOf(ground).seen[0].point.y, -kBallRadius, 1e-5f);
}

// The frame driver's order: the fixed-step hooks first, then the physics step they fed.
class Floater : public Component {
public:
    // Cancels gravity for a body of mass 1. The object must have a Rigidbody, as the result is
    // used unchecked.
    void fixedUpdate() override { getComponent<Rigidbody>()->addForce({0, 9.8f, 0}); }
};

TEST_F(PhysicsTest, FixedStepHooksFeedThePhysicsStepOfTheSameFrame) {
    Physics::install();
    Ball ball = makeBall({0, 3, 0});
    ball.object->addComponent<Floater>();
    frames(1, kStep);  // start the components
    frames(30, kStep);
    // The height holds only if each force reaches the step of its own frame; one step late and the
    // ball would begin to sink.
    EXPECT_NEAR(ball.body->position().y, 3, 1e-5f);

    ball.object->getComponent<Floater>()->setEnabled(false);
    // At time scale 0 frames pass but no simulated time does, so the ball hangs still even without
    // its lifting force.
    Time::setTimeScale(0);
    frames(30, kStep);
    EXPECT_NEAR(ball.body->position().y, 3, 1e-5f);
    Time::setTimeScale(1);
    frames(1, kStep);
    EXPECT_LT(ball.body->position().y, 3);
}

TEST_F(PhysicsTest, HooksMayDestroyAndDisableWhatTheyTouch) {
    Physics::install();
    auto& ground = makeGround(-kBallRadius);
    auto& shelf = makeBox({5, 0.2f, 0}, {1, 0.1f, 1});
    Ball first = makeBall({0, 1, 0});
    Ball second = makeBall({5, 1, 0});
    Ball third = makeBall({-5, 1, 0});
    // The ground goes at its first contact and takes the third ball with it; the shelf
    // switches itself off.
    int groundContacts = 0;
    // Tells later whether the object is gone, without touching the collider reference, which must
    // not be used once the ground is destroyed.
    Ref<GameObject> groundObject(&ground.gameObject());
    logOf(ground).onEnter = [&](const Collision&) {
        ++groundContacts;
        // Destruction has to wait until the hooks are done: the collider is still in use here, and
        // the second contact calls this hook again and asks for the same two objects once more.
        GameObject::destroy(groundObject.get());
        GameObject::destroy(third.object);
    };
    logOf(shelf).onEnter = [&](const Collision&) { shelf.setEnabled(false); };
    first.log->onEnter = [&](const Collision& c) {
        // Removes the very component that holds this running hook, so it too must survive until
        // the hook returns.
        GameObject::destroy(c.rigidbody->gameObject().getComponent<ContactLog>());
    };
    frames(120, kStep);

    // The first and third ball land in the same step: the ground hears of both, though it
    // asked to be destroyed at the first.
    EXPECT_EQ(groundContacts, 2);
    EXPECT_FALSE(groundObject);
    // One contact is enough: switched off in its hook, the shelf lets the second ball fall
    // through.
    EXPECT_EQ(logOf(shelf).seen.size(), 1u);
    EXPECT_FALSE(shelf.enabled());
    EXPECT_LT(second.body->position().y, -1);
    EXPECT_LT(first.body->position().y, -1);
    EXPECT_EQ(first.object->getComponent<ContactLog>(), nullptr);
    // The first and second ball remain; the third went with the ground.
    EXPECT_EQ(World::get().findObjectsOfType<Rigidbody>().size(), 2u);
}

}  // namespace
