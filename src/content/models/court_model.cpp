/*
 * Builds a court under one root in four steps that don't depend on each other: surfaces, lines,
 * net with posts, and surround. Each step adds a group node whose height already includes
 * kGroundY, so heights inside a group count from the ground and not from y = 0. Places across the
 * court are world coordinates used as local positions, so the root has to stand at the world's
 * origin, unturned and unscaled. The style sets the surface textures, the tags and the post
 * colour; the rest is the same for each court.
 */
#include "content/models/court_model.hpp"

#include <vector>

#include "content/models/court_dimensions.hpp"
#include "content/models/mesh_tools.hpp"
#include "content/textures/textures.hpp"
#include "match/mesh_combine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {

using namespace court;
using engine::GameObject;
using engine::Mesh;

namespace {

constexpr glm::vec4 kWhite{0.96f, 0.96f, 0.94f, 1};
constexpr float kNetTile = 0.72f;  // 4.5 cm meshes from the net picture's 16 cells
constexpr float kTapeDepth = 0.05f;
constexpr float kTapeHalfThickness = 0.012f;
constexpr float kBoardHeight = 0.9f;
constexpr float kBoardThickness = 0.12f;
constexpr float kBoardTile = kBoardHeight * 8;  // the board picture is eight times wider than high

// The run-off's hole is kPlayingArea itself, so the two surfaces meet at the lines' outer edge and
// do not overlap at the same height. Each has its own material, so one can be repainted without
// the other.
void buildSurfaces(GameObject& root, const CourtStyle& style) {
    GameObject& surfaces = addNode(root, "Surfaces", {0, kGroundY, 0});
    GameObject& inside = addPart(surfaces, "Court", groundRect(kPlayingArea, style.insideTile),
                                 material(glm::vec4(1), style.insideTexture));
    GameObject& runOff =
        addPart(surfaces, "RunOff", groundFrame(kCourtArea, kPlayingArea, style.runOffTile),
                material(glm::vec4(1), style.runOffTexture));
    if (style.hardCourtTags) {
        inside.setTag(kHardCourt1Tag);
        runOff.setTag(kHardCourt2Tag);
    }
}

// Each line is a unit square stretched over its rectangle; the combiner merges them into one
// mesh when the court starts.
void buildLines(GameObject& root) {
    GameObject& lines = addNode(root, "Lines", {0, kGroundY + kLineLift, 0});
    auto paint = material(kWhite);
    lines.addComponent<engine::MeshRenderer>(paint);
    lines.addComponent<MeshCombine>();
    // One square serves all the lines and the part's scale gives the size: a rectangle 0.05 m wide
    // and 0.1 m deep becomes the scale {0.05, 1, 0.1}.
    auto square = Mesh::plane(1, 1);
    for (const CourtLine& line : courtLines())
        addPart(lines, line.name, square, paint, line.rect.centre(), {},
                {line.rect.width(), 1, line.rect.depth()});
}

// A vertical band across the net from `bottom` to `top` (heights above the surface at each x),
// one face on each side of the net's plane.
std::shared_ptr<Mesh> netBand(const std::vector<float>& xs, float (*bottom)(float),
                              float (*top)(float), float halfThickness, float tile) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    // The two faces share no vertices, because their normals differ. A half thickness of 0 puts
    // both in one plane, as for the net's mesh.
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * halfThickness;
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (float x : xs) {
            for (float y : {bottom(x), top(x)}) {
                positions.push_back({x, y, z});
                normals.push_back({0, 0, side});
                uvs.push_back(glm::vec2(x, y) / tile);
            }
        }
        // Each x adds a bottom and then a top vertex, so a and b are the left edge and d and c the
        // right one. The winding flips with the side to stay counter-clockwise round its normal,
        // which needs xs in ascending order. Five positions give four quads a side. Writing i + 1
        // < size keeps an empty list from wrapping below zero.
        for (std::uint32_t i = 0; i + 1 < xs.size(); ++i) {
            std::uint32_t a = first + 2 * i, b = a + 1, c = a + 3, d = a + 2;
            if (side > 0)
                indices.insert(indices.end(), {a, d, c, a, c, b});
            else
                indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(positions), std::move(normals), std::move(uvs));
    mesh->setIndices(std::move(indices));
    return mesh;
}

