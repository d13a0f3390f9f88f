/*
 * Dresses both models by walking a table of parts next to an array of dress indices. Entry i of
 * the array belongs to row i of the table: the index either hides the part or picks its texture.
 * The clothes material is remembered on the way, since parts without a texture list copy it. The
 * player's indices come from stored data, the opponent's from the Store row of its number.
 */
#include <span>
#include <string>
#include <string_view>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "match/game_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using Textures = std::span<const std::string_view>;

// One dress part: the tag of its object on the model and the textures its index picks. A part
// without a list wears the texture of the clothes part, which is dressed before it.
struct DressPart {
    std::string_view tag;
    Textures textures;
};

// The clothes sit in row 1 of both tables; moving that row means changing this number.
constexpr int kClothesPart = 1;

// The row order is the order of the dress indices, so rows cannot be moved alone. Sleeves and
// necks have no list and must stay below the clothes.
const DressPart kManParts[GlobalDefine::MAN_LIMB] = {
    {"Man_ArmsAndLegs", Store::armsAndLegs},
    {"Man_Clothes", Store::clothes},
    {"Man_Sleeve", {}},
    {"Man_Necks", {}},
    {"Man_Face", Store::faces},
    {"Man_Cap1", Store::cap},
    {"Man_Cap2", Store::cap},
    {"Man_Hair1", Store::hair},
    {"Man_Hair2", Store::hair},
    {"Man_Hair3", Store::hair},
    {"Man_Racket", Store::racket},
};

const DressPart kGirlParts[GlobalDefine::GIRL_LIMB] = {
    {"Girl_ArmsAndLegs", Store::girlArmsAndLegs},
    {"Girl_Clothes", Store::girlClothes},
    {"Girl_Braid", Store::girl_hair},
    {"Girl_Cap1", Store::cap},
    {"Girl_Cap2", Store::cap},
    {"Girl_Face", Store::girlFace},
    {"Girl_Racket", Store::racket},
};

// The model's part with the tag, hidden or not.
engine::GameObject* findPart(engine::GameObject& object, std::string_view tag) {
    // Searches depth first, starting with the object itself, and returns the first match.
    if (object.compareTag(tag)) return &object;
    for (const auto& child : object.children())
        if (engine::GameObject* found = findPart(*child, tag)) return found;
    return nullptr;
}

std::shared_ptr<engine::Material> materialOf(engine::GameObject* part) {
    if (part == nullptr) return nullptr;
    auto* renderer = part->getComponent<engine::MeshRenderer>();
    return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

void dress(engine::GameObject* model, std::span<const DressPart> table, std::span<const int> parts,
           std::string_view tagPrefix) {
    if (model == nullptr) return;
    std::shared_ptr<engine::Material> clothes;
    for (std::size_t i = 0; i < table.size() && i < parts.size(); ++i) {
        // The opponent's parts carry the same tags behind a prefix: "AI_" and "Man_Cap1" give
        // "AI_Man_Cap1".
        const std::string tag = std::string(tagPrefix) + std::string(table[i].tag);
        engine::GameObject* part = findPart(*model, tag);
        if (part == nullptr) continue;
        // Taken before the hiding check, so parts that copy the clothes find a material even when
        // the clothes part itself is hidden.
        if (i == kClothesPart) clothes = materialOf(part);
        const int index = parts[i];
        if (index == GlobalDefine::NOT) {
            part->setActive(false);
            continue;
        }
        // Shows the part again in case it was hidden before.
        part->setActive(true);
        std::shared_ptr<engine::Material> material = materialOf(part);
        if (material == nullptr) continue;
        if (table[i].textures.empty()) {
            // The index of such a part decides only whether it is shown, not what it wears.
            if (clothes != nullptr) material->setMainTexture(clothes->mainTexture());
        } else if (index >= 0 && index < static_cast<int>(table[i].textures.size())) {
            material->setMainTexture(engine::Texture::load(std::string(table[i].textures[index])));
        }
    }
}

}  // namespace

void GameControl::DressPlayers() {
    const int opponent = GameData::readCurrentAINumber();
    if (isBoyPlaying) {
        dress(objectPlayer.get(), kManParts, GameData::readBoyPlayerCurrentDress(), "");
        dress(objectAIplayer.get(), kManParts, Store::AI_Body_limb[opponent], "AI_");
    } else {
        dress(objectPlayer.get(), kGirlParts, GameData::readGirlPlayerCurrentDress(), "");
        dress(objectAIplayer.get(), kGirlParts, Store::AI_girl_limb[opponent], "AI_");
    }
}
