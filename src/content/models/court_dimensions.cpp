/*
 * Works out the net's height across the court and the ground rectangles of its painted lines from
 * shared dimensions. The rectangles are cut so that lines meet edge to edge without overlapping.
 */
#include "content/models/court_dimensions.hpp"

#include <algorithm>
#include <cmath>

namespace content::court {

namespace {

constexpr float kHalf = kLineWidth / 2;

// A line along z at x, from z0 to z1, and one along x at z.
GroundRect alongZ(float x, float z0, float z1) {
    return {x - kHalf, x + kHalf, z0, z1};
}
GroundRect alongX(float z, float x0, float x1) {
    return {x0, x1, z - kHalf, z + kHalf};
}

}  // namespace

// The net rises in a straight line from the centre to the posts, alike on both sides. Halfway
// along the rise length it has gained half the difference; beyond that length the clamp holds it
// at post height.
float netHeightAt(float x) {
    const float rise = std::min(std::fabs(x - kCentreX) / kNetRiseLength, 1.0f);
    return kNetCentreHeight + (kNetPostHeight - kNetCentreHeight) * rise;
}

std::vector<CourtLine> courtLines() {
    // Far has the smaller z and right the smaller x, which gives each rectangle its lower bound
    // first.
    const float farZ = kOpponentBaselineZ, nearZ = kPlayerBaselineZ;
    const float doublesL = kLeftDoublesX, doublesR = kRightDoublesX;
    // Baselines run to the outer edges of the doubles sidelines and so own the corners; sidelines
    // stop at the baselines' inner edges.
    return {
        {"Baseline_Far", alongX(farZ, doublesR - kHalf, doublesL + kHalf)},
        {"Baseline_Near", alongX(nearZ, doublesR - kHalf, doublesL + kHalf)},
        {"DoublesSideline_Left", alongZ(doublesL, farZ + kHalf, nearZ - kHalf)},
        {"DoublesSideline_Right", alongZ(doublesR, farZ + kHalf, nearZ - kHalf)},
        {"SinglesSideline_Left", alongZ(kLeftSinglesX, farZ + kHalf, nearZ - kHalf)},
        {"SinglesSideline_Right", alongZ(kRightSinglesX, farZ + kHalf, nearZ - kHalf)},
        {"ServiceLine_Far",
         alongX(kOpponentServiceLineZ, kRightSinglesX + kHalf, kLeftSinglesX - kHalf)},
        {"ServiceLine_Near",
         alongX(kPlayerServiceLineZ, kRightSinglesX + kHalf, kLeftSinglesX - kHalf)},
        {"CentreServiceLine",
         alongZ(kCentreX, kOpponentServiceLineZ + kHalf, kPlayerServiceLineZ - kHalf)},
        {"CentreMark_Far", alongZ(kCentreX, farZ + kHalf, farZ + kHalf + kCentreMarkLength)},
        {"CentreMark_Near", alongZ(kCentreX, nearZ - kHalf - kCentreMarkLength, nearZ - kHalf)},
    };
}

}  // namespace content::court
