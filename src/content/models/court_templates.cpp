#include <string>

#include "content/models/court_model.hpp"
#include "content/models/model_templates.hpp"
#include "content/textures/textures.hpp"
#include "data/store.hpp"
#include "platform/core/templates.hpp"

namespace content {
namespace {

// The first hard court has the first colour of the catalog, the second the last, until the court
// set-up paints the tour's.
CourtStyle hardCourt(int colour, glm::vec4 posts) {
    CourtStyle style;
    style.insideTexture = std::string(Store::court_texture1[colour]);
    style.runOffTexture = std::string(Store::court_texture2[colour]);
    style.hardCourtTags = true;
    style.postColour = posts;
    return style;
}

CourtStyle grassCourt() {
    CourtStyle style;
    // Each picture holds a light and a dark mowing stripe: 2.5 m bands across the court.
    style.insideTexture = std::string(kGrassTexture);
    style.insideTile = 5;
    style.runOffTexture = std::string(kGrassOutsideTexture);
    style.runOffTile = 5;
    style.postColour = {0.12f, 0.28f, 0.16f, 1};
    return style;
}

CourtStyle clayCourt() {
    CourtStyle style;
    style.insideTexture = std::string(kClayTexture);
    style.insideTile = 3;
    style.runOffTexture = std::string(kClayOutsideTexture);
    style.runOffTile = 3;
    style.postColour = {0.14f, 0.3f, 0.2f, 1};
    return style;
}

void addCourt(std::string_view path, CourtStyle style) {
    engine::Templates::add(std::string(path),
                           [style](engine::GameObject& root) { buildCourtModel(root, style); });
}

}  // namespace

void registerCourtTemplates() {
    addCourt(Store::ground[0], hardCourt(0, {0.16f, 0.3f, 0.2f, 1}));
    addCourt(Store::ground[1], grassCourt());
    addCourt(Store::ground[2], clayCourt());
    addCourt(Store::ground[3], hardCourt(Store::COURT_TEXTURE_NUMBER - 1, {0.12f, 0.2f, 0.4f, 1}));
}

}  // namespace content
