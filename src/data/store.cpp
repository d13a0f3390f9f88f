/*
 * Adds up the bonuses of the worn gear into a speed and a force total and publishes both in static
 * fields of AIPlayerDifficulty. Clothes go through clothesItem first, because a dress holds their
 * texture index while ownership and bonuses are kept by store item.
 */
#include "data/store.hpp"

#include <array>
#include <cstddef>

#include "data/game_data.hpp"
#include "players/ai_player_difficulty.hpp"

namespace {

// An item's bonus counts only when the item is worn (a valid index) and owned (state 1 or 2):
// the character's own outfit (state 0) is worn free and adds nothing.
template <std::size_t N, std::size_t M>
float ownedBonus(int item, const std::array<int, N>& states, const std::array<float, M>& bonus) {
    // One item number indexes both tables, so a table that grows alone stops the build here.
    static_assert(N == M);
    if (item < 0 || item >= static_cast<int>(N)) return 0;
    const int state = states[item];
    return state == 1 || state == 2 ? bonus[item] : 0;
}

template <std::size_t N>
int clothesItem(int texture, const std::array<int, N>& textureToItem) {
    // The -1 flows on into ownedBonus, which answers 0, so missing clothes need no check in the
    // caller.
    if (texture < 0 || texture >= static_cast<int>(N)) return -1;
    return textureToItem[texture];
}

}  // namespace

void Store::SetPlayerDifficulty() {
    float speed = 0;
    float force = 0;
    if (GameData::readIsBoyPlaying()) {
        const auto& dress = GameData::readBoyPlayerCurrentDress();
        // For example, clothes texture 5 is item 3, which adds 0.225 when owned.
        speed += ownedBonus(clothesItem(dress[1], AI_Man_clothes_to_Picture),
                            GameData::readManClothesEquip(), manAddSpeed);
        force += ownedBonus(dress[5], GameData::readManCapEquip(), capAddForce);
        speed += ownedBonus(dress[6], GameData::readManScarfEquip(), scarfAddSpeed);
        force += ownedBonus(dress[10], GameData::readManRacketEquip(), racketAddForce);
    } else {
        // The woman's dress has 7 parts against the man's 11, so the same gear sits at other
        // positions.
        const auto& dress = GameData::readGirlPlayerCurrentDress();
        speed += ownedBonus(clothesItem(dress[1], AI_Girl_clothes_to_picture),
                            GameData::readGirlClothesEquip(), girlAddSpeed);
        force += ownedBonus(dress[3], GameData::readGirlCapEquip(), capAddForce);
        speed += ownedBonus(dress[4], GameData::readGirlScarfEquip(), scarfAddSpeed);
        force += ownedBonus(dress[6], GameData::readGirlRacketEquip(), racketAddForce);
    }
    // The totals replace the old ones, so repeated calls do not pile up; changed gear counts only
    // after another call.
    AIPlayerDifficulty::playerAddSpeed = speed;
    AIPlayerDifficulty::playerAddForce = force;
}
