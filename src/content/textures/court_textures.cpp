/*
 * Paints the court surfaces, their surroundings and the stands, and hands the texture library one
 * maker function per path. The hard-court pictures come from one colour table: the position of a
 * path in its list picks the table row, and the field chosen at registration picks the colour.
 * Grass, clay and the two shared pictures have colours of their own. The painters share no
 * changing state, and their fixed seeds make a repeated call give the same picture.
 */
#include <string>

#include "content/textures/painting.hpp"
#include "content/textures/textures.hpp"
#include "data/store.hpp"
#include "platform/render/texture_library.hpp"

namespace content {
namespace {

using engine::Color32;
using engine::Image;
using paint::rgb;
using paint::shade;

// One colour scheme per hard-court colour of the tours: the court inside the lines, its run-off,
// the stadium floor round it and the stands.
struct HardColours {
    Color32 inside, runOff, apron, stands;
};
// A row's index must match the position of its path in the four path lists, since addEachColour
// reads kHard[i] for paths[i]. A list longer than this table would read past its end.
constexpr HardColours kHard[Store::COURT_TEXTURE_NUMBER] = {
    {rgb(0x2c5f9e), rgb(0x3e7d4f), rgb(0x2f5e3c), rgb(0x35506a)},
    {rgb(0x3b7a4a), rgb(0x24503a), rgb(0x27492f), rgb(0x3c5a44)},
    {rgb(0x5b4a8a), rgb(0x5a5a6a), rgb(0x30553a), rgb(0x4a4466)},
    {rgb(0xa04030), rgb(0x5a2a24), rgb(0x244a30), rgb(0x5a3a34)},
    {rgb(0x2f7fc1), rgb(0x1f4f8a), rgb(0x1b3c66), rgb(0x2c4466)},
};

constexpr int kSurfaceSize = 64;

Image hardSurface(Color32 c, std::uint32_t seed) {
    return paint::grainy(c, kSurfaceSize, kSurfaceSize, 0.035f, seed);
}

// Spectators in rows on the terraces; the seats between them in the stadium's colour.
Image stands(Color32 seats, std::uint32_t seed) {
    // The size follows from the layout: 8 rows of 8 pixels fill the height, and 32 seats of 4
    // pixels fill the width.
    Image image = paint::grainy(seats, 128, 64, 0.05f, seed);
    constexpr Color32 shirts[] = {rgb(0xe8e8e8), rgb(0xc83030), rgb(0x3050b0), rgb(0xe0c040),
                                  rgb(0x303030), rgb(0x40a060), rgb(0xe07a30)};
    for (int row = 0; row < 8; ++row) {
        int y = row * 8;
        paint::band(image, y + 7, y + 8, shade(seats, 0.7f));
        for (int x = 1; x < image.width; x += 4) {
            // One draw per seat decides both whether it is taken and which shirt is worn, so
            // changing the threshold for empty seats changes the crowd's colours too.
            float n = paint::hashNoise(x, row, seed);
            if (n < -0.3f) continue;  // an empty seat
            Color32 shirt = shirts[static_cast<int>((n + 1) * 3.49f) % 7];
            // The body is 3 pixels wide and stops at y + 7, above the dark step line; the fourth
            // column stays free as a gap. The last seat starts at x = 125 and ends exactly at 128.
            image.fill(x, y + 3, x + 3, y + 7, shirt);
            image.fill(x + 1, y + 1, x + 2, y + 3, rgb(0xd9a67a));
        }
    }
    return image;
}

// Mowing stripes: the light and the dark half each take half of the picture's height.
Image grass(Color32 light, Color32 dark, std::uint32_t seed) {
    Image image(kSurfaceSize, kSurfaceSize);
    for (int y = 0; y < kSurfaceSize; ++y)
        for (int x = 0; x < kSurfaceSize; ++x)
            image.set(x, y, y < kSurfaceSize / 2 ? light : dark);
    // The grain goes on after the stripes, because set would overwrite it. It scales each pixel by
    // 0.93 to 1.07.
    paint::addGrain(image, 0.07f, seed);
    return image;
}

Image clay(Color32 c, std::uint32_t seed) {
    Image image = paint::grainy(c, kSurfaceSize, kSurfaceSize, 0.06f, seed);
    // Brushed patches.
    for (int i = 0; i < 6; ++i) {
        // Noise of -1..1 becomes 0..64; the modulo below turns a 64 into column 0.
        float x = (paint::hashNoise(i, 1, seed) + 1) * kSurfaceSize * 0.5f;
        float y = (paint::hashNoise(i, 2, seed) + 1) * kSurfaceSize * 0.5f;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                // Adding the size first keeps the left side of % from going negative: x = 2 with
                // dx = -8 gives 58. A patch cut by one edge so continues at the opposite one, and
                // the picture can repeat without a break.
                int px = (static_cast<int>(x) + dx + kSurfaceSize) % kSurfaceSize;
                int py = (static_cast<int>(y) + dy + kSurfaceSize) % kSurfaceSize;
                // Reads the current pixel, so the grain survives and overlapping patches darken
                // twice, to about 0.92.
                image.set(px, py, shade(image.at(px, py), 0.96f));
            }
    }
    return image;
}

// The maker outlives the loop, so it holds copies of make and i; a reference to i would dangle.
template <class F>
void addEachColour(const auto& paths, F make) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        engine::TextureLibrary::add(std::string(paths[i]),
                                    [make, i](const std::string&) { return make(kHard[i], i); });
}

}  // namespace

// The seed bases of the hard-court lists lie ten apart, so with up to ten colours no two pictures
// share a grain pattern.
void registerCourtTextures() {
    using engine::TextureLibrary;
    addEachColour(Store::court_texture1, [](const HardColours& c, std::size_t i) {
        return hardSurface(c.inside, 101 + i);
    });
    addEachColour(Store::court_texture2, [](const HardColours& c, std::size_t i) {
        return hardSurface(c.runOff, 111 + i);
    });
    addEachColour(kInsideHardTextures, [](const HardColours& c, std::size_t i) {
        return hardSurface(c.apron, 121 + i);
    });
    addEachColour(kOutsideHardTextures,
                  [](const HardColours& c, std::size_t i) { return stands(c.stands, 131 + i); });

    TextureLibrary::add(std::string(kGrassTexture), [](const std::string&) {
        return grass(rgb(0x4f9a3c), rgb(0x448a33), 141);
    });
    TextureLibrary::add(std::string(kGrassOutsideTexture), [](const std::string&) {
        return grass(rgb(0x5a9444), rgb(0x548c3e), 142);
    });
    TextureLibrary::add(std::string(kClayTexture),
                        [](const std::string&) { return clay(rgb(0xc2623c), 143); });
    TextureLibrary::add(std::string(kClayOutsideTexture),
                        [](const std::string&) { return clay(rgb(0xb35a38), 144); });
    TextureLibrary::add(std::string(kApronTexture),
                        [](const std::string&) { return hardSurface(rgb(0x3a5a44), 145); });
    TextureLibrary::add(std::string(kStandsTexture),
                        [](const std::string&) { return stands(rgb(0x4a5058), 146); });
}

}  // namespace content
