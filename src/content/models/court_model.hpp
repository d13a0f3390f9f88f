#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kHardCourt1Tag = "HardCourt1";
inline constexpr const char* kHardCourt2Tag = "HardCourt2";

// How one court template looks: the surface inside the lines and its run-off, each with a
// texture repeated every so many metres, and whether they are the hard court's coloured
// surfaces that the court set-up finds by tag.
struct CourtStyle {
    std::string insideTexture;
    float insideTile = 4;
    std::string runOffTexture;
    float runOffTile = 4;
    bool hardCourtTags = false;
    glm::vec4 postColour{0.16f, 0.3f, 0.2f, 1};
};

// The court in the world frame under `root`: surfaces, lines, net, posts and the boards round
// the run-off. Every part has its own material.
void buildCourtModel(engine::GameObject& root, const CourtStyle& style);

}  // namespace content
