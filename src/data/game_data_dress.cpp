/*
 * Keeps what the player wears and the state of each store item in two places at once, a mirror
 * array and the preference store. Dress reads and saves check each part against a range table and
 * fall back to a default or to the stored part. Picking a character writes its catalog row as the
 * dress, takes the old outfit marks off the gear of both sexes, then marks the new outfit's items,
 * in that order. The gear methods for each category are thin wrappers that pair a store key with
 * its mirror and pass both to one shared reader, state change or reset. No method here calls Save.
 */
#include <array>
#include <cstddef>

#include "data/game_data.hpp"
#include "data/saved_values.hpp"
#include "data/store.hpp"

namespace {

// These strings name values already on players' disks. Changing one, even its odd space, leaves
// the old values unread, and the defaults come back.
constexpr std::string_view kManDressKey = "player address_";
constexpr std::string_view kGirlDressKey = "girl dress_";

// One base key per gear category; the item's index is added through saved::key, so reordering a
// category's items would hand stored states to other items.
constexpr std::string_view kManRacketKey = "MAN_STORE_RACKET";
constexpr std::string_view kManClothesKey = "MAN_STORE_CLOTHES";
constexpr std::string_view kManCapKey = "MAN_STORE_CAP";
constexpr std::string_view kManScarfKey = "MAN_STORE_SCARF";
constexpr std::string_view kGirlRacketKey = "GIRL_STORE_RACKET";
constexpr std::string_view kGirlClothesKey = "GIRL_STORE_CLOTHES";
constexpr std::string_view kGirlCapKey = "GIRL_STORE_CAP";
constexpr std::string_view kGirlScarfKey = "GIRL_STORE_SCARF";

// What each dress part may hold: an index below its catalog list's length, or -1 (absent) where
// a part may be missing. The skin is never absent.
struct PartRange {
    // Valid indices run from 0 to count - 1, so a count of 1 allows 0 alone, plus -1 where the
    // part may be absent.
    int count;
    bool mayBeAbsent;
};

// Entries are matched to the dress array by position, so their order must follow ManDress. An
// entry left out would still compile, as count 0 and not absent, and that part would then refuse
// every value.
constexpr std::array<PartRange, GlobalDefine::MAN_LIMB> kManParts = {{
    {Store::ARMS_AND_LEGS_NUMBER, false},  // skin
    {Store::CLOTHES_NUMBER, true},         // clothes
    {1, true},                             // sleeve piece
    {1, true},                             // collar piece
    {Store::FACES_NUMBER, true},           // face
    {Store::CAP_NUMBER, true},             // cap
    {Store::CAP_NUMBER, true},             // scarf
    {Store::HAIR_NUMBER, true},            // hair 1
    {Store::HAIR_NUMBER, true},            // hair 2
    {Store::HAIR_NUMBER, true},            // hair 3
    {Store::RACKET_NUMBER, true},          // racket
}};

// The order differs from the man's table: here hair is 2, cap 3, scarf 4, face 5 and racket 6.
constexpr std::array<PartRange, GlobalDefine::GIRL_LIMB> kGirlParts = {{
    {Store::GIRL_ARMS_AND_LEGS, false},  // skin
    {Store::GIRL_CLOTHES_NUMBER, true},  // clothes
    {Store::GIRL_HAIR_NUMBER, true},     // hair
    {Store::CAP_NUMBER, true},           // cap
    {Store::CAP_NUMBER, true},           // scarf
    {Store::GILR_FACES_NUMBER, true},    // face
    {Store::RACKET_NUMBER, true},        // racket
}};

// The -1 case is tested on its own because it lies below the index range. A sleeve piece passes
// with -1 or 0; a skin of -1 fails.
bool validPart(const PartRange& range, int value) {
    return (range.mayBeAbsent && value == -1) || saved::inRange(value, 0, range.count - 1);
}

// Fills the mirror part by part. A bad stored value is replaced in the mirror only and stays in
// the store until a save writes that part. For the man, a stored skin of -1 reads as the default
// 1, while stored clothes of -1 are valid and stay -1 instead of becoming 7.
template <std::size_t N>
void readDress(std::string_view base, std::array<int, N>& dress,
               const std::array<PartRange, N>& ranges, const std::array<int, N>& defaults) {
    for (std::size_t i = 0; i < N; ++i) {
        const int value = saved::readInt(saved::key(base, static_cast<int>(i)), defaults[i]);
        dress[i] = validPart(ranges[i], value) ? value : defaults[i];
    }
}

// A part outside its list is not stored; the mirror keeps the stored part instead, so that a
// caller that changed the mirror in place never leaves a bad index in it.
template <std::size_t N>
void saveDress(std::string_view base, std::array<int, N>& dress, const std::array<int, N>& parts,
               const std::array<PartRange, N>& ranges, const std::array<int, N>& defaults) {
    // Each part is judged alone, so one bad index does not stop the others from being saved.
    for (std::size_t i = 0; i < N; ++i) {
        const std::string key = saved::key(base, static_cast<int>(i));
        if (validPart(ranges[i], parts[i])) {
            dress[i] = parts[i];
            saved::writeInt(key, dress[i]);
        } else {
            // The stored value is checked as well, since it may itself be out of range; the
            // default is the last resort.
            const int stored = saved::readInt(key, defaults[i]);
            dress[i] = validPart(ranges[i], stored) ? stored : defaults[i];
        }
    }
}

// Turns a clothes texture index into its store item. An absent part (-1) or an index past the
// table gives -1, which changeEquip then refuses.
template <std::size_t N>
int itemOf(int texture, const std::array<int, N>& textureToItem) {
    return saved::inRange(texture, 0, static_cast<int>(N) - 1) ? textureToItem[texture] : -1;
}

}  // namespace

