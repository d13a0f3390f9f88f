#pragma once

#include <string>
#include <vector>

#include "content/models/mesh_tools.hpp"
#include "match/tennis_space.hpp"

// The court in the match's world frame: the lines on the court table's coordinates, the net, the
// posts and the areas round the court.
namespace content::court {

// The court table's lines.
inline constexpr float kLeftDoublesX = TennisSpace::leftTop.x;
inline constexpr float kLeftSinglesX = TennisSpace::secondLeftTop.x;
inline constexpr float kCentreX = TennisSpace::middleTop.x;
inline constexpr float kRightSinglesX = TennisSpace::secondRightTop.x;
inline constexpr float kRightDoublesX = TennisSpace::rightTop.x;
inline constexpr float kOpponentBaselineZ = TennisSpace::leftTop.z;
inline constexpr float kOpponentServiceLineZ = TennisSpace::leftSecondTop.z;
inline constexpr float kNetZ = TennisSpace::middleMiddle.z;
inline constexpr float kPlayerServiceLineZ = TennisSpace::leftSecondBottom.z;
inline constexpr float kPlayerBaselineZ = TennisSpace::leftBottom.z;

inline constexpr float kBallRadius = 0.0335f;
// The ground surface sits one ball radius below y = 0, so the ball's centre is at 0 on a bounce.
inline constexpr float kGroundY = -kBallRadius;
inline constexpr float kLineWidth = 0.05f;
// The lines lie on the surface, a few millimetres up so the depth test keeps them in front.
inline constexpr float kLineLift = 0.004f;
inline constexpr float kCentreMarkLength = 0.1f;

// The table's net heights above the surface: a ball whose centre is at one just touches the tape.
inline constexpr float kNetCentreHeight = TennisSpace::netHighLowest;
inline constexpr float kNetPostHeight = TennisSpace::netHighest;
// The tape rises from the centre strap over this distance on each side, then runs level.
inline constexpr float kNetRiseLength = TennisSpace::lengthBetweenHighAndLow;
// The posts stand this far outside the doubles side lines.
inline constexpr float kPostOffset = 0.914f;
inline constexpr float kPostLeftX = kLeftDoublesX + kPostOffset;
inline constexpr float kPostRightX = kRightDoublesX - kPostOffset;
inline constexpr float kPostRadius = 0.04f;

// The doubles court, out to the outer edges of its lines.
inline constexpr GroundRect kPlayingArea{
    kRightDoublesX - kLineWidth / 2, kLeftDoublesX + kLineWidth / 2,
    kOpponentBaselineZ - kLineWidth / 2, kPlayerBaselineZ + kLineWidth / 2};
// The run-off round it, as on a tour court: 6.4 m behind the baselines, 3.66 m beside.
inline constexpr GroundRect kCourtArea{kRightDoublesX - 3.66f, kLeftDoublesX + 3.66f,
                                       kOpponentBaselineZ - 6.4f, kPlayerBaselineZ + 6.4f};
// The stadium's floor round the court, out to the stands.
inline constexpr GroundRect kStadiumArea{kCourtArea.x0 - 6, kCourtArea.x1 + 6, kCourtArea.z0 - 6,
                                         kCourtArea.z1 + 26};

// The net's top above the surface at a lateral position: lowest at the centre strap, rising in
// a straight line over kNetRiseLength on each side, level from there out to the posts.
float netHeightAt(float x);

struct CourtLine {
    std::string name;
    GroundRect rect;
};
// Baselines, singles and doubles side lines, service lines, the centre service line and the
// centre marks, each 5 cm wide and centred on its coordinate of the court table.
std::vector<CourtLine> courtLines();

}  // namespace content::court
