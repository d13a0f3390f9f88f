/*
 * Checks how GameData stores bought and worn items and how Store turns them into the player's
 * bonus. The tests drive the save, read and reset functions and compare the stored values, the
 * recorded sequence of writes and flushes, and GameData's mirror in memory. Item states follow one
 * scheme: -1 is not owned, 0 marked but not bought, 1 bought, 2 bought and marked. The dress is a
 * separate list of part indexes, and the bonus needs both: the dress names the worn item, its
 * state says whether it was bought.
 */
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "data/store.hpp"
#include "data_fixture.hpp"
#include "players/ai_player_difficulty.hpp"

namespace data_test {
namespace {

using DressTest = DataTest;

// Puts one item category behind a common set of functions, so that a test can loop over categories
// whose arrays have different types and lengths.
struct Category {
    // The start of the stored key; the item's index is appended to it.
    std::string_view key;
    int count;
    // Takes the item's index and the buy-or-equip value, and returns false when the index is
    // refused.
    std::function<bool(int, int)> change;
    // Refreshes the mirror from the store and returns a view of it, so writing through the span
    // changes the mirror but not the store.
    std::function<std::span<int>()> read;
    std::function<void()> takeMarkOff;
};

// Takes a reference that cannot bind to a temporary: a read function that returned its array by
// value would fail to compile here instead of leaving a dangling span.
template <class T>
std::span<int> all(T& states) {
    return std::span<int>(states.data(), states.size());
}

// The counts must match the arrays in GameData, because tests use count - 1 as the last valid item
// and count as the first refused one.
std::vector<Category> categories() {
    return {
        {"MAN_STORE_RACKET", 7, GameData::saveManRacketEquip,
         [] { return all(GameData::readManRacketEquip()); }, GameData::ResetManRacketEquip},
        {"MAN_STORE_CAP", 7, GameData::saveManCapEquip,
         [] { return all(GameData::readManCapEquip()); }, GameData::ResetManCapEquip},
        {"MAN_STORE_SCARF", 7, GameData::saveManScarfEquip,
         [] { return all(GameData::readManScarfEquip()); }, GameData::ResetManScarfEquip},
        {"MAN_STORE_CLOTHES", 6, GameData::saveManClothesEquip,
         [] { return all(GameData::readManClothesEquip()); }, GameData::ResetManClothesEquip},
        {"GIRL_STORE_RACKET", 7, GameData::saveGirlRacketEquip,
         [] { return all(GameData::readGirlRacketEquip()); }, GameData::ResetGirlRacketEquip},
        {"GIRL_STORE_CAP", 7, GameData::saveGirlCapEquip,
         [] { return all(GameData::readGirlCapEquip()); }, GameData::ResetGirlCapEquip},
        {"GIRL_STORE_SCARF", 7, GameData::saveGirlScarfEquip,
         [] { return all(GameData::readGirlScarfEquip()); }, GameData::ResetGirlScarfEquip},
        {"GIRL_STORE_CLOTHES", 5, GameData::saveGirlClothesEquip,
         [] { return all(GameData::readGirlClothesEquip()); }, GameData::ResetGirlClothesEquip},
    };
}

// Item 3 of "MAN_STORE_RACKET" is stored under "MAN_STORE_RACKET3".
std::string key(std::string_view base, int index) {
    return std::string(base) + std::to_string(index);
}

TEST_F(DressTest, AFreshStoreWearsTheDefaultDressesOwnsNothingAndAddsNoBonus) {
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(),
              (GameData::ManDress{1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6}));
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress(),
              (GameData::GirlDress{1, 13, 1, -1, -1, 4, 3}));
    for (const auto& c : categories())
        for (int state : c.read())
            EXPECT_EQ(state, -1) << c.key;
    // Set to 1 beforehand, so a zero afterwards shows that the call wrote the value and did not
    // merely leave it alone.
    AIPlayerDifficulty::playerAddSpeed = 1;
    AIPlayerDifficulty::playerAddForce = 1;
    Store::SetPlayerDifficulty();
    EXPECT_EQ(AIPlayerDifficulty::playerAddSpeed, 0);
    EXPECT_EQ(AIPlayerDifficulty::playerAddForce, 0);
    // Switches to the woman, whose default dress must add nothing either. This is the one write
    // the test expects, so reading defaults must not store them.
    GameData::saveIsBoyPlaying(-1);
    Store::SetPlayerDifficulty();
    EXPECT_EQ(AIPlayerDifficulty::playerAddForce, 0);
    EXPECT_TRUE(store_.writes() == std::vector<std::string>{"is_boy_playing"});
}