// The unused argument makes it fit netBand's function pointers.
float groundLevel(float) {
    return 0;
}
// Both the net's upper edge and the tape's lower edge come from here, so the two bands meet
// without a gap.
float belowTape(float x) {
    return netHeightAt(x) - kTapeDepth;
}
float tapeTop(float x) {
    return netHeightAt(x);
}

void buildNet(GameObject& root, const CourtStyle& style) {
    GameObject& net = addNode(root, "Net", {0, kGroundY, court::kNetZ});
    // Ascending x, with the right post first because right has the smaller x. The net's height
    // bends only at the centre and at kNetRiseLength to each side, so these five positions follow
    // it exactly.
    const std::vector<float> xs = {kPostRightX, court::kCentreX - kNetRiseLength, court::kCentreX,
                                   court::kCentreX + kNetRiseLength, kPostLeftX};
    addPart(net, "Mesh", netBand(xs, groundLevel, belowTape, 0, kNetTile),
            unlitMaterial({1, 1, 1, 1}, std::string(kNetTexture), true));
    addPart(net, "Tape", netBand(xs, belowTape, tapeTop, kTapeHalfThickness, 1), material(kWhite));
    addPart(net, "CentreStrap", tiledBox({kLineWidth, kNetCentreHeight, 2 * kTapeHalfThickness}, 1),
            material(kWhite), {court::kCentreX, kNetCentreHeight / 2, 0});
    // The posts end 3 cm above the tape's highest level.
    const float postHeight = kNetPostHeight + 0.03f;
    for (auto [name, x] :
         {std::pair{"Post_Left", kPostLeftX}, std::pair{"Post_Right", kPostRightX}})
        addPart(net, name, Mesh::cylinder(kPostRadius, postHeight, 16), material(style.postColour),
                {x, postHeight / 2, 0});
}

// Advertising boards round the run-off and the umpire's chair beside the net.
void buildSurround(GameObject& root) {
    GameObject& surround = addNode(root, "Surround", {0, kGroundY, 0});
    // The picture repeats every 7.2 m, so a 14.4 m board gets the rect {2, 0, -2, 1}: u runs from
    // 2 down to 0 and shows it twice.
    auto board = [&](const char* name, float length, glm::vec3 at, float yaw) {
        // Mirrored along u so the lettering reads left to right from the court.
        auto mesh = remapUv(*Mesh::box({length, kBoardHeight, kBoardThickness}),
                            {length / kBoardTile, 0, -length / kBoardTile, 1});
        addPart(surround, name, mesh, material(glm::vec4(1), std::string(kBoardTexture)),
                at + glm::vec3(0, kBoardHeight / 2, 0), {0, yaw, 0});
    };
    const GroundRect& a = kCourtArea;
    const float inset = 0.4f;
    board("Board_Far", a.width() - 2, {(a.x0 + a.x1) / 2, 0, a.z0 + inset}, 180);
    board("Board_Near", a.width() - 2, {(a.x0 + a.x1) / 2, 0, a.z1 - inset}, 0);
    // The side boards are turned a quarter, so their length runs along z; taking off 6 m leaves 3
    // m free at each end.
    board("Board_Left", a.depth() - 6, {a.x1 - inset, 0, (a.z0 + a.z1) / 2}, 90);
    board("Board_Right", a.depth() - 6, {a.x0 + inset, 0, (a.z0 + a.z1) / 2}, -90);

    GameObject& chair = addNode(surround, "UmpireChair", {kPostLeftX + 1.1f, 0, court::kNetZ});
    const glm::vec4 frame{0.2f, 0.32f, 0.24f, 1};
    // The pieces stack without gaps: legs from 0 to 1.6 m, seat to 1.7 m, back to 2.4 m. The back
    // is on the +x side, away from the court, so the seat faces the net.
    addPart(chair, "Legs", tiledBox({0.6f, 1.6f, 0.6f}, 1), material(frame), {0, 0.8f, 0});
    addPart(chair, "Seat", tiledBox({0.8f, 0.1f, 0.8f}, 1), material(frame), {0, 1.65f, 0});
    addPart(chair, "Back", tiledBox({0.1f, 0.7f, 0.8f}, 1), material(frame), {0.35f, 2.05f, 0});
}

}  // namespace

void buildCourtModel(GameObject& root, const CourtStyle& style) {
    buildSurfaces(root, style);
    buildLines(root);
    buildNet(root, style);
    buildSurround(root);
}

}  // namespace content
