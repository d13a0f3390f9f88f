/*
 * Runs small scene components on bare objects and checks what each leaves behind: a shadow that
 * follows a player, a turning logo, child meshes merged into their parent, a frame-rate readout
 * and a lookup by tag. A test builds its objects, adds the component, steps the engine with
 * frames() and then reads transforms, meshes, fields or draw commands. Results are read only after
 * a frame, because the components do their work while frames run.
 */
#include <gtest/gtest.h>

#include "match/calculate_frame_radio.hpp"
#include "match/debug_components.hpp"
#include "match/mesh_combine.hpp"
#include "match/rotate.hpp"
#include "match/shadow_follow.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/screen/gui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;

class SceneComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The time scale is global and the rotation test sets it to 0, so each test starts by
        // putting it back to 1.
        engine::Time::setTimeScale(1);
    }
};

TEST_F(SceneComponentsTest, ShadowStaysUnderThePlayerAtItsOwnHeight) {
    GameObject& shadow = GameObject::create("shadow_Player");
    shadow.transform().setPosition({0, 0.01f, 0});
    auto& follow = shadow.addComponent<ShadowFollow>();
    // No target is set yet, so this frame shows that an empty reference leaves the shadow where it
    // was placed.
    frames(1);
    EXPECT_EQ(shadow.transform().position(), glm::vec3(0, 0.01f, 0));

    GameObject& player = GameObject::create("Player");
    player.transform().setPosition({2, 0.4f, 24});
    follow.follow = engine::Ref<engine::Transform>(player.transform());
    frames(1);
    // x and z come from the player, while y stays at the shadow's 0.01 instead of the player's
    // 0.4.
    EXPECT_EQ(shadow.transform().position(), glm::vec3(2, 0.01f, 24));
    // Once the player is gone the shadow stays where it was.
    GameObject::destroy(&player);
    frames(2);
    EXPECT_EQ(shadow.transform().position(), glm::vec3(2, 0.01f, 24));
}

TEST_F(SceneComponentsTest, RotateTurnsAHundredDegreesASecondOfGameTime) {
    GameObject& logo = GameObject::create("logo");
    logo.transform().setEulerAngles({10, 30, 0});
    logo.addComponent<Rotate>();
    frames(1, 0.05f);  // the start step remembers the angles; the frame turns 5 degrees
    EXPECT_NEAR(logo.transform().eulerAngles().y, 35, 1e-3f);
    // Ten frames of 0.05 s at 100 degrees a second add 50 degrees, from 35 to 85, and leave the
    // tilt about x alone.
    frames(10, 0.05f);
    EXPECT_NEAR(logo.transform().eulerAngles().y, 85, 1e-2f);
    EXPECT_NEAR(logo.transform().eulerAngles().x, 10, 1e-3f);
    engine::Time::setTimeScale(0);
    frames(5, 0.05f);
    EXPECT_NEAR(logo.transform().eulerAngles().y, 85, 1e-2f);
    // Many turns later it still turns smoothly.
    engine::Time::setTimeScale(1);
    frames(80, 0.05f);
    // 80 frames add 400 degrees: 85 + 400 = 485, which wraps to 125.
    EXPECT_NEAR(logo.transform().eulerAngles().y, std::fmod(85.0f + 400, 360.0f), 1e-2f);
}

