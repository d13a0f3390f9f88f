/*
 * Looks up the court type and colour of the stored tour in the GameRule tables and, for the two
 * hard types, swaps the main texture of the inner court and the surround.
 */
#include "match/courts_apearance.hpp"

#include "data/game_data.hpp"
#include "match/game_rule.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

constexpr int kHardCourt = 0;
constexpr int kSecondHardCourt = 3;

void paint(engine::GameObject* object, const std::vector<engine::Texture>& textures, int colour) {
    // An unset object or a colour outside the list keeps the built look; three textures allow
    // colours 0 to 2.
    if (object == nullptr || colour < 0 || colour >= static_cast<int>(textures.size())) return;
    if (auto* renderer = object->getComponent<engine::MeshRenderer>())
        renderer->material()->setMainTexture(textures[colour]);
}

}  // namespace

void CourtsApearance::start() {
    const int tour = GameData::readWorldTourMode();
    const int courtType = GameRule::WorldTourGroud[tour];
    if (courtType != kHardCourt && courtType != kSecondHardCourt) return;
    const int colour = GameRule::WorldTourGroundColor[tour];
    paint(Court1.get(), insdiehard, colour);
    paint(OutCourt.get(), outsidehard, colour);
}
