#include <cmath>
#include <string>

#include "content/textures/dress_looks.hpp"
#include "content/textures/textures.hpp"
#include "platform/render/texture_library.hpp"

namespace content {
namespace {

using engine::Color32;
using engine::Image;
using paint::shade;

// Body pictures wrap round a capsule: the front at a quarter of the width, the top row at the
// neck.
constexpr int kWrapWidth = 128;
constexpr int kWrapHeight = 64;
constexpr int kFront = kWrapWidth / 4;

template <std::size_t N, class F>
void addEach(const Store::Paths<N>& paths, F make) {
    for (std::size_t i = 0; i < N; ++i)
        engine::TextureLibrary::add(std::string(paths[i]),
                                    [make, i](const std::string&) { return make(i); });
}

Image skin(Color32 tone) {
    Image image = paint::grainy(tone, 32, 32, 0.03f, 3);
    // A little darker towards the ends of each limb.
    for (int y = 0; y < image.height; ++y) {
        float edge = std::fabs(y - image.height * 0.5f) / (image.height * 0.5f);
        for (int x = 0; x < image.width; ++x)
            image.set(x, y, shade(image.at(x, y), 1 - 0.1f * edge * edge));
    }
    return image;
}

Image hair(Color32 colour, std::uint32_t seed) {
    Image image(64, 64, colour);
    // Strands run down the picture.
    for (int x = 0; x < image.width; ++x) {
        float strand = 1 + 0.18f * paint::hashNoise(x, 0, seed);
        for (int y = 0; y < image.height; ++y)
            image.set(x, y, shade(colour, strand + 0.05f * paint::hashNoise(x, y, seed + 1)));
    }
    return image;
}

Image manShirt(std::size_t index) {
    const looks::Garment& g = looks::manClothes[index];
    bool polo = index >= 4;
    Image image = paint::grainy(g.body, kWrapWidth, kWrapHeight, 0.03f, 21 + index);
    paint::band(image, 0, 5, g.trim);
    paint::band(image, kWrapHeight - 5, kWrapHeight, g.trim);
    if (polo) {
        // The placket and its buttons under the collar.
        image.fill(kFront - 3, 4, kFront + 3, 20, shade(g.body, 0.92f));
        for (int y : {8, 13, 18})
            image.fill(kFront - 1, y, kFront + 1, y + 2, g.trim);
        paint::ellipse(image, kFront + 12, 18, 3, 3, g.trim);
    } else {
        // Side panels and a chest band in the trim colour.
        image.fill(0, 0, 4, kWrapHeight, g.trim);
        image.fill(kWrapWidth / 2 - 2, 0, kWrapWidth / 2 + 2, kWrapHeight, g.trim);
        image.fill(kWrapWidth - 2, 0, kWrapWidth, kWrapHeight, g.trim);
        paint::band(image, 22, 26, g.trim);
    }
    return image;
}

// The women's outfits: the top above, the skirt with its pleats below.
Image girlOutfit(std::size_t index) {
    const looks::Garment& g = looks::girlClothes[index];
    constexpr int kSkirtRow = kWrapHeight - static_cast<int>(looks::girlSkirtShare * kWrapHeight);
    Image image = paint::grainy(g.body, kWrapWidth, kWrapHeight, 0.03f, 41 + index);
    paint::band(image, 0, 4, g.trim);
    paint::band(image, kSkirtRow - 3, kSkirtRow, shade(g.trim, 0.9f));
    image.fill(0, kSkirtRow, kWrapWidth, kWrapHeight, g.trim);
    for (int x = 0; x < kWrapWidth; x += 8)
        image.fill(x, kSkirtRow, x + 1, kWrapHeight, shade(g.trim, 0.8f));
    paint::ellipse(image, kFront + 10, 14, 3, 3, g.trim);
    return image;
}

Image cap(std::size_t index) {
    const looks::Garment& g = looks::caps[index];
    Image image = paint::grainy(g.body, 64, 64, 0.03f, 61 + index);
    // A badge on the front panel and a stripe round the band.
    paint::ellipse(image, 16, 30, 6, 7, g.trim);
    paint::band(image, 52, 58, g.trim);
    return image;
}

// The racket's head maps the picture as a disc: the frame round the rim, the strings inside.
Image racket(std::size_t index) {
    const looks::Garment& g = looks::rackets[index];
    constexpr int kSize = 64;
    Image image(kSize, kSize, g.body);
    const Color32 bed = paint::mix(shade(g.body, 0.35f), {90, 90, 95, 255}, 0.5f);
    const Color32 string = {232, 232, 225, 255};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize - 0.5f, dy = (y + 0.5f) / kSize - 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.41f) continue;
            bool onString = x % 4 == 0 || y % 4 == 0;
            image.set(x, y, onString ? string : bed);
        }
    }
    // The maker's accent on the frame.
    image.fill(0, kSize / 2 - 4, 6, kSize / 2 + 4, g.trim);
    image.fill(kSize - 6, kSize / 2 - 4, kSize, kSize / 2 + 4, g.trim);
    return image;
}

}  // namespace

void registerDressTextures() {
    addEach(Store::armsAndLegs, [](std::size_t i) { return skin(looks::manSkin[i]); });
    addEach(Store::girlArmsAndLegs, [](std::size_t i) { return skin(looks::girlSkin[i]); });
    addEach(Store::faces, [](std::size_t i) { return paintFace(looks::manFaces[i]); });
    addEach(Store::girlFace, [](std::size_t i) { return paintFace(looks::girlFaces[i]); });
    addEach(Store::hair, [](std::size_t i) { return hair(looks::manHair[i], 71 + i); });
    addEach(Store::girl_hair, [](std::size_t i) { return hair(looks::girlHair[i], 81 + i); });
    addEach(Store::clothes, manShirt);
    addEach(Store::girlClothes, girlOutfit);
    addEach(Store::cap, cap);
    addEach(Store::racket, racket);
}

}  // namespace content
