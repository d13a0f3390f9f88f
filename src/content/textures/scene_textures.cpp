#include <cmath>
#include <string>

#include "content/textures/painting.hpp"
#include "content/textures/textures.hpp"
#include "platform/render/texture_library.hpp"

namespace content {
namespace {

using engine::Color32;
using engine::Image;
using paint::rgb;

// Cords one pixel wide every few pixels, clear between them; the material blends by alpha.
Image net() {
    Image image(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (x % 4 == 0 || y % 4 == 0) image.set(x, y, {28, 28, 30, 200});
    return image;
}

// Felt with the two curved seams as a sphere's picture shows them.
Image ball() {
    constexpr int kW = 64, kH = 32;
    Image image = paint::grainy(rgb(0xd8e84a), kW, kH, 0.05f, 201);
    for (int x = 0; x < kW; ++x) {
        float phase = 6.2831853f * x / kW;
        int seam = static_cast<int>(kH * (0.5f + 0.28f * std::sin(2 * phase)));
        image.fill(x, seam - 1, x + 1, seam + 1, rgb(0xf4f4ea));
    }
    return image;
}

// The banner under the spinning ball of the loading screen.
Image loadingPicture() {
    Image image = Image::panel({12, 26, 46, 220}, {216, 232, 74, 255}, 512, 128, 4, 24);
    Image word = Image::text("LOADING", 56, {240, 240, 240, 255});
    image.blit(word, 256 - word.width / 2, 64 - word.height / 2);
    return image;
}

Image board() {
    Image image = Image::verticalGradient(rgb(0x1f3f7a), rgb(0x142a52), 256, 32);
    Image word = Image::text("WORLD TENNIS TOUR", 20, {240, 240, 240, 255});
    image.blit(word, 128 - word.width / 2, 16 - word.height / 2);
    return image;
}

}  // namespace

void registerSceneTextures() {
    using engine::TextureLibrary;
    auto add = [](std::string_view path, Image (*make)()) {
        TextureLibrary::add(std::string(path), [make](const std::string&) { return make(); });
    };
    add(kNetTexture, net);
    add(kBallTexture, ball);
    add(kLoadingPicture, loadingPicture);
    add(kBoardTexture, board);
    add(kBlobShadowTexture, [] { return Image::softDisc({0, 0, 0, 150}, 64, 0.35f); });
    add(kBounceMarkTexture, [] { return Image::softDisc({70, 50, 40, 170}, 32, 0.5f); });
}

}  // namespace content