// The returned reference is the mirror itself: changes made through it reach the store only by a
// save, and the next read overwrites them.
GameData::ManDress& GameData::readBoyPlayerCurrentDress() {
    readDress(kManDressKey, PlayerCurrentAddress, kManParts, PLAYER_DEFAULT_DRESS);
    return PlayerCurrentAddress;
}

GameData::GirlDress& GameData::readGirlPlayerCurrentDress() {
    readDress(kGirlDressKey, playerGirlCurrentDress, kGirlParts, PLAYER_GIRL_DRESS_DEFAULT_VALUE);
    return playerGirlCurrentDress;
}

void GameData::saveBoyPlayerCurrentDress(const ManDress& currentDress) {
    const ManDress parts = currentDress;  // the caller may pass the mirror itself
    saveDress(kManDressKey, PlayerCurrentAddress, parts, kManParts, PLAYER_DEFAULT_DRESS);
}

void GameData::saveGirlPlayerCurrentDress(const GirlDress& currentDress) {
    const GirlDress parts = currentDress;
    saveDress(kGirlDressKey, playerGirlCurrentDress, parts, kGirlParts,
              PLAYER_GIRL_DRESS_DEFAULT_VALUE);
}

// Chosen over the array version by its int argument. An unknown character returns before anything
// is touched, so dress and marks stay in step.
void GameData::saveBoyPlayerCurrentDress(int chooseWhichPlayer) {
    if (!saved::inRange(chooseWhichPlayer, 0, AI_COUNT - 1)) return;
    const auto& row = Store::AI_Body_limb[chooseWhichPlayer];
    for (int i = 0; i < GlobalDefine::MAN_LIMB; ++i) {
        PlayerCurrentAddress[i] = row[i];
        saved::writeInt(saved::key(kManDressKey, i), row[i]);
    }
    // Must come before the new marks: run afterwards, it would take them off again. Bought items
    // survive it, as 2 drops to 1.
    ResetAllEquipmentForResetData();
    // An absent part (-1) marks nothing: the change refuses an index outside its category.
    saveManClothesEquip(itemOf(row[1], Store::AI_Man_clothes_to_Picture), 0);
    // Racket, cap and scarf columns serve directly as item indices; only clothes need the texture
    // table. Passing 0 turns an item not owned (-1) into 0 and a bought one (1) into 2.
    saveManRacketEquip(row[10], 0);
    saveManCapEquip(row[5], 0);
    saveManScarfEquip(row[6], 0);
}