TEST_F(SceneComponentsTest, MeshCombineMergesTheChildrenInPlaceAndHidesThem) {
    GameObject& group = GameObject::create("Lines");
    // With the group off the origin, bounds taken in world space would show: box a would end at x
    // 6.5 instead of 5.5.
    group.transform().setPosition({1, 2, 3});
    group.addComponent<engine::MeshRenderer>(engine::Material::make({1, 1, 1, 1}));
    group.addComponent<MeshCombine>();
    GameObject& a = GameObject::create("a", &group);
    a.transform().setLocalPosition({5, 0, 0});
    a.addComponent<engine::MeshFilter>(engine::Mesh::box({1, 1, 1}));
    GameObject& b = GameObject::create("b", &group);
    b.transform().setLocalPosition({0, 0, -4});
    b.transform().setLocalScale({2, 2, 2});
    b.addComponent<engine::MeshFilter>(engine::Mesh::box({1, 1, 1}));
    // A grandchild, so the merge has to reach below the direct children and apply b's scale on the
    // way.
    GameObject& nested = GameObject::create("nested", &b);
    nested.transform().setLocalPosition({0, 1, 0});
    nested.addComponent<engine::MeshFilter>(engine::Mesh::sphere(0.5f));

    frames(1);
    EXPECT_TRUE(group.activeSelf());
    EXPECT_TRUE(group.activeInHierarchy());
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    // Switched off itself, and not merely hidden through its inactive parent b.
    EXPECT_FALSE(nested.activeSelf());
    // The group was given a renderer but no filter, so this one comes from the merge.
    auto* filter = group.getComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const auto& mesh = filter->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->subMeshes().size(), 3u);
    // Placed where each part was drawn: box a spans x 4.5..5.5 in the group's frame, box b
    // (scaled by 2) z -5..-3, and the sphere, scaled with b, sits 2 m up with a radius of 1.
    EXPECT_NEAR(mesh->boundsMax().x, 5.5f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMin().z, -5, 1e-4f);
    EXPECT_NEAR(mesh->boundsMax().y, 3, 1e-3f);
    EXPECT_EQ(mesh->vertexCount(),
              a.getComponent<engine::MeshFilter>()->sharedMesh()->vertexCount() +
                  b.getComponent<engine::MeshFilter>()->sharedMesh()->vertexCount() +
                  nested.getComponent<engine::MeshFilter>()->sharedMesh()->vertexCount());
}

TEST_F(SceneComponentsTest, FrameRateIsCountedOverEachIntervalAndDrawnTopLeft) {
    GameObject& readout = GameObject::create("fps");
    auto& rate = readout.addComponent<CalculateFrameRadio>();
    // Frames of 1/64 s and 1/16 s add up to the half-second interval exactly.
    frames(31, 1.0f / 64);
    // 31/64 s is just short of half a second.
    EXPECT_EQ(rate.frames, 0);  // the first interval is not over
    frames(1, 1.0f / 64);
    EXPECT_FLOAT_EQ(rate.frames, 64);  // 32 frames in half a second
    // The running count restarts at zero, so frames of one interval do not leak into the next.
    EXPECT_EQ(rate.tempFrames, 0);
    frames(8, 1.0f / 16);
    // Eight frames of 1/16 s fill the next half second: 8 / 0.5 = 16.
    EXPECT_FLOAT_EQ(rate.frames, 16);

    const auto& commands = engine::Gui::commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().text, "16");
    EXPECT_EQ(commands.back().rect.x, 0);
    EXPECT_EQ(commands.back().rect.y, 0);
    EXPECT_EQ(commands.back().rect.width, 100);
    EXPECT_EQ(commands.back().rect.height, 100);
}

TEST_F(SceneComponentsTest, TestingFindsTheHardCourtSurfacesEveryFrame) {
    GameObject& debug = GameObject::create("Debug");
    auto& finder = debug.addComponent<match_debug::testing>();
    debug.addComponent<match_debug::test>();
    frames(1);
    EXPECT_FALSE(finder.hd1);
    GameObject& inner = GameObject::create("Court");
    // The lookup goes by tag; the object's name plays no part.
    inner.setTag("HardCourt1");
    GameObject& outer = GameObject::create("RunOff");
    outer.setTag("HardCourt2");
    frames(1);
    EXPECT_EQ(finder.hd1.get(), &inner);
    EXPECT_EQ(finder.hd2.get(), &outer);
    // An inactive object is not found, so the reference filled a frame earlier becomes empty again
    // instead of keeping its old value.
    outer.setActive(false);
    frames(1);
    EXPECT_FALSE(finder.hd2);
}

}  // namespace
