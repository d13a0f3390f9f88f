/*
 * Holds the catalog as compile-time tables that refer to each other by position. For rackets, caps
 * and scarves the index in an outfit row also picks the price, bonus and text, while clothes are
 * stored as a texture index and must first pass through a map to a store item. Reordering one
 * table therefore changes what the numbers in the others mean. SetPlayerDifficulty is the one
 * function, and it leaves its result outside the class.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/global_define.hpp"

// The content catalog, fixed at build time: texture, court and player-template paths, every
// character's outfit, the maps between the store's clothes items and the clothes textures, and
// the price, bonus and bonus text of every gear item.
class Store {
public:
    // The views point at string literals, which live as long as the program, so a path can be kept
    // without copying it. Too many entries fail to compile, but too few compile and leave empty
    // paths at the end.
    template <std::size_t N>
    using Paths = std::array<std::string_view, N>;

    // These counts size the texture tables, while prices, bonuses and texts take theirs from
    // GlobalDefine. A new racket or cap needs both constants raised; the compile check in
    // ownedBonus compares states with bonuses and does not look at the textures.
    static constexpr int RACKET_NUMBER = 7;
    static constexpr int CAP_NUMBER = 7;
    static constexpr int ARMS_AND_LEGS_NUMBER = 2;
    static constexpr int FACES_NUMBER = 5;
    static constexpr int HAIR_NUMBER = 3;
    // Counts the man's clothes textures, not his store items, of which there are 6: textures 0 and
    // 1 are both item 0, 2 and 3 are both item 1, and 4 to 7 are items 2 to 5.
    static constexpr int CLOTHES_NUMBER = 8;
    static constexpr int GROUND_NUMBER = 4;
    static constexpr int GIRL_ARMS_AND_LEGS = 3;
    // Counts textures: 5 store items times 3 skins. GlobalDefine has a constant of the same name
    // with the value 5, and inside this class the bare name means 15, so tables by store item must
    // write the GlobalDefine:: prefix.
    static constexpr int GIRL_CLOTHES_NUMBER = 15;
    static constexpr int GILR_FACES_NUMBER = 5;
    static constexpr int GIRL_HAIR_NUMBER = 3;
    static constexpr int COURT_TEXTURE_NUMBER = 5;
    // Equal to GlobalDefine::NOT. It marks an absent part in the outfit rows and must be tested
    // before it is used as an index.
    static constexpr int NOT = -1;

    // Rackets of both sexes; caps and scarves of both sexes share the cap textures.
    static constexpr Paths<RACKET_NUMBER> racket = {
        "Texture/Racket/1", "Texture/Racket/2", "Texture/Racket/3", "Texture/Racket/4",
        "Texture/Racket/5", "Texture/Racket/6", "Texture/Racket/7"};
    // Must have an entry for each cap and each scarf item, so CAP_NUMBER may not fall below
    // GlobalDefine::SCARF_NUMBER.
    static constexpr Paths<CAP_NUMBER> cap = {
        "Texture/Cap/CAP1", "Texture/Cap/CAP2", "Texture/Cap/CAP3", "Texture/Cap/CAP4",
        "Texture/Cap/CAP5", "Texture/Cap/CAP6", "Texture/Cap/CAP7"};

    // The man's skin: 0 dark, 1 light.
    static constexpr Paths<ARMS_AND_LEGS_NUMBER> armsAndLegs = {
        "Texture/manTexture/ArmAndLegs_black", "Texture/manTexture/ArmAndLegs_White"};
    // Index 1 is the file without a digit; for the others the digit in the file name equals the
    // index.
    static constexpr Paths<FACES_NUMBER> faces = {
        "Texture/manTexture/face_man0", "Texture/manTexture/face_hei",
        "Texture/manTexture/face_man2", "Texture/manTexture/face_man3",
        "Texture/manTexture/face_man4"};
    // File numbers run one ahead of the index: index 0 is hair_hair1.
    static constexpr Paths<HAIR_NUMBER> hair = {"Texture/manTexture/hair_hair1",
                                                "Texture/manTexture/hair_hair2",
                                                "Texture/manTexture/hair_hair3"};
    // Entries 0..3 are vests, 4..7 polo shirts.
    static constexpr Paths<CLOTHES_NUMBER> clothes = {
        "Texture/manTexture/clothes_beixin1", "Texture/manTexture/clothes_beixin2",
        "Texture/manTexture/clothes_beixin3", "Texture/manTexture/clothes_beixin4",
        "Texture/manTexture/clothes_polo1",   "Texture/manTexture/clothes_polo2",
        "Texture/manTexture/clothes_polo3",   "Texture/manTexture/clothes_polo4"};

    // The woman has three skins and the man two, so a skin index of 2 is valid here but past the
    // end of armsAndLegs. The order matches the columns of AI_Girl_picture_to_clothes.
    static constexpr Paths<GIRL_ARMS_AND_LEGS> girlArmsAndLegs = {
        "Texture/girlTexture/armAndLegs_hei", "Texture/girlTexture/armAndLegs_bai",
        "Texture/girlTexture/armAndLegs_huang"};
    // Each store item appears once per skin, and the two clothes maps below depend on this order.
    // Index 4, for example, is clothes_n5: AI_Girl_clothes_to_picture makes it item 2, and row 2
    // of AI_Girl_picture_to_clothes leads back to 4 in the column of skin 1.
    static constexpr Paths<GIRL_CLOTHES_NUMBER> girlClothes = {
        "Texture/girlTexture/clothes_n1",  "Texture/girlTexture/clothes_n2",
        "Texture/girlTexture/clothes_n3",  "Texture/girlTexture/clothes_n4",
        "Texture/girlTexture/clothes_n5",  "Texture/girlTexture/clothes_n6",
        "Texture/girlTexture/clothes_n7",  "Texture/girlTexture/clothes_n8",
        "Texture/girlTexture/clothes_n9",  "Texture/girlTexture/clothes_n10",
        "Texture/girlTexture/clothes_n11", "Texture/girlTexture/clothes_n12",
        "Texture/girlTexture/clothes_n13", "Texture/girlTexture/clothes_n14",
        "Texture/girlTexture/clothes_n15"};
    // Only the first three file digits equal the index; indexes 3 and 4 are the luren files 1 and
    // 2.
    static constexpr Paths<GILR_FACES_NUMBER> girlFace = {
        "Texture/girlTexture/face_girl0", "Texture/girlTexture/face_girl1",
        "Texture/girlTexture/face_girl2", "Texture/girlTexture/face_luren1",
        "Texture/girlTexture/face_luren2"};
    static constexpr Paths<GIRL_HAIR_NUMBER> girl_hair = {"Texture/girlTexture/hair_hair1",
                                                          "Texture/girlTexture/hair_hair2",
                                                          "Texture/girlTexture/hair_hair3"};

    // Court models by court type: 0 hard, 1 grass, 2 red clay, 3 the second hard court.
    static constexpr Paths<GROUND_NUMBER> ground = {"court/Hardcourt_Prefab", "court/Meadow_Prefab",
                                                    "court/RED_Prefab", "court/US_Prefab"};
    // Runs parallel to court_texture2: one index gives the two textures of a set, so index 2 is C1
    // here and C2 there. Keep both in the same letter order.
    static constexpr Paths<COURT_TEXTURE_NUMBER> court_texture1 = {
        "Texture/HardCourt/A1", "Texture/HardCourt/B1", "Texture/HardCourt/C1",
        "Texture/HardCourt/D1", "Texture/HardCourt/E1"};
    static constexpr Paths<COURT_TEXTURE_NUMBER> court_texture2 = {
        "Texture/HardCourt/A2", "Texture/HardCourt/B2", "Texture/HardCourt/C2",
        "Texture/HardCourt/D2", "Texture/HardCourt/E2"};

    static constexpr std::string_view man_player = "player/player_man_prefab";
    static constexpr std::string_view AI_man_player = "player/AI_man_prefab";
    static constexpr std::string_view girl_player = "player/player_girl_prefab";
    static constexpr std::string_view AI_girl_player = "player/AI_girl_prefab";

    // Folders of the characters' portraits; a portrait is the folder followed by the character
    // index + 1.
    static constexpr std::string_view manFaceDir = "Texture/Players/Man/";
    // The trailing slash lets the number follow directly: character 0 is "Texture/Players/Girl/1"
    // and character 31 is "Texture/Players/Girl/32". Build the path in a std::string, since a
    // string_view cannot be appended to.
    static constexpr std::string_view girlFaceDir = "Texture/Players/Girl/";

    // Every character's outfit, one dress per row, in the part order of the man's and the
    // woman's dress.
    // clang-format off
    static constexpr std::array<std::array<int, GlobalDefine::MAN_LIMB>, GlobalDefine::AI_NUMBER>
    AI_Body_limb = {{
        {1, 7, -1, 0, 0, 0, -1, 0, -1, -1, 0},  // 0
        {0, 1, -1, -1, 1, -1, -1, -1, -1, -1, 0},  // 1
        {1, 0, -1, -1, 2, -1, 4, -1, -1, 0, 1},  // 2
        {1, 2, -1, -1, 3, -1, 5, -1, 0, -1, 2},  // 3
        {1, 5, -1, 0, 4, -1, -1, -1, -1, -1, 3},  // 4
        {0, 4, -1, 0, 1, -1, -1, -1, -1, 0, 2},  // 5
        {1, 2, -1, -1, 2, 3, -1, -1, -1, -1, 4},  // 6
        {1, 6, -1, 0, 3, -1, -1, -1, 0, -1, 4},  // 7
        {1, 0, -1, -1, 4, -1, 0, -1, -1, -1, 0},  // 8
        {0, 1, -1, -1, 1, -1, -1, 0, -1, -1, 6},  // 9
        {1, 2, -1, -1, 2, -1, -1, -1, -1, 0, 0},  // 10
        {0, 3, -1, -1, 1, 4, -1, -1, -1, -1, 0},  // 11
        {1, 4, -1, 0, 3, -1, 3, -1, -1, -1, 5},  // 12
        {0, 1, -1, -1, 1, -1, -1, -1, -1, 0, 2},  // 13
        {1, 5, -1, 0, 4, 6, -1, 0, -1, -1, 2},  // 14
        {1, 4, -1, 0, 0, -1, -1, -1, -1, -1, 6},  // 15
        {1, 6, -1, 0, 4, 2, -1, -1, -1, -1, 4},  // 16
        {0, 3, -1, -1, 1, 5, -1, 0, -1, -1, 1},  // 17
        {1, 2, -1, -1, 0, -1, -1, -1, -1, 0, 1},  // 18
        {0, 4, -1, 0, 1, -1, -1, -1, -1, -1, 0},  // 19
        {0, 6, -1, 0, 1, -1, -1, 0, -1, -1, 5},  // 20
        {1, 7, -1, 0, 2, -1, 1, -1, -1, -1, 3},  // 21
        {1, 4, -1, 0, 3, -1, -1, -1, 0, -1, 4},  // 22
        {0, 3, -1, -1, 1, -1, 0, -1, -1, 0, 1},  // 23
        {1, 5, -1, 0, 4, -1, -1, -1, -1, 0, 2},  // 24
        {1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6},  // 25
        {1, 4, -1, 0, 2, 1, -1, -1, -1, -1, 5},  // 26
        {0, 6, -1, 0, 1, 2, -1, -1, -1, -1, 4},  // 27
        {1, 4, -1, 0, 3, -1, -1, -1, -1, 0, 3},  // 28
        {1, 7, -1, 0, 4, -1, 6, -1, -1, -1, 0},  // 29
        {1, 6, -1, 0, 0, -1, 2, 0, -1, -1, 3},  // 30
        {1, 0, -1, -1, 2, -1, -1, -1, -1, -1, 3},  // 31
    }};
    // SetPlayerDifficulty reads part 1 as the clothes texture, 3 as the cap, 4 as the scarf and 6
    // as the racket. Row 4 thus wears clothes texture 4, which is store item 2, no cap, scarf 0
    // and racket 3. Every row has a racket, and no row has both a cap and a scarf.
    static constexpr std::array<std::array<int, GlobalDefine::GIRL_LIMB>, GlobalDefine::AI_NUMBER>
    AI_girl_limb = {{
        {1, 3, 0, 0, -1, 0, 4},  // 0
        {0, 6, 1, -1, -1, 2, 0},  // 1
        {1, 3, 0, -1, -1, 3, 6},  // 2
        {1, 3, -1, -1, -1, 4, 5},  // 3
        {1, 4, 0, -1, 0, 0, 3},  // 4
        {2, 1, 2, -1, -1, 1, 5},  // 5
        {1, 4, 0, -1, -1, 3, 2},  // 6
        {0, 7, 1, -1, -1, 2, 0},  // 7
        {1, 4, 1, -1, -1, 4, 1},  // 8
        {2, 0, 2, -1, -1, 1, 3},  // 9
        {1, 5, 0, -1, -1, 0, 4},  // 10
        {0, 8, 1, -1, -1, 2, 0},  // 11
        {1, 5, 1, 0, -1, 4, 1},  // 12
        {1, 10, 0, -1, -1, 0, 6},  // 13
        {0, 11, 1, -1, -1, 2, 0},  // 14
        {1, 5, 0, -1, -1, 3, 1},  // 15
        {2, 2, 2, 4, -1, 1, 3},  // 16
        {0, 14, -1, -1, 1, 2, 0},  // 17
        {1, 10, 0, -1, -1, 0, 1},  // 18
        {2, 9, 2, 5, -1, 1, 2},  // 19
        {1, 13, 0, 3, -1, 0, 6},  // 20
        {0, 8, -1, -1, 2, 2, 0},  // 21
        {1, 10, 1, -1, -1, 4, 1},  // 22
        {2, 12, -1, -1, 5, 1, 4},  // 23
        {0, 6, 1, 4, -1, 2, 0},  // 24
        {1, 13, 0, -1, 0, 3, 1},  // 25
        {1, 13, 1, -1, -1, 4, 3},  // 26
        {0, 14, 1, -1, 4, 2, 0},  // 27
        {1, 4, -1, -1, 1, 0, 2},  // 28
        {1, 3, 0, 1, -1, 3, 4},  // 29
        {0, 10, 1, 6, -1, 2, 0},  // 30
        {1, 3, 1, -1, -1, 4, 1},  // 31
    }};
    // clang-format on

    // The man's clothes items 0 and 1 by skin to a clothes texture.
    static constexpr std::array<std::array<int, 2>, 2> AI_Man_Clothes = {{{1, 0}, {3, 2}}};
    // The man's clothes item to a clothes texture (the store uses it for items 2..5).
    static constexpr std::array<int, GlobalDefine::MAN_CLOTHES_NUMBER> AI_Man_Picture_to_clothes = {
        0, 2, 4, 5, 6, 7};
    // The man's clothes texture to its store item.
    static constexpr std::array<int, CLOTHES_NUMBER> AI_Man_clothes_to_Picture = {0, 0, 1, 1,
                                                                                  2, 3, 4, 5};
    // The woman's clothes item by skin to a clothes texture.
    static constexpr std::array<std::array<int, GIRL_ARMS_AND_LEGS>,
                                GlobalDefine::GIRL_CLOTHES_NUMBER>
        AI_Girl_picture_to_clothes = {{{8, 5, 2}, {6, 3, 0}, {7, 4, 1}, {11, 10, 9}, {14, 13, 12}}};
    // The woman's clothes texture to its store item.
    static constexpr std::array<int, GIRL_CLOTHES_NUMBER> AI_Girl_clothes_to_picture = {
        1, 2, 0, 1, 2, 0, 1, 2, 0, 3, 3, 3, 4, 4, 4};

    // Prices in coins by item.
    static constexpr std::array<int, GlobalDefine::RACKET_NUMBER> racketCost = {
        200000, 400000, 400000, 600000, 600000, 800000, 1000000};
    // Caps of equal price also have equal bonuses: items 1 and 2, 3 and 4, 5 and 6.
    static constexpr std::array<int, GlobalDefine::CAP_NUMBER> capCost = {
        100000, 200000, 200000, 300000, 300000, 500000, 500000};
    // The same figures as for the caps, but a table of its own, so a change to one does not reach
    // the other.
    static constexpr std::array<int, GlobalDefine::SCARF_NUMBER> scarfCost = {
        100000, 200000, 200000, 300000, 300000, 500000, 500000};
    // Indexed by store item, so a dress's texture index must be mapped first: texture 7 is item 5
    // and costs 1000000.
    static constexpr std::array<int, GlobalDefine::MAN_CLOTHES_NUMBER> manClothesCost = {
        200000, 400000, 400000, 600000, 800000, 1000000};
    // One price covers an item in all three skins: textures 2, 5 and 8 are item 0 and cost 200000.
    static constexpr std::array<int, GlobalDefine::GIRL_CLOTHES_NUMBER> girlClothesCost = {
        200000, 400000, 600000, 800000, 1000000};

    // Bonuses, fractions added to the player's add-ons: 1.5 times the percentage shown, except
    // the cap's items 1 and 2, which add 0.08 while their text shows 6%.
    static constexpr std::array<float, GlobalDefine::RACKET_NUMBER> racketAddForce = {
        0.075f, 0.15f, 0.15f, 0.225f, 0.225f, 0.3f, 0.375f};
    // Adds to the same force total as the racket: cap 3 with racket 3 gives 0.135 + 0.225 = 0.36.
    static constexpr std::array<float, GlobalDefine::CAP_NUMBER> capAddForce = {
        0.045f, 0.08f, 0.08f, 0.135f, 0.135f, 0.225f, 0.225f};
    // Adds to the speed total, together with the clothes; a scarf never changes the force.
    static constexpr std::array<float, GlobalDefine::SCARF_NUMBER> scarfAddSpeed = {
        0.045f, 0.09f, 0.09f, 0.135f, 0.135f, 0.225f, 0.225f};
    // With the best scarf the man's speed bonus reaches at most 0.375 + 0.225 = 0.6.
    static constexpr std::array<float, GlobalDefine::MAN_CLOTHES_NUMBER> manAddSpeed = {
        0.075f, 0.15f, 0.15f, 0.225f, 0.3f, 0.375f};
    // Has one entry fewer than the man's table, so equal item numbers differ between the sexes:
    // item 2 adds 0.225 here and 0.15 there.
    static constexpr std::array<float, GlobalDefine::GIRL_CLOTHES_NUMBER> girlAddSpeed = {
        0.075f, 0.15f, 0.225f, 0.3f, 0.375f};

    // The texts are written by hand and nothing derives them from the bonuses, so a changed bonus
    // needs its text changed too. Racket 3 shows 0.225 / 1.5 = 15%.
    static constexpr Paths<GlobalDefine::RACKET_NUMBER> racketAddForceStr = {
        "+power 5%",  "+power 10%", "+power 10%", "+power 15%",
        "+power 15%", "+power 20%", "+power 25%"};
    static constexpr Paths<GlobalDefine::CAP_NUMBER> capAddForceStr = {
        "+power 3%", "+power 6%",  "+power 6%", "+power 9%",
        "+power 9%", "+power 15%", "+power 15%"};
    static constexpr Paths<GlobalDefine::SCARF_NUMBER> scarfAddSpeedStr = {
        "+speed 3%", "+speed 6%",  "+speed 6%", "+speed 9%",
        "+speed 9%", "+speed 15%", "+speed 15%"};
    static constexpr Paths<GlobalDefine::MAN_CLOTHES_NUMBER> manAddSpeedStr = {
        "+speed 5%", "+speed 10%", "+speed 10%", "+speed 15%", "+speed 20%", "+speed 25%"};
    // The last item shows 0.375 / 1.5 = 25%.
    static constexpr Paths<GlobalDefine::GIRL_CLOTHES_NUMBER> girlAddSpeedStr = {
        "+speed 5%", "+speed 10%", "+speed 15%", "+speed 20%", "+speed 25%"};

    // Sets the player's speed and power add-ons (AIPlayerDifficulty) from the worn gear, counting
    // only items that are owned (state 1 or 2).
    static void SetPlayerDifficulty();
};
