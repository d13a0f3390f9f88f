/*
 * Drives animation clips by hand and checks clip time, weight and the resulting pose. Clips are
 * added to a small model, started by play, crossFade or playQueued, and moved on by the static
 * Animation::stepAll, which steps the live components and writes the blended keys to the parts.
 * Two tests instead go through engine frames, to cover the default clip and the time scale. Clips
 * commonly slide x from 0 to 10 in one second, so x reads as ten times the clip time. The last
 * test covers the registry that keeps clips by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animation.hpp"
#include "platform/animation/animation_clips.hpp"
#include "platform/animation/animation_target.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::WrapMode;

// A screen element stand-in that records what the clips key.
class FakeElement : public engine::Component, public engine::AnimationTarget {
public:
    float animatedAlpha() const override { return alpha; }
    void setAnimatedAlpha(float a) override { alpha = a; }
    bool animatedEnabled() const override { return on; }
    void setAnimatedEnabled(bool e) override { on = e; }

    float alpha = 1;
    bool on = true;
};

// Moves the part's x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> slide(std::string name, float from, float to, float length = 1,
                                     WrapMode wrap = WrapMode::Once, std::string path = "") {
    // An empty path keys the object that carries the Animation; other paths lead down from it by
    // child names. Values between the two keys are linear.
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    clip->position(std::move(path), {{0, {from, 0, 0}}, {length, {to, 0, 0}}});
    return clip;
}

std::shared_ptr<AnimationClip> hold(std::string name, float x, float length = 1,
                                    WrapMode wrap = WrapMode::Loop) {
    // Equal start and end values make x independent of the clip's time, so a blend test sees the
    // effect of the weights alone.
    return slide(std::move(name), x, x, length, wrap);
}

// Turns the forward axis and measures its angle around y. A turn of 90 degrees takes (0, 0, 1) to
// (1, 0, 0), and atan2(1, 0) gives 90 again.
float yawOf(const glm::quat& q) {
    glm::vec3 forward = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class AnimationTest : public testing_support::EngineTest {
protected:
    // Builds the chain Model, Bip01, Arm, with the Animation on the top object, so that clips
    // reach the arm by the path "Bip01/Arm".
    void SetUp() override {
        EngineTest::SetUp();
        model = &GameObject::create("Model");
        arm = &GameObject::create("Arm", &GameObject::create("Bip01", model));
        animation = &model->addComponent<Animation>();
    }

    float x() const { return model->transform().localPosition().x; }
    // Calls the step directly, past the frame loop, so neither the engine's clock nor its time
    // scale takes part. The seconds are per step, not in total.
    void step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i)
            Animation::stepAll(seconds);
    }

    GameObject* model = nullptr;
    GameObject* arm = nullptr;
    Animation* animation = nullptr;
};

// In a ping-pong clip, time counts the way there and back, from 0 to twice the length: at 1.25 the
// clip is 0.25 into its return and x is 7.5. A clamped clip stays playing at its end, unlike a
// once clip, which stops and goes back to time 0 while the pose keeps the last frame.
TEST_F(AnimationTest, WrapModesAndSpeeds) {
    struct Case {
        WrapMode wrap;
        float speed;
        float elapsed;  // in steps of 0.25 s
        bool playing;
        float time;
        float x;
    } cases[] = {
        {WrapMode::Once, 1, 0.5f, true, 0.5f, 5},
        // A once clip shows its last frame, then stops and rewinds.
        {WrapMode::Once, 1, 1.5f, false, 0, 10},
        // Backwards from the end.
        {WrapMode::Once, -1, 0.25f, true, 0.75f, 7.5f},
        {WrapMode::Once, -1, 1.25f, false, 0, 0},
        {WrapMode::Once, 2, 0.25f, true, 0.5f, 5},
        {WrapMode::Loop, 1, 1.5f, true, 0.5f, 5},
        {WrapMode::Loop, -1, 1.25f, true, 0.75f, 7.5f},
        {WrapMode::ClampForever, 1, 5, true, 1, 10},
        {WrapMode::ClampForever, -1, 5, true, 0, 0},
        {WrapMode::PingPong, 1, 1.25f, true, 1.25f, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << static_cast<int>(c.wrap) << " speed "
                                        << c.speed << " after " << c.elapsed);
        animation->stop();
        engine::AnimationState* s = animation->addClip(slide("slide", 0, 10, 1, c.wrap));
        ASSERT_NE(s, nullptr);
        // Set before play, so that a once clip with negative speed runs from its end: 1 - 0.25 =
        // 0.75 after one step.
        s->setSpeed(c.speed);
        ASSERT_TRUE(animation->play("slide"));
        // The elapsed times are multiples of 0.25, which floats hold exactly, so the division and
        // the cast lose no step.
        step(0.25f, static_cast<int>(c.elapsed / 0.25f));
        EXPECT_EQ(animation->isPlaying("slide"), c.playing);
        EXPECT_EQ(animation->isPlaying(), c.playing);
        EXPECT_NEAR(s->time(), c.time, 1e-4f);
        EXPECT_GE(s->time(), 0);
        EXPECT_LE(s->time(), s->length() * (c.wrap == WrapMode::PingPong ? 2 : 1));
        EXPECT_NEAR(x(), c.x, 1e-4f);
        EXPECT_FLOAT_EQ(s->length(), 1);
    }
}

TEST_F(AnimationTest, AnEndedOnceClipLeavesThePartsAlone) {
    animation->addClip(slide("wave", 0, 10, 0.5f));
    animation->play("wave");
    // Two steps make 0.6 s for a clip of 0.5 s. The overshoot must still show the last key, x 10,
    // and nothing beyond it.
    step(0.3f, 2);
    ASSERT_FALSE(animation->isPlaying());
    EXPECT_NEAR(x(), 10, 1e-4f);
    // Moves the part by hand after the clip has ended; if the clip still wrote its pose, the next
    // step would bring x back to 10.
    model->transform().setLocalPosition({3, 0, 0});
    step(0.3f);
    EXPECT_NEAR(x(), 3, 1e-4f);
}

// Lets a caller ask for the same clip again and again without holding it at its first frame. Both
// crossFade and play must leave the time at 0.3.
TEST_F(AnimationTest, PlayingARunningClipAgainDoesNotRewindIt) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->crossFade("run", 0.1f);
    step(0.3f);
    animation->crossFade("run", 0.1f);
    animation->play("run");
    EXPECT_NEAR(run->time(), 0.3f, 1e-5f);
    step(0.1f);
    EXPECT_NEAR(run->time(), 0.4f, 1e-5f);
}

// Eight steps at speed 1.3 would be 2.6 s, so the clip is held at its end, time 1. After the speed
// is reversed, the fade must carry on from there: 0.25 * 1.3 = 0.325 back, time 0.675 and x 6.75.
TEST_F(AnimationTest, ACrossFadeTurnsAClampedClipRoundWithoutAJump) {
    engine::AnimationState* toss =
        animation->addClip(slide("throwTennis", 0, 10, 1, WrapMode::ClampForever));
    toss->setSpeed(1.3f);
    animation->crossFade("throwTennis", 0.2f);
    step(0.25f, 8);
    ASSERT_TRUE(animation->isPlaying("throwTennis"));
    EXPECT_FLOAT_EQ(toss->time(), 1);

    toss->setSpeed(-1.3f);
    animation->crossFade("throwTennis", 0.1f);
    step(0.25f);
    EXPECT_NEAR(toss->time(), 1 - 0.325f, 1e-4f);
    EXPECT_NEAR(x(), 6.75f, 1e-3f);
}

TEST_F(AnimationTest, CrossFadeBlendsPositionsAndRotations) {
    auto left = hold("left", 0);
    // A single key holds its value for the whole clip, so the arm's yaw depends only on the
    // weights.
    left->eulerAngles("Bip01/Arm", {{0, {0, 0, 0}}});
    auto right = hold("right", 10);
    right->eulerAngles("Bip01/Arm", {{0, {0, 90, 0}}});
    engine::AnimationState* a = animation->addClip(left);
    engine::AnimationState* b = animation->addClip(right);

    animation->play("left");
    step(0.1f);
    animation->crossFade("right", 0.5f);
    // Half of the 0.5 s fade: both weights are 0.5, so x is halfway between 0 and 10 and the yaw
    // halfway between 0 and 90.
    step(0.25f);
    EXPECT_NEAR(a->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(b->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(x(), 5, 1e-4f);
    EXPECT_NEAR(yawOf(arm->transform().localRotation()), 45, 1e-2f);

    step(0.25f);
    EXPECT_NEAR(x(), 10, 1e-4f);
    EXPECT_NEAR(yawOf(arm->transform().localRotation()), 90, 1e-2f);
    EXPECT_TRUE(animation->isPlaying("right"));
    // The faded-out clip stops once its weight is gone.
    step(0.01f);
    EXPECT_FALSE(animation->isPlaying("left"));
}

// With no other clip to blend with, the missing weight is filled by the pose the model already
// has. At weight 0.5 that gives 0.5 * 4 + 0.5 * 0 = 2, so the model does not snap to the clip.
TEST_F(AnimationTest, AFadeFromNothingStartsFromTheCurrentPose) {
    model->transform().setLocalPosition({4, 0, 0});
    animation->addClip(hold("idle", 0));
    animation->crossFade("idle", 1);
    step(0.5f);
    EXPECT_NEAR(x(), 2, 1e-4f);
    step(0.5f);
    EXPECT_NEAR(x(), 0, 1e-4f);
}

// Three steps of 0.25 s run past the 0.65 s length. An ended clip is no longer running, so
// crossFade starts it anew from time 0, and its weight grows from nothing again: 0.05 of 0.1 s
// gives 0.5.
TEST_F(AnimationTest, CrossFadeRestartsAnEndedOnceClip) {
    engine::AnimationState* bounce = animation->addClip(slide("Bounce", 0, 10, 0.65f));
    animation->crossFade("Bounce", 0.1f);
    step(0.25f, 3);
    ASSERT_FALSE(animation->isPlaying("Bounce"));

    ASSERT_TRUE(animation->crossFade("Bounce", 0.1f));
    EXPECT_TRUE(animation->isPlaying("Bounce"));
    EXPECT_FLOAT_EQ(bounce->time(), 0);
    step(0.05f);
    EXPECT_NEAR(bounce->time(), 0.05f, 1e-5f);
    EXPECT_NEAR(bounce->weight(), 0.5f, 1e-5f);
}

// The first clip ends in the second step, and that step still shows its last pose. The queued clip
// begins only in the step after, with a full 0.25 s: x = 20 + 0.25 * 10 = 22.5. In between,
// isPlaying without a name is true although no clip runs by name.
TEST_F(AnimationTest, AQueuedClipPlaysAfterTheCurrentOne) {
    animation->addClip(slide("first", 0, 10, 0.5f));
    engine::AnimationState* second = animation->addClip(slide("second", 20, 30, 1));
    animation->play("first");
    ASSERT_TRUE(animation->playQueued("second"));
    step(0.25f);
    EXPECT_FALSE(animation->isPlaying("second"));
    step(0.25f);
    EXPECT_NEAR(x(), 10, 1e-4f);
    EXPECT_FALSE(animation->isPlaying("first"));
    EXPECT_TRUE(animation->isPlaying());  // the queued clip is waiting its turn
    step(0.25f);
    EXPECT_TRUE(animation->isPlaying("second"));
    EXPECT_NEAR(second->time(), 0.25f, 1e-5f);
    EXPECT_NEAR(x(), 22.5f, 1e-4f);
}

TEST_F(AnimationTest, QueueingWhenIdlePlaysAtOnceAndPlayDropsTheQueue) {
    animation->addClip(slide("banner", 0, 10, 0.5f));
    animation->addClip(hold("other", 7));
    ASSERT_TRUE(animation->playQueued("banner"));
    EXPECT_TRUE(animation->isPlaying("banner"));

    animation->playQueued("banner");  // behind itself: plays again when it ends
    step(0.25f, 3);
    // After 0.75 s the first run has ended at 0.5 s, so this is the second run from the queue.
    EXPECT_TRUE(animation->isPlaying("banner"));

    animation->playQueued("banner");
    animation->play("other");
    // One second is long enough for the banner to have come back if play had kept the queue.
    step(0.25f, 4);
    EXPECT_FALSE(animation->isPlaying("banner"));
    EXPECT_NEAR(x(), 7, 1e-4f);
}

// A wrong name must not stop or fade the running clip before the lookup fails: its weight stays 1
// and its time stays 0.25, and the next step moves it on as usual.
TEST_F(AnimationTest, AMissingClipWarnsAndChangesNothing) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    step(0.25f);

    EXPECT_FALSE(animation->play("nope"));
    EXPECT_FALSE(animation->crossFade("nope", 0.1f));
    EXPECT_FALSE(animation->playQueued("nope"));
    animation->stop("nope");
    EXPECT_EQ(animation->state("nope"), nullptr);
    EXPECT_FALSE(animation->isPlaying("nope"));
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "\"nope\""));

    EXPECT_TRUE(animation->isPlaying("run"));
    EXPECT_FLOAT_EQ(run->weight(), 1);
    EXPECT_NEAR(run->time(), 0.25f, 1e-5f);
    step(0.25f);
    EXPECT_NEAR(x(), 5, 1e-4f);
}

TEST_F(AnimationTest, StopRewindsButKeepsThePose) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    step(0.5f);
    animation->stop("run");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(run->time(), 0);
    // A stopped clip no longer writes, so x stays at 5 although the clip's time is back at 0.
    step(0.5f);
    EXPECT_NEAR(x(), 5, 1e-4f);

    animation->play("run");
    step(0.25f);
    animation->stop();
    EXPECT_FALSE(animation->isPlaying("run"));
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
}

TEST_F(AnimationTest, RewindAndSample) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    step(0.5f);
    animation->rewind("run");
    EXPECT_FLOAT_EQ(run->time(), 0);
    run->setSpeed(-1);
    animation->rewind();
    EXPECT_FLOAT_EQ(run->time(), 0);  // a looping clip's end is its start
    run->setNormalizedTime(0.3f);
    // Applies the pose for the time just set without a step: 0.3 of a 1 s clip gives x 3.
    animation->sample();
    EXPECT_NEAR(x(), 3, 1e-4f);
}

TEST_F(AnimationTest, AlphaAndEnabledKeysReachTheScreenElement) {
    GameObject& badge = GameObject::create("Badge", model);
    auto& element = badge.addComponent<FakeElement>();
    element.alpha = 0;
    // Starts switched off, so the true seen later can only come from the clip's key.
    element.on = false;
    auto clip = std::make_shared<AnimationClip>("TopSpinAndBackSpin", 1.0f);
    clip->alpha("Badge", {{0, 0}, {1, 1}});
    clip->enabled("Badge", {{0, false}, {0.5f, true}});
    clip->position("Badge", {{0, {0.5f, 0.2f, 3}}, {1, {0.5f, 0.4f, 3}}});
    animation->addClip(clip);

    animation->play("TopSpinAndBackSpin");
    step(0.25f);
    // Alpha and position run smoothly between keys, but enabled keeps the last key's value until
    // the next one is reached: off at 0.25, on at 0.75, because the change is keyed at 0.5.
    EXPECT_NEAR(element.alpha, 0.25f, 1e-5f);
    EXPECT_FALSE(element.on);
    step(0.5f);
    EXPECT_NEAR(element.alpha, 0.75f, 1e-5f);
    EXPECT_TRUE(element.on);
    EXPECT_NEAR(badge.transform().localPosition().y, 0.35f, 1e-5f);
}

// Two kinds of miss are covered: a path that leads to no object, and an object without a component
// that takes alpha. Three steps must give a single report for the lost path, so a looping clip
// does not fill the log.
TEST_F(AnimationTest, MissingPartsAreReportedOnceAndTheRestStillMoves) {
    auto clip = slide("wave", 0, 10, 1, WrapMode::Loop);
    clip->position("Bip01/Nowhere", {{0, {1, 1, 1}}});
    clip->alpha("Bip01/Arm", {{0, 0.5f}});  // the arm is no screen element
    animation->addClip(clip);
    animation->play("wave");
    step(0.25f, 3);
    EXPECT_NEAR(x(), 7.5f, 1e-4f);
    int reports = 0;
    for (const auto& entry : engine::Log::entries())
        if (entry.text.find("Nowhere") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "\"Arm\""));
}

// Covers input that could lead to a division by zero or spread a NaN: clips of length 0, a fade of
// 0 s, and NaN or negative speeds and steps.
TEST_F(AnimationTest, DegenerateClipsSpeedsAndFadesGiveNumbers) {
    auto flat = std::make_shared<AnimationClip>("flat", 0.0f, WrapMode::Loop);
    flat->position("", {{0, {2, 0, 0}}});
    engine::AnimationState* loop = animation->addClip(flat);
    animation->crossFade("flat", 0);
    step(0.25f);
    EXPECT_TRUE(animation->isPlaying("flat"));
    EXPECT_EQ(loop->time(), 0);
    // Time over length would be 0 / 0 here; the state has to answer 0 instead.
    EXPECT_EQ(loop->normalizedTime(), 0);
    EXPECT_NEAR(x(), 2, 1e-5f);

    auto blink = std::make_shared<AnimationClip>("blink", 0.0f);
    blink->position("", {{0, {4, 0, 0}}});
    animation->addClip(blink);
    animation->crossFade("blink", 0);
    // A fade of 0 s replaces the old clip at once, before any step has run.
    EXPECT_FALSE(animation->isPlaying("flat"));
    step(0.25f);
    // A once clip without length ends in its first step but still writes its key first, so x
    // becomes 4.
    EXPECT_FALSE(animation->isPlaying("blink"));
    EXPECT_NEAR(x(), 4, 1e-5f);

    engine::AnimationState* still = animation->addClip(slide("still", 0, 10));
    still->setSpeed(0);
    // NaN is refused and the speed stays 0. The clip then never reaches its end and goes on
    // playing.
    still->setSpeed(std::nanf(""));
    animation->play("still");
    step(0.25f, 4);
    EXPECT_TRUE(animation->isPlaying("still"));
    EXPECT_EQ(still->time(), 0);
    EXPECT_EQ(still->speed(), 0);
    // Neither a NaN nor a negative step may move a clip, so time and pose stay as they were.
    Animation::stepAll(std::nanf(""));
    Animation::stepAll(-1);
    EXPECT_EQ(still->time(), 0);
    EXPECT_NEAR(x(), 0, 1e-5f);
}

// Switching the object off stops and rewinds its clips but keeps the pose. Switching it on again
// resumes nothing, so play has to be called anew; the second half does the same with the component
// alone.
TEST_F(AnimationTest, InactiveObjectsDoNotAnimateAndComeBackStopped) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    step(0.25f);
    model->setActive(false);
    step(0.25f);
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
    model->setActive(true);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(run->time(), 0);

    animation->play("run");
    animation->setEnabled(false);
    step(0.25f);
    EXPECT_FLOAT_EQ(run->time(), 0);
    animation->setEnabled(true);
    animation->play("run");
    step(0.25f);
    EXPECT_NEAR(run->time(), 0.25f, 1e-5f);
}

TEST_F(AnimationTest, DestroyedAnimationsDropOutOfTheStep) {
    animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    // From here on the fixture's model, arm and animation pointers refer to destroyed objects, so
    // the rest of the test works with newly created ones. The steps that follow show that stepAll
    // no longer visits the old component, both after a normal destroy and after a reset of the
    // world.
    GameObject::destroy(model);
    frames(1);
    step(0.25f);
    engine::World::reset();
    step(0.25f);

    GameObject& next = GameObject::create("Next");
    auto& fresh = next.addComponent<Animation>();
    engine::AnimationState* run = fresh.addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    fresh.play("run");
    step(0.25f);
    EXPECT_NEAR(run->time(), 0.25f, 1e-5f);
    EXPECT_NEAR(next.transform().localPosition().x, 2.5f, 1e-4f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysByItself) {
    GameObject& marker = GameObject::create("tennisMarker");
    auto& spin = marker.addComponent<Animation>();
    spin.addClip(slide("tennis", 0, 10, 1, WrapMode::Loop));
    // Naming the default clip does not start it; it begins when the first frame starts the
    // component.
    spin.setDefaultClip("tennis");
    EXPECT_FALSE(spin.isPlaying());
    frames(1);
    EXPECT_TRUE(spin.isPlaying("tennis"));
}

TEST_F(AnimationTest, TheFrameDriverStepsInGameTimeSoTimeScaleZeroFreezes) {
    engine::AnimationState* run = animation->addClip(slide("run", 0, 10, 1, WrapMode::Loop));
    animation->play("run");
    engine::Time::setTimeScale(0);
    frames(10);
    EXPECT_FLOAT_EQ(run->time(), 0);
    EXPECT_NEAR(x(), 0, 1e-5f);
    engine::Time::setTimeScale(0.5f);
    // Six frames of 0.05 s at half speed give 6 * 0.05 * 0.5 = 0.15 s of clip time, hence x 1.5.
    frames(6, 0.05f);
    EXPECT_NEAR(run->time(), 0.15f, 1e-4f);
    EXPECT_NEAR(x(), 1.5f, 1e-3f);
}

TEST(AnimationClips, KeepsClipsByName) {
    // This test has no fixture, so it empties the log itself; an older warning could otherwise
    // satisfy the check below.
    engine::Log::clear();
    engine::AnimationClips::add("run", slide("run", 0, 1));
    engine::AnimationClips::add(slide("Win", 0, 1));
    ASSERT_NE(engine::AnimationClips::get("run"), nullptr);
    EXPECT_EQ(engine::AnimationClips::get("Win")->name(), "Win");
    EXPECT_EQ(engine::AnimationClips::get("WinScores"), nullptr);
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "WinScores"));
    // Adding under a name already taken replaces the clip, as the length changing from 1 to 2
    // shows.
    engine::AnimationClips::add("run", slide("run", 0, 5, 2));
    EXPECT_FLOAT_EQ(engine::AnimationClips::get("run")->length(), 2);
    // The registry is static, so clearing it also keeps these clips from being found by later
    // tests.
    engine::AnimationClips::clear();
    EXPECT_FALSE(engine::AnimationClips::contains("Win"));
}

}  // namespace
