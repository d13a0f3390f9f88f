/*
 * Holds the colour tables from which the dress textures are painted and the portraits coloured, so
 * that a change here shows in both. The dress painters index the tables directly with the position
 * of a texture path, while the portraits first replace an out-of-range index by 0. Row order is
 * therefore part of the contract with the catalog. The array sizes come from the store's counts: a
 * surplus row fails to compile, but a forgotten one is silently value-initialized.
 */
#pragma once

#include <array>

#include "content/textures/face_painting.hpp"
#include "content/textures/painting.hpp"
#include "data/store.hpp"

// The colours behind the catalog's dress textures, by catalog index, shared by the dress
// pictures and the menus' portraits.
namespace content::looks {

using paint::rgb;

// These tones colour the limbs only; a face has its own skin tone in the face tables, so a change
// of tone may be needed in both.
inline constexpr std::array<engine::Color32, Store::ARMS_AND_LEGS_NUMBER> manSkin = {rgb(0x6a4330),
                                                                                     rgb(0xe9bc98)};
inline constexpr std::array<engine::Color32, Store::GIRL_ARMS_AND_LEGS> girlSkin = {
    rgb(0x6e4632), rgb(0xf2cbad), rgb(0xd9a66f)};

// The hair painter scales these by up to 0.23 either way for the strands, so a dark channel hardly
// varies: 30 ranges from 23 to 37.
inline constexpr std::array<engine::Color32, Store::HAIR_NUMBER> manHair = {
    rgb(0x1e1a18), rgb(0x5a3a22), rgb(0xc9a356)};
// Besides the hair pictures, these replace the painted scalp and brow colour in a woman's portrait
// when her outfit names a hair index.
inline constexpr std::array<engine::Color32, Store::GIRL_HAIR_NUMBER> girlHair = {
    rgb(0x3b2416), rgb(0x151212), rgb(0xd4b06a)};

// Each row gives skin, hair, eyes, lips, beard, lashes and hairline. The two flags are both bool,
// so swapping them still compiles. A hairline of 0.3 brings the hair down 11 of 64 rows at the
// centre of the face, and 0.1 brings it down 8.
inline const std::array<FaceStyle, Store::FACES_NUMBER> manFaces = {{
    {rgb(0xedc3a0), rgb(0x3a2618), rgb(0x4a6a8a), rgb(0xb8706a), false, false, 0.2f},
    {rgb(0x5e3b2a), rgb(0x141010), rgb(0x2a1a10), rgb(0x6a3a30), false, false, 0.1f},
    {rgb(0xd8a47e), rgb(0x1c1612), rgb(0x3a2a1a), rgb(0xa8605a), true, false, 0.25f},
    {rgb(0xf0c8a8), rgb(0xc9a356), rgb(0x3a6a9a), rgb(0xc07870), false, false, 0.3f},
    {rgb(0xc68b5e), rgb(0x4a2e1a), rgb(0x3a2a1a), rgb(0x9a5a50), true, false, 0.15f},
}};
// The second flag turns on the lashes and the first, the beard, stays off in each row.
inline const std::array<FaceStyle, Store::GILR_FACES_NUMBER> girlFaces = {{
    {rgb(0xf3cdb0), rgb(0x5a3a22), rgb(0x4a7a5a), rgb(0xc8485a), false, true, 0.15f},
    {rgb(0x6e4632), rgb(0x151212), rgb(0x2a1a10), rgb(0x8a3a40), false, true, 0.1f},
    {rgb(0xd9a47a), rgb(0x2a1a12), rgb(0x3a2a1a), rgb(0xb8404a), false, true, 0.2f},
    {rgb(0xefc4a4), rgb(0xd4b06a), rgb(0x4a6a9a), rgb(0xd05868), false, true, 0.15f},
    {rgb(0xd29a70), rgb(0x7a3a1a), rgb(0x3a4a2a), rgb(0xa8404a), false, true, 0.2f},
}};

// Two colours whose meaning depends on the table: shirt and edging, top and skirt, cap and badge,
// or racket frame and accents.
struct Garment {
    // Also the colour of the shoulders in a portrait, which is why a woman's portrait shows her
    // top and not her skirt.
    engine::Color32 body;
    // The women's waistband and pleats are darker shades of this colour, so they need no entries
    // of their own.
    engine::Color32 trim;
};
// Vests 0..3, polo shirts 4..7.
inline constexpr std::array<Garment, Store::CLOTHES_NUMBER> manClothes = {{
    {rgb(0xf2f2f0), rgb(0xc8282e)},
    {rgb(0x2a52b8), rgb(0xf2f2f0)},
    {rgb(0x1c1c1e), rgb(0xe8c62e)},
    {rgb(0xc02a2a), rgb(0xf2f2f0)},
    {rgb(0xf4f4f4), rgb(0x1f2f5c)},
    {rgb(0x2e8b57), rgb(0xf2f2f0)},
    {rgb(0xee7a22), rgb(0x1f2f5c)},
    {rgb(0x7ab8e8), rgb(0xf2f2f0)},
}};
// The lower share of a woman's outfit picture that the skirt takes; the top takes the rest.
inline constexpr float girlSkirtShare = 0.3125f;
// The top, then the skirt, of each of the women's outfits.
inline constexpr std::array<Garment, Store::GIRL_CLOTHES_NUMBER> girlClothes = {{
    {rgb(0xf4f4f4), rgb(0xe060a0)},
    {rgb(0xe060a0), rgb(0xf4f4f4)},
    {rgb(0x2a52b8), rgb(0xf4f4f4)},
    {rgb(0xf4f4f4), rgb(0x2a52b8)},
    {rgb(0xe8c62e), rgb(0x1c1c1e)},
    {rgb(0x9a4ac8), rgb(0xf4f4f4)},
    {rgb(0x2e8b57), rgb(0xf4f4f4)},
    {rgb(0xc02a2a), rgb(0x1c1c1e)},
    {rgb(0x7ab8e8), rgb(0x1f2f5c)},
    {rgb(0xee7a22), rgb(0xf4f4f4)},
    {rgb(0xf4f4f4), rgb(0x2e8b57)},
    {rgb(0x1c1c1e), rgb(0xe060a0)},
    {rgb(0xf6d0e0), rgb(0xf4f4f4)},
    {rgb(0x40c0b0), rgb(0xf4f4f4)},
    {rgb(0xf4f4f4), rgb(0xc02a2a)},
}};

// The painter puts the second colour on both the front badge and the stripe, so it has to stand
// out from the first.
inline constexpr std::array<Garment, Store::CAP_NUMBER> caps = {{
    {rgb(0xf2f2f2), rgb(0xc8282e)},
    {rgb(0xc8282e), rgb(0xf2f2f2)},
    {rgb(0x1f2f5c), rgb(0xf2f2f2)},
    {rgb(0x1a1a1a), rgb(0xe8c62e)},
    {rgb(0xe8c62e), rgb(0x1a1a1a)},
    {rgb(0xe070a0), rgb(0xf2f2f2)},
    {rgb(0x2e8b57), rgb(0xf2f2f2)},
}};

// Frame, then the throat and grip accents.
inline constexpr std::array<Garment, Store::RACKET_NUMBER> rackets = {{
    {rgb(0x202020), rgb(0xd02020)},
    {rgb(0x2050c0), rgb(0xf2f2f2)},
    {rgb(0xf0f0f0), rgb(0x2050c0)},
    {rgb(0xe0c020), rgb(0x202020)},
    {rgb(0xc82028), rgb(0xf0f0f0)},
    {rgb(0xf07020), rgb(0x202020)},
    {rgb(0xb0b0b8), rgb(0x303038)},
}};

}  // namespace content::looks