// The mirror stays at its start value (-1) throughout: each change starts from the stored state.
TEST_F(DressTest, AStateChangeStartsFromTheItemsStoredState) {
    struct Case {
        int storedState;  // -99: the key is absent
        int buyOrEquip;
        int result;
    };
    // From -1, 0 or an absent key the given value is stored as it is, even 5. From 1 the result is
    // 2 whatever is given. From 2 only the value 1 leads back to 1; 0 and 5 leave it at 2.
    const Case cases[] = {
        {-99, 1, 1}, {-1, 1, 1}, {0, 1, 1}, {-1, 0, 0}, {1, 0, 2},  {1, 1, 2},
        {1, -1, 2},  {2, 1, 1},  {2, 0, 2}, {2, 5, 2},  {-1, 5, 5}, {0, -1, -1},
    };
    for (const auto& c : categories()) {
        // The last item also proves that the upper end of the index range is accepted.
        const int last = c.count - 1;
        for (const auto& t : cases) {
            if (t.storedState == -99) {
                engine::PlayerPrefs::deleteKey(key(c.key, last));
            } else {
                given(key(c.key, last), t.storedState);
            }
            // Forgets what the set-up recorded, so the comparison below sees the change alone: one
            // write and no flush.
            store_.clear();
            EXPECT_TRUE(c.change(last, t.buyOrEquip));
            EXPECT_EQ(store_.events, std::vector<std::string>{key(c.key, last)});
            EXPECT_EQ(stored(key(c.key, last)), t.result)
                << c.key << ": " << t.storedState << " with " << t.buyOrEquip;
            EXPECT_EQ(c.read()[last], t.result) << c.key;
            // Puts the mirror back out of step with the store. Otherwise the next case could pass
            // by starting from the mirror.
            c.read()[last] = -1;
        }
    }
}

// A purchase writes the item's state first and then the coins, whose save flushes both: a kill
// before that flush loses the purchase whole, never the coins alone.
TEST_F(DressTest, AStateChangeWaitsForTheCoinSaveToReachTheDisk) {
    // This save flushes, so the 700000 coins survive the reload below while the unflushed racket
    // does not.
    GameData::savePlayerSumCoin(700000);
    store_.clear();
    ASSERT_TRUE(GameData::saveManRacketEquip(3, 1));
    EXPECT_EQ(store_.flushes(), 0);
    reload();
    EXPECT_EQ(GameData::readManRacketEquip()[3], -1);

    // Bought again because the reload dropped the first purchase.
    ASSERT_TRUE(GameData::saveManRacketEquip(3, 1));
    // The coins are read back from the reloaded store. Item 3 costs 600000, which leaves the
    // 100000 checked at the end.
    GameData::savePlayerSumCoin(GameData::readPlayerSumCoin() - Store::racketCost[3]);
    EXPECT_TRUE(inOrder({"MAN_STORE_RACKET3", "player_sum_coining", std::string(kFlush)}));
    reload();
    EXPECT_EQ(GameData::readManRacketEquip()[3], 1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 100000);
}

TEST_F(DressTest, AnItemOutsideItsCategoryIsRefusedAndNothingIsWritten) {
    for (const auto& c : categories()) {
        // One past the end: with 7 rackets the valid items are 0 to 6, and 7 is refused.
        EXPECT_FALSE(c.change(c.count, 1)) << c.key;
        EXPECT_FALSE(c.change(-1, 1)) << c.key;
    }
    // Looks at all events and not just writes, so a refused change must not flush either.
    EXPECT_TRUE(store_.events.empty());
}

TEST_F(DressTest, TakingTheMarkOffWalksToTheFirstMarkedItemOnly) {
    // Both 0 and 2 count as marked, so the first mark is at item 2 and the second at item 3.
    const std::vector<int> states = {1, -1, 2, 0, -1, 1};
    for (int i = 0; i < 6; ++i)
        given(key("MAN_STORE_CLOTHES", i), states[i]);
    GameData::ResetManClothesEquip();
    // Each item passed on the way is written back, and the walk ends at the mark. Item 2 drops
    // from 2 to 1, so it stays bought, and items 3 to 5 are not touched.
    EXPECT_EQ(store_.events, (std::vector<std::string>{"MAN_STORE_CLOTHES0", "MAN_STORE_CLOTHES1",
                                                       "MAN_STORE_CLOTHES2"}));
    EXPECT_EQ(GameData::readManClothesEquip(), (GameData::ManClothes{1, -1, 1, 0, -1, 1}));

    store_.clear();
    GameData::ResetManClothesEquip();
    // The second walk reaches the 0 at item 3. That item was never bought, so losing its mark
    // takes it to -1 and not to 1.
    EXPECT_EQ(GameData::readManClothesEquip(), (GameData::ManClothes{1, -1, 1, -1, -1, 1}));

    // Without a mark every item is written back unchanged.
    store_.clear();
    GameData::ResetManClothesEquip();
    EXPECT_EQ(store_.writes().size(), 6u);
    EXPECT_EQ(GameData::readManClothesEquip(), (GameData::ManClothes{1, -1, 1, -1, -1, 1}));
}

