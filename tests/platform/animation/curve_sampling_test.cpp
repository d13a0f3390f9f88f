/*
 * Checks keyed curves, clips, clip time and pose blending through their numeric results, with no
 * engine running. Keys go into a curve, which evaluates them at a time; a clip gathers curves by
 * target and takes its length from them. Clip time is worked out in two steps, first wrapped and
 * then turned into the time to sample. Blending adds weighted values to a pose that must be
 * cleared before the next mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/clip_time.hpp"
#include "platform/animation/keyed_curve.hpp"
#include "platform/animation/pose_blend.hpp"

namespace {

using engine::Keyframe;
using engine::WrapMode;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

glm::quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// Turns +Z by q and reads its heading with atan2, so yaw(45) comes back as 45. Since q and -q turn
// a vector alike, the result does not depend on the quaternion's sign.
float yawOf(const glm::quat& q) {
    glm::vec3 forward = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST(KeyedCurve, InterpolatesLinearlyAndClampsOutsideTheKeys) {
    // Key spacing is uneven on purpose: time 2 is halfway between the keys at 1 and 3, so y is 10.
    // A NaN time gives the first key and an infinite one the last.
    engine::VectorKeys curve({{0, {0, 0, 0}}, {1, {10, 0, 0}}, {3, {10, 20, 0}}});
    struct Case {
        float time;
        glm::vec3 expected;
    } cases[] = {
        {-1, {0, 0, 0}},  {0, {0, 0, 0}},    {0.25f, {2.5f, 0, 0}},
        {1, {10, 0, 0}},  {2, {10, 10, 0}},  {3, {10, 20, 0}},
        {7, {10, 20, 0}}, {kNaN, {0, 0, 0}}, {kInf, {10, 20, 0}},
    };
    for (const auto& c : cases) {
        glm::vec3 v = curve.evaluate(c.time);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << "at " << c.time;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << "at " << c.time;
    }
    EXPECT_FLOAT_EQ(curve.endTime(), 3);
}

TEST(KeyedCurve, SortsKeysAndJumpsAtKeysThatShareATime) {
    // The two keys at time 1 must keep their given order when sorted. Up to 1 the curve heads for
    // 5 (0.999 gives 4.995), and from 1 on it starts at 9.
    engine::ScalarKeys curve({{1, 5}, {0, 0}, {1, 9}, {2, 9}});
    EXPECT_NEAR(curve.evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(curve.evaluate(0.999f), 4.995f, 1e-3f);
    EXPECT_FLOAT_EQ(curve.evaluate(1), 9);
    EXPECT_FLOAT_EQ(curve.evaluate(1.5f), 9);
}

TEST(KeyedCurve, RotationsTakeTheShorterArc) {
    engine::RotationKeys curve({{0, yaw(0)}, {1, yaw(90)}});
    EXPECT_NEAR(yawOf(curve.evaluate(0.5f)), 45, 1e-3f);
    // -q is the same rotation as q: the halfway point is still 45 degrees, not a long way round.
    engine::RotationKeys flipped({{0, yaw(0)}, {1, -yaw(90)}});
    EXPECT_NEAR(yawOf(flipped.evaluate(0.5f)), 45, 1e-3f);
    // Keys that are not unit length are normalised.
    engine::RotationKeys scaled({{0, yaw(30) * 3.0f}});
    EXPECT_NEAR(glm::length(scaled.evaluate(0)), 1, 1e-5f);
}

TEST(KeyedCurve, FlagsHoldTheirKeyUntilTheNext) {
    engine::FlagKeys curve({{0, false}, {0.5f, true}, {1, false}});
    EXPECT_FALSE(curve.evaluate(0.49f));
    EXPECT_TRUE(curve.evaluate(0.5f));
    EXPECT_TRUE(curve.evaluate(0.99f));
    EXPECT_FALSE(curve.evaluate(1));
}

TEST(KeyedCurve, LeavesOutKeysThatAreNotNumbers) {
    // The second key has a bad time and the third a bad value, so both are dropped. Time 1 then
    // falls midway between the keys at 0 and 2, and (1 + 3) / 2 is 2.
    engine::VectorKeys curve(
        {{0, {1, 1, 1}}, {kNaN, {5, 5, 5}}, {1, {kInf, 0, 0}}, {2, {3, 3, 3}}});
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_NEAR(curve.evaluate(1).x, 2, 1e-5f);
    // A zero quaternion has no length to divide by, so it cannot be normalised and its key is
    // dropped.
    engine::RotationKeys zero({{0, glm::quat(0, 0, 0, 0)}});
    EXPECT_TRUE(zero.empty());
}

TEST(AnimationClip, LastsUntilItsLastKeyUnlessGivenALength) {
    engine::AnimationClip clip("wave");
    EXPECT_FLOAT_EQ(clip.length(), 0);
    // The length is the latest key time over the curves, here max(0.8, 1.2).
    clip.position("Arm", {{0, {0, 0, 0}}, {0.8f, {1, 0, 0}}}).alpha("", {{-1, 0}, {1.2f, 1}});
    EXPECT_FLOAT_EQ(clip.length(), 1.2f);
    // A length that is set wins even when keys lie beyond it.
    clip.setLength(0.5f);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AnimationClip("bad", -2.0f).length(), 0);
    EXPECT_FLOAT_EQ(engine::AnimationClip("bad", kNaN).length(), 0);
}

TEST(AnimationClip, SettingAPropertyAgainReplacesIt) {
    engine::AnimationClip clip("turn", {}, WrapMode::Loop);
    clip.rotation("Spine", {{0, yaw(0)}, {2, yaw(90)}});
    // Euler angles and rotation fill the same slot for a target, so this replaces the curve above
    // in place. The length drops from 2 to 1 because the old keys no longer count.
    clip.eulerAngles("Spine", {{0, {0, 0, 0}}, {1, {0, 720, 0}}});
    clip.position("Spine", {{0, {0, 0, 0}}});
    ASSERT_EQ(clip.curves().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<engine::EulerKeys>(clip.curves()[0].keys));
    EXPECT_FLOAT_EQ(clip.length(), 1);
    EXPECT_EQ(clip.wrapMode(), WrapMode::Loop);
}

TEST(ClipTime, WrapModesKeepTheTimeWithinTheClip) {
    // Here wrapped is the running time and shown the time to sample. They differ only on the way
    // back of PingPong, whose cycle is two lengths: 1.25 stays 1.25 but shows 2 - 1.25 = 0.75,
    // while 2.5 wraps to 0.5.
    struct Case {
        WrapMode wrap;
        float time;
        float wrapped;
        float shown;
    } cases[] = {
        {WrapMode::Once, 1.5f, 1, 1},
        {WrapMode::Once, -0.5f, 0, 0},
        {WrapMode::ClampForever, 7, 1, 1},
        {WrapMode::ClampForever, kInf, 1, 1},
        {WrapMode::Loop, 2.25f, 0.25f, 0.25f},
        {WrapMode::Loop, -0.25f, 0.75f, 0.75f},
        {WrapMode::Loop, 1, 0, 0},
        {WrapMode::Loop, kInf, 0, 0},
        {WrapMode::PingPong, 1.25f, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.5f, 0.5f, 0.5f},
        {WrapMode::Once, kNaN, 0, 0},
    };
    for (const auto& c : cases) {
        float wrapped = engine::wrapClipTime(c.time, 1, c.wrap);
        EXPECT_NEAR(wrapped, c.wrapped, 1e-5f) << static_cast<int>(c.wrap) << " " << c.time;
        EXPECT_NEAR(engine::clipSampleTime(wrapped, 1, c.wrap), c.shown, 1e-5f)
            << static_cast<int>(c.wrap) << " " << c.time;
    }
}

TEST(ClipTime, ZeroLengthClipsGiveZeroAndEndAtOnce) {
    for (WrapMode wrap :
         {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
        EXPECT_EQ(engine::wrapClipTime(3, 0, wrap), 0);
        EXPECT_EQ(engine::clipSampleTime(3, 0, wrap), 0);
    }
    // The arguments are time, speed and length. The end depends on direction: forwards it is the
    // length, backwards it is 0, and at speed 0 a clip with some length does not end.
    EXPECT_TRUE(engine::onceClipEnded(0, 1, 0));
    EXPECT_TRUE(engine::onceClipEnded(0, 0, 0));
    EXPECT_TRUE(engine::onceClipEnded(0, -1, 0));
    EXPECT_FALSE(engine::onceClipEnded(0.5f, 0, 1));
    EXPECT_TRUE(engine::onceClipEnded(1, 1, 1));
    EXPECT_FALSE(engine::onceClipEnded(1, -1, 1));
    EXPECT_TRUE(engine::onceClipEnded(0, -1, 1));
    // A clip played backwards starts at its end.
    EXPECT_EQ(engine::clipStartTime(-1, 2), 2);
    EXPECT_EQ(engine::clipStartTime(1, 2), 0);
}

TEST(PoseBlend, MixesByWeightAndFillsTheRestFromTheCurrentValue) {
    engine::PoseBlend blend;
    blend.addVector({0, 0, 0}, 0.5f);
    blend.addVector({10, 0, 0}, 0.5f);
    EXPECT_NEAR(blend.vector({99, 0, 0}).x, 5, 1e-5f);

    blend.clear();
    // The weights add up to 0.25, so the current value 1 supplies the other 0.75.
    blend.addScalar(0, 0.25f);
    EXPECT_NEAR(blend.scalar(1), 0.75f, 1e-5f);

    blend.clear();
    // Weights above 1 in total are scaled down: (2 * 1.5 + 4 * 0.5) / 2 is 2.5, and the current
    // value has no share.
    blend.addVector({2, 0, 0}, 1.5f);
    blend.addVector({4, 0, 0}, 0.5f);
    EXPECT_NEAR(blend.vector({99, 0, 0}).x, 2.5f, 1e-5f);

    blend.clear();
    blend.addFlag(true, 0.3f);
    blend.addFlag(false, 0.7f);
    EXPECT_FALSE(blend.flag());
}

TEST(PoseBlend, RotationsMixAlongTheShorterWay) {
    engine::PoseBlend blend;
    blend.addRotation(yaw(0), 0.5f);
    // The sign has to be matched before adding. Summing the raw components of yaw(0) and -yaw(90)
    // would point to -135 degrees instead of 45.
    blend.addRotation(-yaw(90), 0.5f);
    glm::quat q = blend.rotation(yaw(170));
    EXPECT_NEAR(glm::length(q), 1, 1e-5f);
    EXPECT_NEAR(yawOf(q), 45, 1e-3f);

    blend.clear();
    blend.addRotation(yaw(90), 0.5f);
    EXPECT_NEAR(yawOf(blend.rotation(yaw(0))), 45, 1e-3f);
}

}  // namespace
