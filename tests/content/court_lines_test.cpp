#include <gtest/gtest.h>

#include "content/models/court_dimensions.hpp"
#include "content_fixture.hpp"
#include "data/store.hpp"
#include "match/tennis_space.hpp"
#include "match/tennis_state.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using engine::GameObject;
using T = TennisSpace;

constexpr float kWidth = 0.05f;

// A line as drawn: the rectangle of its stretched square in world x and z.
content::GroundRect drawn(GameObject& line) {
    const glm::vec3 c = line.transform().position();
    const glm::vec3 s = line.transform().lossyScale();
    return {c.x - s.x / 2, c.x + s.x / 2, c.z - s.z / 2, c.z + s.z / 2};
}

struct LineCase {
    const char* name;
    bool alongZ;     // runs from end to end; otherwise across the court
    float at;        // the court table's coordinate the line is centred on
    float from, to;  // the extent along the line, between the centres of the lines it meets
};

class CourtLinesTest : public ContentTest, public testing::WithParamInterface<int> {
protected:
    GameObject* lines() {
        GameObject* court = engine::Templates::instantiate(Store::ground[GetParam()]);
        return court != nullptr ? court->findChild("Lines") : nullptr;
    }
};

TEST_P(CourtLinesTest, LinesLieOnTheCourtTablesCoordinates) {
    const LineCase cases[] = {
        {"Baseline_Far", false, T::leftTop.z, T::rightTop.x, T::leftTop.x},
        {"Baseline_Near", false, T::leftBottom.z, T::rightBottom.x, T::leftBottom.x},
        {"DoublesSideline_Left", true, T::leftTop.x, T::leftTop.z, T::leftBottom.z},
        {"DoublesSideline_Right", true, T::rightTop.x, T::rightTop.z, T::rightBottom.z},
        {"SinglesSideline_Left", true, T::secondLeftTop.x, T::secondLeftTop.z,
         T::secondLeftBottom.z},
        {"SinglesSideline_Right", true, T::secondRightTop.x, T::secondRightTop.z,
         T::secondRightBottom.z},
        {"ServiceLine_Far", false, T::middleSecondTop.z, T::rightSecondTop.x, T::leftSecondTop.x},
        {"ServiceLine_Near", false, T::middleSecondBottom.z, T::rightSecondBottom.x,
         T::leftSecondBottom.x},
        {"CentreServiceLine", true, T::middleMiddle.x, T::middleSecondTop.z,
         T::middleSecondBottom.z},
    };
    GameObject* group = lines();
    ASSERT_NE(group, nullptr);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* line = group->findChild(c.name);
        ASSERT_NE(line, nullptr);
        const content::GroundRect r = drawn(*line);
        const float across0 = c.alongZ ? r.x0 : r.z0, across1 = c.alongZ ? r.x1 : r.z1;
        const float along0 = c.alongZ ? r.z0 : r.x0, along1 = c.alongZ ? r.z1 : r.x1;
        EXPECT_NEAR((across0 + across1) / 2, c.at, 1e-4f);
        EXPECT_NEAR(across1 - across0, kWidth, 1e-5f);
        // Each line reaches the middle of the lines it meets, give or take their half width.
        EXPECT_NEAR(along0, c.from, kWidth / 2 + 1e-4f);
        EXPECT_NEAR(along1, c.to, kWidth / 2 + 1e-4f);
        EXPECT_NEAR(line->transform().position().y,
                    content::court::kGroundY + content::court::kLineLift, 1e-6f);
    }
    // The centre marks sit on the centre line just inside each baseline.
    for (auto [name, baseline] : {std::pair{"CentreMark_Far", T::middleTop.z},
                                  std::pair{"CentreMark_Near", T::middleBottom.z}}) {
        GameObject* mark = group->findChild(name);
        ASSERT_NE(mark, nullptr) << name;
        const content::GroundRect r = drawn(*mark);
        EXPECT_NEAR((r.x0 + r.x1) / 2, T::middleTop.x, 1e-4f) << name;
        const float nearEdge = std::min(std::abs(r.z0 - baseline), std::abs(r.z1 - baseline));
        EXPECT_NEAR(nearEdge, kWidth / 2, 1e-4f) << name;
        EXPECT_GT(std::max(std::abs(r.z0 - baseline), std::abs(r.z1 - baseline)), 0.1f) << name;
    }
}

// A ball that lands on the outer edge of a drawn singles line of the opponent's half is in for
// the judges: the paint lies within the court they judge.
TEST_P(CourtLinesTest, BallsLandingOnTheOuterEdgeOfALineAreIn) {
    GameObject* group = lines();
    ASSERT_NE(group, nullptr);
    TennisState::currentState = TennisState::state::TENNIS_STATE_IS_RUNNING_TO_AI;
    const content::GroundRect baseline = drawn(*group->findChild("Baseline_Far"));
    const content::GroundRect left = drawn(*group->findChild("SinglesSideline_Left"));
    const content::GroundRect right = drawn(*group->findChild("SinglesSideline_Right"));
    const float midX = T::middleTop.x, midZ = 5;
    EXPECT_FALSE(T::ifPlayerOrAIPlayerHitOut({midX, 0, baseline.z0}));
    EXPECT_FALSE(T::ifPlayerOrAIPlayerHitOut({left.x1, 0, midZ}));
    EXPECT_FALSE(T::ifPlayerOrAIPlayerHitOut({right.x0, 0, midZ}));
    // The doubles alley beside them is out.
    EXPECT_TRUE(T::ifPlayerOrAIPlayerHitOut({left.x1 + 0.5f, 0, midZ}));
    EXPECT_TRUE(T::ifPlayerOrAIPlayerHitOut({right.x0 - 0.5f, 0, midZ}));
}

// The combiner merges the lines into one mesh once the court runs, and hides the pieces.
TEST_P(CourtLinesTest, LinesAreMergedIntoOneMeshWhenTheCourtStarts) {
    GameObject* group = lines();
    ASSERT_NE(group, nullptr);
    const std::size_t pieces = group->childCount();
    frames(2);
    auto* filter = group->getComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->sharedMesh(), nullptr);
    EXPECT_EQ(filter->sharedMesh()->subMeshes().size(), pieces);
    for (const auto& child : group->children())
        EXPECT_FALSE(child->activeSelf());
    const glm::vec3 lo = filter->sharedMesh()->boundsMin() + group->transform().position();
    const glm::vec3 hi = filter->sharedMesh()->boundsMax() + group->transform().position();
    EXPECT_NEAR(lo.x, T::rightTop.x - kWidth / 2, 1e-4f);
    EXPECT_NEAR(hi.x, T::leftTop.x + kWidth / 2, 1e-4f);
    EXPECT_NEAR(lo.z, T::leftTop.z - kWidth / 2, 1e-4f);
    EXPECT_NEAR(hi.z, T::leftBottom.z + kWidth / 2, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EveryCourt, CourtLinesTest, testing::Values(0, 1, 2, 3));

}  // namespace
