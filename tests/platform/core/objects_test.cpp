/*
 * Tests the object tree: lookup by name, path, tag and component type, parenting, transforms, and
 * handles that turn null when their target is destroyed. Objects made with create belong to the
 * engine, so tests hold plain references and end a lifetime through destroy. Transform checks work
 * from small poses whose results can be computed by hand, and they compare within a tolerance
 * because rotations go through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

using Objects = testing_support::EngineTest;

class Marker : public Component {};

// Each axis is checked by itself, so a failure shows which one is off.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(Objects, FindSeesActiveObjectsOnly) {
    auto& court = GameObject::create("court");
    auto& net = GameObject::create("net", &court);
    net.setTag("HardCourt1");
    net.addComponent<Marker>();
    EXPECT_EQ(GameObject::find("net"), &net);
    EXPECT_EQ(GameObject::find("court/net"), &net);
    EXPECT_EQ(GameObject::findWithTag("HardCourt1"), &net);
    EXPECT_EQ(World::get().findObjectOfType<Marker>(), net.getComponent<Marker>());

    // Only the parent is switched off. net disappears from every global lookup all the same, since
    // an object counts as active only while its ancestors are.
    court.setActive(false);
    EXPECT_EQ(GameObject::find("net"), nullptr);
    EXPECT_EQ(GameObject::find("court/net"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("HardCourt1"), nullptr);
    EXPECT_EQ(World::get().findObjectOfType<Marker>(), nullptr);
    // A child looked up from its parent is found active or not.
    EXPECT_EQ(court.findChild("net"), &net);
}

TEST_F(Objects, FindChildFollowsPaths) {
    auto& root = GameObject::create("root");
    auto& a = GameObject::create("a", &root);
    auto& b = GameObject::create("b", &a);
    EXPECT_EQ(root.findChild("a/b"), &b);
    // A path starts at the direct children and each part goes down one level, so the grandchild b
    // is not found by its bare name.
    EXPECT_EQ(root.findChild("b"), nullptr);
    EXPECT_EQ(root.findChild("a/x"), nullptr);
    EXPECT_TRUE(b.isChildOf(root));
}

TEST_F(Objects, ComponentsInChildrenSkipInactiveUnlessAsked) {
    auto& root = GameObject::create("root");
    auto& shown = GameObject::create("shown", &root);
    auto& hidden = GameObject::create("hidden", &root);
    shown.addComponent<Marker>();
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(Objects, WorldPoseFollowsParentsAndReparentingKeepsIt) {
    auto& parent = GameObject::create("p");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = GameObject::create("c", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    // A yaw of 90 turns forward (0, 0, 1) to (1, 0, 0); the scale doubles the offset.
    expectNear(child.transform().position(), {3, 2, 3});
    expectNear(child.transform().forward(), {1, 0, 0});

    // Detaching keeps the world pose, so what the parent contributed moves into the child's own
    // values: its local scale goes from 1 to 2.
    child.setParent(nullptr);
    expectNear(child.transform().position(), {3, 2, 3});
    expectNear(child.transform().localScale(), {2, 2, 2});
    // Going back under the parent undoes this: (3, 2, 3) less (1, 2, 3) is (2, 0, 0), the inverse
    // yaw makes it (0, 0, 2), and halving for the scale gives (0, 0, 1).
    child.setParent(&parent);
    expectNear(child.transform().localPosition(), {0, 0, 1});
}

TEST_F(Objects, EulerAnglesRoundTripInZeroTo360) {
    auto& o = GameObject::create("o");
    const glm::vec3 cases[] = {{0, 180, 0}, {10, 200, 30}, {350, 45, 5}, {0, 270, 0}, {30, 0, 300}};
    for (glm::vec3 e : cases) {
        o.transform().setEulerAngles(e);
        expectNear(o.transform().eulerAngles(), e, 1e-2f);
    }
    // Angles are read back in the range from 0 to 360, so -90 returns as 270.
    o.transform().setEulerAngles({0, -90, 0});
    expectNear(o.transform().eulerAngles(), {0, 270, 0}, 1e-2f);
    o.transform().setEulerAngles({0, 30, 0});
    expectNear(o.transform().forward(),
               {std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f))});
}

TEST_F(Objects, TranslateAndRotateInSelfOrWorldSpace) {
    auto& o = GameObject::create("o");
    o.transform().setEulerAngles({0, 90, 0});
    // Without a space argument the move follows the object's own axes: under a yaw of 90, forward
    // is world x. The world move after it adds to z whatever the rotation.
    o.transform().translate({0, 0, 1});
    expectNear(o.transform().position(), {1, 0, 0});
    o.transform().translate({0, 0, 1}, Space::World);
    expectNear(o.transform().position(), {1, 0, 1});
    o.transform().rotate({0, 90, 0});
    expectNear(o.transform().eulerAngles(), {0, 180, 0}, 1e-2f);
    // The object stands at (1, 0, 1), so the direction to the target is (0, 0, 4), which
    // normalizes to (0, 0, 1).
    o.transform().lookAt({1, 0, 5});
    expectNear(o.transform().forward(), {0, 0, 1});
}

TEST_F(Objects, ParentingUnderItsOwnChildIsRefused) {
    auto& a = GameObject::create("a");
    auto& b = GameObject::create("b", &a);
    // Accepting this would close a loop, and a walk up the parents would never reach a root. The
    // refusal leaves both existing links as they were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(Objects, HandlesCompareAndCastByTarget) {
    auto& o = GameObject::create("o");
    auto& m = o.addComponent<Marker>();
    Ref<Component> base(static_cast<Component*>(&m));
    Ref<Marker> cast = refCast<Marker>(base);
    EXPECT_EQ(cast.get(), &m);
    // The target is a Marker, so a cast to an unrelated component type gives an empty handle
    // instead of a wrong pointer.
    EXPECT_FALSE(refCast<Transform>(base));
    Ref<Marker> empty;
    EXPECT_TRUE(empty == nullptr);
    GameObject::destroy(&o);
    // The handles are checked once a frame has passed after destroy; the reference m must not be
    // used from here on.
    frames(1);
    EXPECT_TRUE(cast == nullptr);
    EXPECT_TRUE(base == nullptr);
}

TEST_F(Objects, PathsFromTheRootFindRootsAndRefuseOddShapes) {
    auto& root = GameObject::create("UI");
    auto& child = GameObject::create("Panel", &root);
    // A leading slash ties the path to a root, and the parts must run from parent to child. Paths
    // with an empty part, as in "UI/" or "//UI", match nothing.
    const std::pair<const char*, GameObject*> cases[] = {
        {"/UI", &root}, {"/UI/Panel", &child}, {"UI/Panel", &child}, {"Panel/UI", nullptr},
        {"/", nullptr}, {"UI/", nullptr},      {"//UI", nullptr},
    };
    for (auto [path, expected] : cases)
        EXPECT_EQ(GameObject::find(path), expected) << path;
}

TEST_F(Objects, PlacingUnderAFlattenedParentNeverGivesNonFiniteNumbers) {
    auto& parent = GameObject::create("p");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setLocalScale({0, 0, 1});
    auto& child = GameObject::create("c", &parent);
    // The parent's scale is zero in x and y, so a plain inverse would divide by zero there. In z
    // the scale is 1: local z becomes 5 - 3 = 2, and the world value comes back as 3 + 2 = 5.
    child.transform().setPosition({5, 5, 5});
    glm::vec3 local = child.transform().localPosition();
    glm::vec3 world = child.transform().position();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(local[i]));
        EXPECT_TRUE(std::isfinite(world[i]));
    }
    // The axis the parent keeps still follows the request.
    EXPECT_NEAR(world.z, 5, 1e-4f);
}
