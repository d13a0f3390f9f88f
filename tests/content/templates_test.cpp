/*
 * Builds the player and court templates and walks the resulting object trees to check tags,
 * materials, joints, placement and component wiring. The two parameterised suites run over four
 * rows each, a row saying what its template must show, and objects are found either by the
 * recursive tag search or by a slash-separated child path. The remaining tests compare the net
 * tape's vertices with the heights in TennisSpace and ask the texture library for the pictures
 * that the Store tables lead to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/models/court_dimensions.hpp"
#include "content_fixture.hpp"
#include "data/store.hpp"
#include "match/tennis_space.hpp"
#include "platform/animation/animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "players/ai_player_animation_control.hpp"
#include "players/ai_player_move.hpp"
#include "players/player_animation_control.hpp"
#include "players/player_move.hpp"

namespace {

using engine::GameObject;

// The dress parts' tags that the court set-up dresses, in part order.
const std::vector<std::string> kManTags = {
    "Man_ArmsAndLegs", "Man_Clothes", "Man_Sleeve", "Man_Necks", "Man_Face",  "Man_Cap1",
    "Man_Cap2",        "Man_Hair1",   "Man_Hair2",  "Man_Hair3", "Man_Racket"};
// Entry 1 of either list is also used alone, for the check that a model lacks the other side's
// tags, so a list needs at least two entries.
const std::vector<std::string> kGirlTags = {"Girl_ArmsAndLegs", "Girl_Clothes", "Girl_Braid",
                                            "Girl_Cap1",        "Girl_Cap2",    "Girl_Face",
                                            "Girl_Racket"};

// Depth first, testing the object before its children, so a tagged root is part of the result. It
// appends to out and never clears it, which lets the recursion gather the whole tree into one
// list.
void collectTagged(GameObject& object, const std::string& tag, std::vector<GameObject*>& out) {
    if (object.compareTag(tag)) out.push_back(&object);
    for (const auto& child : object.children())
        collectTagged(*child, tag, out);
}

// Empty when nothing carries the tag, so callers check the size before they index. The pointers
// are borrowed from the tree and last only as long as its objects.
std::vector<GameObject*> tagged(GameObject& root, const std::string& tag) {
    std::vector<GameObject*> out;
    collectTagged(root, tag, out);
    return out;
}

// The lowest point of every mesh under the object, in world space.
float lowestPoint(GameObject& root) {
    // Starts far above any model, so the first vertex replaces it. A tree without meshes returns
    // this value and fails the ground check instead of passing by accident.
    float lowest = 1e9f;
    for (auto* filter : root.getComponentsInChildren<engine::MeshFilter>(true)) {
        const glm::mat4 m = filter->transform().localToWorldMatrix();
        // The w of 1 lets the matrix's translation apply; with 0 the point would ignore where the
        // model stands.
        for (const glm::vec3& p : filter->sharedMesh()->positions())
            lowest = std::min(lowest, glm::vec3(m * glm::vec4(p, 1)).y);
    }
    return lowest;
}

// One row of the player suite. A part is looked up as prefix plus bare tag: "Man_Cap1" with "AI_"
// becomes "AI_Man_Cap1", and with an empty prefix it stays as it is.
struct PlayerCase {
    std::string_view path;
    std::vector<std::string> tags;
    std::string prefix;
    // This tag and the held ball's are compared in full, without the prefix.
    const char* rootTag;
    const char* heldBallTag;
    // Selects which mover and animation control classes are expected and which way the model must
    // face.
    bool human;
};

// Joins the content fixture with a row as parameter, so each test body runs once per row on a
// fixture object of its own.
class PlayerTemplateTest : public ContentTest, public testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerTemplateTest, CarriesEveryDressTagWithItsOwnMaterialsOnASkeleton) {
    const PlayerCase& c = GetParam();
    GameObject* model = engine::Templates::instantiate(c.path);
    GameObject* twin = engine::Templates::instantiate(c.path);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(model->compareTag(c.rootTag));

    for (const std::string& bare : c.tags) {
        const std::string tag = c.prefix + bare;
        auto parts = tagged(*model, tag);
        // Exactly one: with none the index below would be out of range, and with two parts[0]
        // would leave the second unchecked.
        ASSERT_EQ(parts.size(), 1u) << tag;
        auto* renderer = parts[0]->getComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << tag;
        ASSERT_NE(renderer->sharedMaterial(), nullptr) << tag;
        EXPECT_TRUE(renderer->sharedMaterial()->mainTexture()) << tag;
        // Dressing one model's shared material must leave the other model alone.
        auto twinParts = tagged(*twin, tag);
        ASSERT_EQ(twinParts.size(), 1u) << tag;
        // Compares identity, not looks: the two materials may have equal contents but must be
        // separate objects.
        EXPECT_NE(twinParts[0]->getComponent<engine::MeshRenderer>()->sharedMaterial(),
                  renderer->sharedMaterial())
            << tag;
    }
    // The player's model carries none of the opponent's tags and the reverse.
    const std::string otherPrefix = c.prefix.empty() ? "AI_" : "";
    // The clothes tag stands for the whole list here. The human man is searched for
    // "AI_Man_Clothes", the opponent man for plain "Man_Clothes", which must not match his own
    // prefixed tag.
    EXPECT_TRUE(tagged(*model, otherPrefix + c.tags[1]).empty());

    auto balls = tagged(*model, c.heldBallTag);
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->parent()->name(), "Hand_L");

    // Paths start below the model's root, so a joint moved under another parent counts as missing
    // even if its name still exists in the tree.
    for (const char* joint : {"Hips", "Hips/Spine/Chest/Neck/Head", "Hips/Spine/Chest/UpperArm_L",
                              "Hips/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R",
                              "Hips/UpperLeg_L/LowerLeg_L/Foot_L", "Hips/UpperLeg_R/LowerLeg_R"})
        EXPECT_NE(model->findChild(joint), nullptr) << joint;
    // The tolerance works both ways: a model floating more than 0.01 above the ground fails just
    // as a sunken one does.
    EXPECT_NEAR(lowestPoint(*model), content::court::kGroundY, 0.01f);

    auto* animation = model->getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(animation->state("Stand"), nullptr);
    // The mover knows its held ball, and the opponent's its ball hand, from the model.
    if (c.human) {
        auto* move = model->getComponent<PlayerMove>();
        ASSERT_NE(move, nullptr);
        // The field must point at this model's own ball. A non-null check would not do, since the
        // twin has a ball too.
        EXPECT_EQ(move->TenisBallPlayerHand.get(), balls[0]);
        EXPECT_NE(model->getComponent<PlayerAnimationControl>(), nullptr);
    } else {
        auto* move = model->getComponent<AIPlayerMove>();
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->TennisObjectAI.get(), balls[0]);
        EXPECT_EQ(move->hand.get(), &balls[0]->parent()->transform());
        EXPECT_NE(model->getComponent<AIPlayerAnimationControl>(), nullptr);
    }
    // The human faces the net from the high-z end, the opponent from the low-z end.
    EXPECT_NEAR(model->transform().forward().z, c.human ? -1 : 1, 1e-4f);
}

// The held ball is the mover's own field: it needs no tag to be found, and is put away until
// the serve.
TEST_P(PlayerTemplateTest, MoverTakesItsHeldBallWhenItStarts) {
    const PlayerCase& c = GetParam();
    GameObject* model = engine::Templates::instantiate(c.path);
    ASSERT_NE(model, nullptr);
    auto balls = tagged(*model, c.heldBallTag);
    ASSERT_EQ(balls.size(), 1u);
    // The pointer was taken while the tag was still there. From here on a search by tag would miss
    // the ball, so a mover that relied on one would fail.
    balls[0]->setTag("Untagged");
    // Both checks below depend on this frame having run: by its end the mover has filled the
    // static field and hidden the ball.
    frames(1);
    const auto& held = c.human ? PlayerMove::objectTennis_player : AIPlayerMove::objectTennis_AI;
    EXPECT_EQ(held.get(), balls[0]);
    EXPECT_FALSE(balls[0]->activeSelf());
}

// The values follow the field order of PlayerCase. Root tag and ball tag have the same type, so
// the compiler would not notice the two being swapped.
INSTANTIATE_TEST_SUITE_P(
    AllFour, PlayerTemplateTest,
    testing::Values(
        PlayerCase{Store::man_player, kManTags, "", "Player", "tennis_Player", true},
        PlayerCase{Store::AI_man_player, kManTags, "AI_", "AIPlayer", "tennis_AI", false},
        PlayerCase{Store::girl_player, kGirlTags, "", "Player", "tennis_Player", true},
        PlayerCase{Store::AI_girl_player, kGirlTags, "AI_", "AIPlayer", "tennis_AI", false}),
    [](const auto& info) {
        // Names the test after what follows the first slash. Without a slash, find gives npos,
        // adding 1 wraps to 0 and the whole path is used. The names must differ and hold only
        // characters that GoogleTest accepts.
        std::string name(info.param.path.substr(info.param.path.find('/') + 1));
        return name;
    });

// The type is an index into Store::ground; hardCourt says whether each surface tag is expected
// once or not at all.
struct CourtCase {
    int type;
    bool hardCourt;
};

class CourtTemplateTest : public ContentTest, public testing::WithParamInterface<CourtCase> {};

TEST_P(CourtTemplateTest, BuildsTheCourtWithTheHardCourtSurfacesTagged) {
    const CourtCase& c = GetParam();
    GameObject* court = engine::Templates::instantiate(Store::ground[c.type]);
    ASSERT_NE(court, nullptr);
    for (const char* tag : {"HardCourt1", "HardCourt2"}) {
        auto found = tagged(*court, tag);
        // Zero is a real expectation for the other courts, not a skipped check. The size is
        // asserted because found[0] is read next.
        ASSERT_EQ(found.size(), c.hardCourt ? 1u : 0u) << tag;
        if (c.hardCourt) {
            EXPECT_NE(found[0]->getComponent<engine::MeshRenderer>(), nullptr);
        }
    }
    for (const char* part : {"Surfaces/Court", "Surfaces/RunOff", "Lines", "Net/Mesh", "Net/Tape",
                             "Net/Post_Left", "Net/Post_Right", "Surround"})
        EXPECT_NE(court->findChild(part), nullptr) << part;
    EXPECT_NEAR(court->findChild("Surfaces/Court")->transform().position().y,
                content::court::kGroundY, 1e-6f);
}

// The type also forms the test's name, as in "type0", so no two rows may share one.
INSTANTIATE_TEST_SUITE_P(AllFour, CourtTemplateTest,
                         testing::Values(CourtCase{0, true}, CourtCase{1, false},
                                         CourtCase{2, false}, CourtCase{3, true}),
                         [](const auto& info) { return "type" + std::to_string(info.param.type); });

// The drawn tape runs along the court table's net heights: lowest at the centre strap, rising
// in a straight line on each side to its highest, then level out to the posts.
TEST_F(ContentTest, DrawnTapeFollowsTheTablesNetHeights) {
    using T = TennisSpace;
    GameObject* court = engine::Templates::instantiate(Store::ground[0]);
    ASSERT_NE(court, nullptr);
    GameObject* tape = court->findChild("Net/Tape");
    ASSERT_NE(tape, nullptr);
    const glm::mat4 m = tape->transform().localToWorldMatrix();
    // Keys match only as exact floats, so vertices of one corner must land on the same x, or the
    // corner is counted twice in the size check below.
    std::map<float, float> top;  // the tape's highest point above the surface at each x
    for (const glm::vec3& p : tape->getComponent<engine::MeshFilter>()->sharedMesh()->positions()) {
        glm::vec3 w = glm::vec3(m * glm::vec4(p, 1));
        // Inserts -1 only for an x not met before and otherwise returns the stored height, so the
        // maximum builds up over all vertices at that x.
        float& high = top.try_emplace(w.x, -1.0f).first->second;
        high = std::max(high, w.y - content::court::kGroundY);
        EXPECT_NEAR(w.z, content::court::kNetZ, 0.02f);
    }
    // Searches with a small tolerance because a computed x need not equal the stored key exactly.
    // An x without a vertex gives -1, which matches no real net height.
    auto topAt = [&](float x) {
        auto it = std::find_if(top.begin(), top.end(),
                               [&](const auto& e) { return std::abs(e.first - x) < 1e-3f; });
        return it == top.end() ? -1.0f : it->second;
    };
    const float c = T::middleMiddle.x, L = T::lengthBetweenHighAndLow;
    EXPECT_NEAR(topAt(c), T::netHighLowest, 1e-4f);
    // The two slope ends and the two posts share the highest value, which makes the stretch
    // between a slope end and its post level. With the centre they are the five x values counted
    // below.
    for (float x : {c - L, c + L, content::court::kPostLeftX, content::court::kPostRightX})
        EXPECT_NEAR(topAt(x), T::netHighest, 1e-4f) << x;
    // Between these corners the tape is straight, so they are all its corners.
    EXPECT_EQ(top.size(), 5u);
    // The difference is signed: the left post must have the larger x.
    EXPECT_NEAR(content::court::kPostLeftX - content::court::kLeftDoublesX, 0.914f, 1e-4f);
}

// Every texture path of the catalog has a picture of its own, not the missing-texture checker.
TEST_F(ContentTest, EveryCatalogTexturePathIsGenerated) {
    std::vector<std::string_view> paths;
    // Generic because the lists may differ in type and length; it needs only begin and end.
    auto add = [&](const auto& list) { paths.insert(paths.end(), list.begin(), list.end()); };
    add(Store::racket);
    add(Store::cap);
    add(Store::armsAndLegs);
    add(Store::faces);
    add(Store::hair);
    add(Store::clothes);
    add(Store::girlArmsAndLegs);
    add(Store::girlClothes);
    add(Store::girlFace);
    add(Store::girl_hair);
    add(Store::court_texture1);
    add(Store::court_texture2);
    for (std::string_view path : paths) {
        auto image = engine::TextureLibrary::image(std::string(path));
        // Null ends the test, since the image is dereferenced below. The other two checks let the
        // loop go on and report further bad paths.
        ASSERT_NE(image, nullptr) << path;
        EXPECT_NE(image, engine::TextureLibrary::fallback()) << path;
        EXPECT_FALSE(image->empty()) << path;
    }
    // Portraits: the folder and the character's number from 1.
    for (std::string_view folder : {Store::manFaceDir, Store::girlFaceDir})
        for (int n : {1, 32})
            EXPECT_NE(engine::TextureLibrary::image(std::string(folder) + std::to_string(n)),
                      engine::TextureLibrary::fallback());
}

// Averages each channel over all pixels. The image needs at least one pixel, as an empty one would
// divide zero by zero.
glm::vec3 meanColour(const engine::Image& image) {
    glm::vec3 sum(0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            engine::Color32 c = image.at(x, y);
            sum += glm::vec3(c.r, c.g, c.b);
        }
    return sum / static_cast<float>(image.width * image.height);
}

// The five hard-court colours differ from each other, so each tour's court looks like its own.
TEST_F(ContentTest, HardCourtColoursDiffer) {
    for (const auto* list : {&Store::court_texture1, &Store::court_texture2}) {
        // Fresh for each list, so colours are compared within one surface's list and never across
        // the two.
        std::vector<glm::vec3> colours;
        for (std::string_view path : *list)
            colours.push_back(meanColour(*engine::TextureLibrary::image(std::string(path))));
        // Starting j at i + 1 visits each pair once and never a colour with itself. A difference
        // of (20, 20, 10) has length 30 and still fails, as the distance must be greater.
        for (std::size_t i = 0; i < colours.size(); ++i)
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_GT(glm::length(colours[i] - colours[j]), 30)
                    << (*list)[i] << " " << (*list)[j];
    }
}

}  // namespace
