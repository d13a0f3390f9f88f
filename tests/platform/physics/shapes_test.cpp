/*
 * Tests the collision geometry by itself, without bodies or a world. A table of sweeps moves a
 * sphere along a straight line against one shape and compares the time, point and normal of first
 * contact with values worked out by hand. A separate test checks the signed distance from a point
 * to a shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <string>

#include "platform/physics/shapes.hpp"

using namespace engine::collide;

namespace {

void expectNear(const Vec& actual, const Vec& expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Centre, axes and half extents: the faces lie at -1 and 1, so the box is 2 wide.
const Box kUnitBox{Vec(0), glm::dmat3(1), Vec(1)};

// When no hit is expected, the time, point and normal are not looked at and can stay empty.
struct SweepCase {
    const char* name;
    Shape shape;
    Vec origin;
    double radius;
    Vec velocity;
    double maxTime;
    bool hits;
    double time;
    Vec point;
    Vec normal;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class Sweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, FindsTheFirstContactOnTheSurface) {
    const SweepCase& c = GetParam();
    auto hit = sweepSphere(c.origin, c.radius, c.velocity, c.maxTime, c.shape);
    // Stops here on a mismatch, because reading an empty hit below would be undefined. An expected
    // miss is finished after this check.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) return;
    EXPECT_NEAR(hit->time, c.time, 1e-6);
    expectNear(hit->point, c.point, 1e-6, "point");
    expectNear(hit->normal, c.normal, 1e-6, "normal");
    // The sphere's centre at that time is one radius off the contact point; a sphere that
    // starts out touching may be off by the touching tolerance.
    double slack = c.time == 0 ? kTouchDistance : 1e-6;
    EXPECT_NEAR(glm::length(c.origin + c.velocity * hit->time - hit->point), c.radius, slack);
}

// A ball of radius 0.5 at y = 1.3 is 0.3 above the box's top, so it meets the edge when its centre
// is sqrt(0.25 - 0.09) = 0.4 before the face, at x = -1.4. From x = -5 at speed 10 that takes
// 0.36.
const double kEdgeX = -1 - std::sqrt(0.25 - 0.09);
// At the corner the ball is off by 0.3 in both y and z, so 0.09 is taken away twice. The centre is
// then about 0.265 before the face.
const double kCornerX = -1 - std::sqrt(0.25 - 0.18);
// Turns the box's local x axis onto the world's z axis, so a half extent of 2 along x reaches from
// z = -2 to 2.
const glm::dmat3 kQuarterTurnY =
    glm::mat3_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));

// A hit comes when the centre is one radius from the surface: "ground" falls from 5 to 0.5 at
// speed 10, so at 0.45, having drifted 3 * 0.45 = 1.35 sideways. "groundTooFar" needs the same
// 0.45 but has only 0.4. A ball already touching hits at time 0 if it moves inwards and not at all
// if it slides. The rectangle has no thickness, and its normal points to the side the ball comes
// from. A radius of 0 makes the sweep a ray.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Sweep,
    ::testing::Values(
        SweepCase{"ground",
                  HalfSpace{},
                  {0, 5, 0},
                  0.5,
                  {3, -10, 0},
                  1,
                  true,
                  0.45,
                  {1.35, 0, 0},
                  {0, 1, 0}},
        SweepCase{"groundMovingUp", HalfSpace{}, {0, 5, 0}, 0.5, {0, 10, 0}, 1, false, 0, {}, {}},
        SweepCase{"groundTooFar", HalfSpace{}, {0, 5, 0}, 0.5, {0, -10, 0}, 0.4, false, 0, {}, {}},
        SweepCase{"touchingMovingIn",
                  HalfSpace{},
                  {0, 0.5001, 0},
                  0.5,
                  {1, -1, 0},
                  1,
                  true,
                  0,
                  {0, 0, 0},
                  {0, 1, 0}},
        SweepCase{
            "touchingSliding", HalfSpace{}, {0, 0.5001, 0}, 0.5, {1, 0, 0}, 1, false, 0, {}, {}},
        SweepCase{"boxFace",
                  kUnitBox,
                  {-5, 0.2, 0},
                  0.5,
                  {10, 0, 0},
                  1,
                  true,
                  0.35,
                  {-1, 0.2, 0},
                  {-1, 0, 0}},
        SweepCase{"boxEdge",
                  kUnitBox,
                  {-5, 1.3, 0},
                  0.5,
                  {10, 0, 0},
                  1,
                  true,
                  (kEdgeX + 5) / 10,
                  {-1, 1, 0},
                  {-0.8, 0.6, 0}},
        SweepCase{"boxCorner",
                  kUnitBox,
                  {-5, 1.3, 1.3},
                  0.5,
                  {10, 0, 0},
                  1,
                  true,
                  (kCornerX + 5) / 10,
                  {-1, 1, 1},
                  glm::normalize(Vec(kCornerX + 1, 0.3, 0.3))},
        SweepCase{"boxPassesBy", kUnitBox, {-5, 1.6, 0}, 0.5, {10, 0, 0}, 1, false, 0, {}, {}},
        SweepCase{"turnedBox",
                  Box{Vec(0), kQuarterTurnY, Vec(2, 0.05, 0.05)},
                  {0, 0, -5},
                  0.1,
                  {0, 0, 10},
                  1,
                  true,
                  0.29,
                  {0, 0, -2},
                  {0, 0, -1}},
        SweepCase{"rectangleFromBelow",
                  Box{Vec(0), glm::dmat3(1), Vec(1, 0, 1)},
                  {0.5, -3, 0},
                  0.25,
                  {0, 5, 0},
                  1,
                  true,
                  0.55,
                  {0.5, 0, 0},
                  {0, -1, 0}},
        SweepCase{"rectangleMissed",
                  Box{Vec(0), glm::dmat3(1), Vec(1, 0, 1)},
                  {1.3, -3, 0},
                  0.25,
                  {0, 5, 0},
                  1,
                  false,
                  0,
                  {},
                  {}},
        SweepCase{"sphere",
                  Sphere{Vec(0), 1},
                  {-5, 0, 0},
                  0.5,
                  {10, 0, 0},
                  1,
                  true,
                  0.35,
                  {-1, 0, 0},
                  {-1, 0, 0}},
        SweepCase{"ray",
                  kUnitBox,
                  {0.5, 4, -0.5},
                  0,
                  {0, -2, 0},
                  10,
                  true,
                  1.5,
                  {0.5, 1, -0.5},
                  {0, 1, 0}},
        SweepCase{"still", kUnitBox, {-5, 0, 0}, 0.5, {0, 0, 0}, 10, false, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance is signed, negative inside the shape. The point (0.2, -0.9, 0) is 0.1 from the
// bottom face and farther from the others, so it gives -0.1 and a normal pointing down, out of the
// box.
TEST(Separation, MeasuresFromTheNearestSurfaceInsideAndOut) {
    Separation outside = separation({3, 0.5, 0}, kUnitBox);
    EXPECT_NEAR(outside.distance, 2, 1e-12);
    expectNear(outside.point, {1, 0.5, 0}, 1e-12, "outside point");
    expectNear(outside.normal, {1, 0, 0}, 1e-12, "outside normal");

    Separation inside = separation({0.2, -0.9, 0}, kUnitBox);
    EXPECT_NEAR(inside.distance, -0.1, 1e-12);
    expectNear(inside.point, {0.2, -1, 0}, 1e-12, "inside point");
    expectNear(inside.normal, {0, -1, 0}, 1e-12, "inside normal");

    // A half space is solid all the way down, so 2 below its surface is -2, not a distance to some
    // far side.
    Separation below = separation({0, -2, 0}, HalfSpace{});
    EXPECT_NEAR(below.distance, -2, 1e-12);

    // The centre of a sphere has no direction out; the answer must still be a unit normal.
    Separation centre = separation(Vec(0), Sphere{Vec(0), 1});
    EXPECT_NEAR(glm::length(centre.normal), 1, 1e-12);
    EXPECT_NEAR(centre.distance, -1, 1e-12);
}

}  // namespace