TEST_F(DressTest, AllMarksComeOffInTheirCategoryOrder) {
    // Nothing is marked in a fresh store, so every walk runs to its category's last item. Ending
    // the expected list on scarf 6 shows that the last category is walked to its end.
    GameData::ResetAllEquipmentForResetData();
    EXPECT_TRUE(inOrder({"GIRL_STORE_CAP0", "GIRL_STORE_CLOTHES0", "GIRL_STORE_RACKET0",
                         "GIRL_STORE_SCARF0", "MAN_STORE_CAP0", "MAN_STORE_CLOTHES0",
                         "MAN_STORE_RACKET0", "MAN_STORE_SCARF6"}));
    store_.clear();
    GameData::ResetAllEquipment();
    EXPECT_TRUE(inOrder({"MAN_STORE_CLOTHES0", "MAN_STORE_RACKET0", "MAN_STORE_CAP0",
                         "MAN_STORE_SCARF0", "GIRL_STORE_CLOTHES0", "GIRL_STORE_RACKET0",
                         "GIRL_STORE_CAP0", "GIRL_STORE_SCARF6"}));
    // Six categories of 7 items, the man's 6 clothes and the woman's 5 make 53 writes, one for
    // each item.
    EXPECT_EQ(store_.writes().size(), 7u * 6 + 6 + 5);
}

TEST_F(DressTest, ChoosingACharacterMarksItsOutfitAndTheWornBoughtGearCounts) {
    GameData::saveChooseWhichPlayer(0);
    // The outfit's items get state 0: marked as worn, yet not owned. That is why the bonus below
    // stays at zero.
    EXPECT_EQ(GameData::readManClothesEquip(), (GameData::ManClothes{-1, -1, -1, -1, -1, 0}));
    EXPECT_EQ(GameData::readManRacketEquip(), (GameData::Racket{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(GameData::readManCapEquip(), (GameData::Cap{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(GameData::readManScarfEquip(), GameData::MAN_STORE_SCARF_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readGirlRacketEquip(), GameData::GIRL_STORE_RACKET_DEFAULT_VALUE);
    Store::SetPlayerDifficulty();  // the own outfit is free and adds nothing
    EXPECT_EQ(AIPlayerDifficulty::playerAddForce, 0);
    EXPECT_EQ(AIPlayerDifficulty::playerAddSpeed, 0);

    // Buy racket 3 and wear it.
    ASSERT_TRUE(GameData::saveManRacketEquip(3, 1));
    // A copy, as auto drops the reference, so the mirror keeps the old dress until the save.
    auto dress = GameData::readBoyPlayerCurrentDress();
    // Part 10 of the man's dress is the racket.
    dress[10] = 3;
    GameData::saveBoyPlayerCurrentDress(dress);
    Store::SetPlayerDifficulty();
    // The racket's state is 1, bought without a mark, and it still counts: the bonus goes by the
    // dress, not by the mark.
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddForce, 0.225f);

    // Character 4's own racket is 3: bought and part of the outfit, it still counts.
    GameData::saveChooseWhichPlayer(4);
    // Marking a bought item gives 2 and not 0, so the purchase is not lost. Racket 0 was only lent
    // by character 0's outfit and falls back to -1.
    EXPECT_EQ(GameData::readManRacketEquip()[3], 2);
    EXPECT_EQ(GameData::man_store_racket[0], -1);
    Store::SetPlayerDifficulty();
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddForce, 0.225f);
    EXPECT_EQ(AIPlayerDifficulty::playerAddSpeed, 0);

    // Another character's racket takes the mark; racket 3 is left bought.
    GameData::saveChooseWhichPlayer(5);
    // Racket 3 goes from 2 to 1 and racket 2 from -1 to 0: taking a mark off and setting one both
    // respect what was bought.
    EXPECT_EQ(GameData::readManRacketEquip(), (GameData::Racket{-1, -1, 0, 1, -1, -1, -1}));
}

TEST_F(DressTest, TheBonusSumsTheWornOwnedItemsOfThePlayersSex) {
    // The man's best gear: clothes item 5 (texture 7), cap 6, scarf 6, racket 6.
    GameData::saveManClothesEquip(5, 1);
    // Buying an unowned item stores 1, so none of this gear is marked and the sums below rest on
    // the saved dress.
    GameData::saveManCapEquip(6, 1);
    GameData::saveManScarfEquip(6, 1);
    GameData::saveManRacketEquip(6, 1);
    GameData::saveBoyPlayerCurrentDress(GameData::ManDress{1, 7, -1, 0, 0, 6, 6, -1, -1, -1, 6});
    Store::SetPlayerDifficulty();
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddSpeed, 0.6f);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddForce, 0.6f);

    // Worn but not owned adds nothing; a bought scarf 1 adds 0.09, a bought cap 1 only 0.08.
    GameData::saveManScarfEquip(1, 1);
    GameData::saveManCapEquip(1, 1);
    // Racket 2 is worn but was not bought in this test, so the force is the cap's 0.08 alone,
    // while the scarf's 0.09 goes to the speed.
    GameData::saveBoyPlayerCurrentDress(GameData::ManDress{1, 6, -1, 0, 0, 1, 1, -1, -1, -1, 2});
    Store::SetPlayerDifficulty();
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddSpeed, 0.09f);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddForce, 0.08f);

    // The woman's best gear: clothes item 4 (texture 12..14), cap 5, scarf 5, racket 6.
    GameData::saveIsBoyPlaying(-1);
    GameData::saveGirlClothesEquip(4, 1);
    GameData::saveGirlCapEquip(5, 1);
    GameData::saveGirlScarfEquip(5, 1);
    GameData::saveGirlRacketEquip(6, 1);
    GameData::saveGirlPlayerCurrentDress(GameData::GirlDress{2, 12, 2, 5, 5, 1, 6});
    // The man's scarf and cap are still bought and worn. Were they added as well, the results
    // would be 0.69 and 0.68 instead of 0.6.
    Store::SetPlayerDifficulty();
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddSpeed, 0.6f);
    EXPECT_FLOAT_EQ(AIPlayerDifficulty::playerAddForce, 0.6f);
}