// Same sequence as for the man, with the woman's column numbers.
void GameData::saveGirlPlayerCurrentDress(int chooseWhichPlayer) {
    if (!saved::inRange(chooseWhichPlayer, 0, AI_COUNT - 1)) return;
    const auto& row = Store::AI_girl_limb[chooseWhichPlayer];
    for (int i = 0; i < GlobalDefine::GIRL_LIMB; ++i) {
        playerGirlCurrentDress[i] = row[i];
        saved::writeInt(saved::key(kGirlDressKey, i), row[i]);
    }
    ResetAllEquipmentForResetData();
    saveGirlClothesEquip(itemOf(row[1], Store::AI_Girl_clothes_to_picture), 0);
    saveGirlRacketEquip(row[6], 0);
    saveGirlCapEquip(row[3], 0);
    saveGirlScarfEquip(row[4], 0);
}

// Item states are taken as stored, with no range check. The defaults must be at least as long as
// the states, because both are indexed together.
void GameData::readEquip(std::string_view key, std::span<int> states,
                         std::span<const int> defaults) {
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = saved::readInt(saved::key(key, static_cast<int>(i)), defaults[i]);
}

// The change starts from the item's stored state, not from the mirror, which may still hold its
// start value: a purchase must never overwrite a stored outfit mark.
bool GameData::changeEquip(std::string_view key, std::span<int> states, int index, int buyOrEquip) {
    // Refusing here is what lets callers pass -1 for a missing part.
    if (!saved::inRange(index, 0, static_cast<int>(states.size()) - 1)) return false;
    const std::string itemKey = saved::key(key, index);
    int state = saved::readInt(itemKey, -1);
    // State 1 goes to 2 whatever buyOrEquip is, even -1, so a caller that wants to leave a bought
    // item unmarked must not call this for it.
    if (state == 1) {
        state = 2;
    } else if (state == 2) {
        // Repeated calls with 1 therefore switch a bought item between marked and unmarked: 1, 2,
        // 1.
        state = buyOrEquip == 1 ? 1 : 2;
    } else {
        state = buyOrEquip;
    }
    states[index] = state;
    saved::writeInt(itemKey, state);
    return true;
}

// Walks the items up to the first marked one, writing the unmarked ones back as they are.
void GameData::resetEquip(std::string_view key, std::span<int> states) {
    // Loads the whole category first, so the mirror is current even for items after the one where
    // the walk stops.
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = saved::readInt(saved::key(key, static_cast<int>(i)), -1);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int index = static_cast<int>(i);
        // A free outfit item returns to -1, not owned. With states -1, 0, 1 the second becomes -1
        // and the walk ends there.
        if (states[i] == 0) {
            changeEquip(key, states, index, -1);
            // Stopping here relies on a category having at most one marked item; a second mark
            // would remain.
            return;
        }
        // A bought outfit item keeps its purchase: 2 with argument 1 becomes 1.
        if (states[i] == 2) {
            changeEquip(key, states, index, 1);
            return;
        }
        // Gives an item that had no stored value yet an explicit -1.
        saved::writeInt(saved::key(key, index), states[i]);
    }
}

// Like the other gear reads, refreshes every state from the store and returns the live mirror, not
// a copy.
GameData::Racket& GameData::readManRacketEquip() {
    readEquip(kManRacketKey, man_store_racket, MAN_STORE_RACKET_DEFAULT_VALUE);
    return man_store_racket;
}

GameData::ManClothes& GameData::readManClothesEquip() {
    readEquip(kManClothesKey, man_store_clothes, MAN_STORE_CLOTHES_DEFAULT_VALUE);
    return man_store_clothes;
}

GameData::Cap& GameData::readManCapEquip() {
    readEquip(kManCapKey, man_store_cap, MAN_STORE_CAP_DEFAULT_VALUE);
    return man_store_cap;
}

GameData::Scarf& GameData::readManScarfEquip() {
    readEquip(kManScarfKey, man_store_scarf, MAN_STORE_SCARF_DEFAULT_VALUE);
    return man_store_scarf;
}

GameData::Racket& GameData::readGirlRacketEquip() {
    readEquip(kGirlRacketKey, girl_store_racket, GIRL_STORE_RACKET_DEFAULT_VALUE);
    return girl_store_racket;
}

GameData::GirlClothes& GameData::readGirlClothesEquip() {
    readEquip(kGirlClothesKey, girl_store_clothes, GIRL_STORE_CLOTHES_DEFAULT_VALUE);
    return girl_store_clothes;
}

