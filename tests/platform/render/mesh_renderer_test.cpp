/*
 * Checks who shares a material or mesh and who owns a copy, for MeshRenderer and MeshFilter. The
 * shared accessors hand out the common object, so an edit reaches the other users. The plain
 * accessors make a private copy on first use and put it in the shared slot, which is why later
 * reads of either kind return that copy.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class MeshRendererTest : public testing_support::EngineTest {};

TEST_F(MeshRendererTest, SharedMaterialChangesReachEverySharer) {
    auto shared = Material::make({1, 1, 1, 1});
    auto& a = GameObject::create("a").addComponent<MeshRenderer>(shared);
    auto& b = GameObject::create("b").addComponent<MeshRenderer>(shared);
    a.sharedMaterial()->setMainTexture(Texture::load("Texture/Clothes3"));
    EXPECT_EQ(b.sharedMaterial()->mainTexture().path(), "Texture/Clothes3");
}

TEST_F(MeshRendererTest, MaterialGivesTheRendererItsOwnCopyOnce) {
    auto shared = Material::make({0.2f, 0.4f, 0.6f, 1}, Texture::load("Texture/Skin0"));
    auto& a = GameObject::create("a").addComponent<MeshRenderer>(shared);
    auto& b = GameObject::create("b").addComponent<MeshRenderer>(shared);

    auto own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->color(), shared->color());
    EXPECT_EQ(own->mainTexture(), shared->mainTexture());
    EXPECT_EQ(a.material(), own);  // copied only the first time
    EXPECT_EQ(a.sharedMaterial(), own);

    // Red on the copy must leave b on (0.2, 0.4, 0.6); a shallow alias would fail here.
    own->setColor({1, 0, 0, 1});
    EXPECT_EQ(b.sharedMaterial()->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));

    // Giving it a shared material again ends the copy.
    a.setSharedMaterial(shared);
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_NE(a.material(), shared);

    auto& empty = GameObject::create("c").addComponent<MeshRenderer>();
    EXPECT_EQ(empty.sharedMaterial(), nullptr);
    EXPECT_EQ(empty.materialFor(0), nullptr);
    // With no material set, material() still returns a usable one, unlike the two null results
    // above.
    EXPECT_TRUE(empty.material());
}

TEST_F(MeshRendererTest, SubMeshesUseTheirMaterialsAndTheLastForTheRest) {
    auto m0 = Material::make({1, 0, 0, 1}), m1 = Material::make({0, 1, 0, 1});
    auto& r = GameObject::create("r").addComponent<MeshRenderer>();
    r.setSharedMaterials({m0, m1});
    EXPECT_EQ(r.materialFor(0), m0);
    EXPECT_EQ(r.materialFor(1), m1);
    // Two materials cover indices 0 and 1, so 5 falls back to the last.
    EXPECT_EQ(r.materialFor(5), m1);
}

TEST_F(MeshRendererTest, MeshFilterCopiesItsMeshOnlyWhenAskedToEdit) {
    auto box = Mesh::box();
    auto& f = GameObject::create("f").addComponent<MeshFilter>(box);
    EXPECT_EQ(f.sharedMesh(), box);
    auto own = f.mesh();
    EXPECT_NE(own, box);
    EXPECT_EQ(own->vertexCount(), box->vertexCount());
    // Emptying the copy would empty the box too if vertex data were shared.
    own->clear();
    EXPECT_GT(box->vertexCount(), 0u);
    EXPECT_EQ(f.mesh(), own);
}

}  // namespace