TEST_F(DressTest, AStoredDressPartOutsideItsListReadsAsTheDefaultPart) {
    // Written straight to the store, past the checks of the save functions, so that the read has
    // to deal with the bad values itself.
    given("player address_0", 2);    // the man has two skins
    given("player address_1", 8);    // and eight clothes textures
    given("player address_5", -1);   // no cap: allowed
    given("player address_10", -2);  // never a racket index
    given("girl dress_0", -1);       // a skin is never absent
    given("girl dress_1", 14);
    given("girl dress_2", -1);
    // Each part is judged on its own: skin 2, clothes 8 and racket -2 fall back to the defaults 1,
    // 7 and 6, while the allowed -1 for the cap is kept.
    const auto& man = GameData::readBoyPlayerCurrentDress();
    EXPECT_EQ(man[0], 1);
    EXPECT_EQ(man[1], 7);
    EXPECT_EQ(man[5], -1);
    EXPECT_EQ(man[10], 6);
    const auto& girl = GameData::readGirlPlayerCurrentDress();
    EXPECT_EQ(girl[0], 1);
    // Texture 14 is still within the woman's list, so it is kept and not replaced by the default
    // 13.
    EXPECT_EQ(girl[1], 14);
    EXPECT_EQ(girl[2], -1);
    Store::SetPlayerDifficulty();  // a bad part never reaches a table
    EXPECT_EQ(AIPlayerDifficulty::playerAddSpeed, 0);
}

TEST_F(DressTest, ABadPartOfASavedDressIsNotStoredAndTheMirrorKeepsTheStoredPart) {
    // A reference this time, so the edits below change the mirror itself before anything is saved.
    auto& dress = GameData::readBoyPlayerCurrentDress();
    dress[1] = 9;
    dress[4] = 2;
    GameData::saveBoyPlayerCurrentDress(dress);
    // The dress has 11 parts and part 1 is refused, which leaves 10 writes; one bad part does not
    // stop the others.
    EXPECT_EQ(store_.writes().size(), 10u);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("player address_1"));
    EXPECT_EQ(stored("player address_4"), 2);
    // The 9 put into the mirror is gone again. With no key stored for this part, it returns to the
    // default 7.
    EXPECT_EQ(GameData::PlayerCurrentAddress[1], 7);
    EXPECT_EQ(GameData::PlayerCurrentAddress[4], 2);
}

}  // namespace
}  // namespace data_test