GameData::Cap& GameData::readGirlCapEquip() {
    readEquip(kGirlCapKey, girl_store_cap, GIRL_STORE_CAP_DEFAULT_VALUE);
    return girl_store_cap;
}

GameData::Scarf& GameData::readGirlScarfEquip() {
    readEquip(kGirlScarfKey, girl_store_scarf, GIRL_STORE_SCARF_DEFAULT_VALUE);
    return girl_store_scarf;
}

// The mirror's length sets the accepted index range in each of these wrappers, so key and mirror
// must belong to the same category.
bool GameData::saveManRacketEquip(int index, int buyOrEquip) {
    return changeEquip(kManRacketKey, man_store_racket, index, buyOrEquip);
}

bool GameData::saveManClothesEquip(int index, int buyOrEquip) {
    return changeEquip(kManClothesKey, man_store_clothes, index, buyOrEquip);
}

bool GameData::saveManCapEquip(int index, int buyOrEquip) {
    return changeEquip(kManCapKey, man_store_cap, index, buyOrEquip);
}

bool GameData::saveManScarfEquip(int index, int buyOrEquip) {
    return changeEquip(kManScarfKey, man_store_scarf, index, buyOrEquip);
}

bool GameData::saveGirlRacketEquip(int index, int buyOrEquip) {
    return changeEquip(kGirlRacketKey, girl_store_racket, index, buyOrEquip);
}

bool GameData::saveGirlClothesEquip(int index, int buyOrEquip) {
    return changeEquip(kGirlClothesKey, girl_store_clothes, index, buyOrEquip);
}

bool GameData::saveGirlCapEquip(int index, int buyOrEquip) {
    return changeEquip(kGirlCapKey, girl_store_cap, index, buyOrEquip);
}

bool GameData::saveGirlScarfEquip(int index, int buyOrEquip) {
    return changeEquip(kGirlScarfKey, girl_store_scarf, index, buyOrEquip);
}

// Safe to repeat: once no item is marked, a further reset only rewrites the same states.
void GameData::ResetManRacketEquip() {
    resetEquip(kManRacketKey, man_store_racket);
}

void GameData::ResetManClothesEquip() {
    resetEquip(kManClothesKey, man_store_clothes);
}

void GameData::ResetManCapEquip() {
    resetEquip(kManCapKey, man_store_cap);
}

void GameData::ResetManScarfEquip() {
    resetEquip(kManScarfKey, man_store_scarf);
}

void GameData::ResetGirlRacketEquip() {
    resetEquip(kGirlRacketKey, girl_store_racket);
}

void GameData::ResetGirlClothesEquip() {
    resetEquip(kGirlClothesKey, girl_store_clothes);
}

void GameData::ResetGirlCapEquip() {
    resetEquip(kGirlCapKey, girl_store_cap);
}

void GameData::ResetGirlScarfEquip() {
    resetEquip(kGirlScarfKey, girl_store_scarf);
}

// Covers both sexes, so choosing a man also clears the mark left by a woman's outfit, and the
// reverse. Purchases are kept.
void GameData::ResetAllEquipmentForResetData() {
    ResetGirlCapEquip();
    ResetGirlClothesEquip();
    ResetGirlRacketEquip();
    ResetGirlScarfEquip();
    ResetManCapEquip();
    ResetManClothesEquip();
    ResetManRacketEquip();
    ResetManScarfEquip();
}

// Unlike the reset above, this also erases purchases: every item of every category becomes -1 in
// mirror and store. The worn dress is not changed.
void GameData::ResetAllEquipment() {
    const auto clear = [](std::string_view key, std::span<int> states) {
        // Writes the states directly, since changeEquip would turn a bought item (1) into 2
        // instead of -1.
        for (std::size_t i = 0; i < states.size(); ++i) {
            states[i] = -1;
            saved::writeInt(saved::key(key, static_cast<int>(i)), -1);
        }
    };
    clear(kManClothesKey, man_store_clothes);
    clear(kManRacketKey, man_store_racket);
    clear(kManCapKey, man_store_cap);
    clear(kManScarfKey, man_store_scarf);
    clear(kGirlClothesKey, girl_store_clothes);
    clear(kGirlRacketKey, girl_store_racket);
    clear(kGirlCapKey, girl_store_cap);
    clear(kGirlScarfKey, girl_store_scarf);
}
