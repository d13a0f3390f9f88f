/*
 * Makes menu portraits on request for paths under two folders, one for men and one for women. The
 * number in the path picks a character, the character's row in the store gives dress indexes, and
 * these pick the face and colours for the portrait painter. It also holds the single entry point
 * that registers the texture groups.
 */
#include <charconv>
#include <string>

#include "content/textures/dress_looks.hpp"
#include "content/textures/textures.hpp"
#include "platform/render/texture_library.hpp"

namespace content {
namespace {

using engine::Image;

// The character a portrait path names: the folder followed by the character index + 1.
int characterOf(const std::string& path, std::string_view folder) {
    // The whole rest of the path must be a number from 1 to AI_NUMBER: "3" gives 2, while "3x",
    // "0" or nothing gives character 0.
    int number = 0;
    const char* first = path.data() + folder.size();
    const char* last = path.data() + path.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < 1 || number > GlobalDefine::AI_NUMBER)
        return 0;
    return number - 1;
}

Image manPortrait(const std::string& path) {
    const auto& dress = Store::AI_Body_limb[characterOf(path, Store::manFaceDir)];
    // Dress entries come from the catalog's own table; any out of range falls back to the first.
    auto pick = [](int index, std::size_t size) {
        return index >= 0 && static_cast<std::size_t>(index) < size ? index : 0;
    };
    // Entry 4 is the face and entry 1 the clothes; the women's rows keep the face in entry 5.
    FaceStyle face = looks::manFaces[pick(dress[4], looks::manFaces.size())];
    return paintPortrait(face, looks::manClothes[pick(dress[1], looks::manClothes.size())].body,
                         paint::rgb(0x2c5f9e));
}

Image girlPortrait(const std::string& path) {
    const auto& dress = Store::AI_girl_limb[characterOf(path, Store::girlFaceDir)];
    auto pick = [](int index, std::size_t size) {
        return index >= 0 && static_cast<std::size_t>(index) < size ? index : 0;
    };
    FaceStyle face = looks::girlFaces[pick(dress[5], looks::girlFaces.size())];
    // A negative entry keeps the face's own hair colour, so it must be tested before pick, which
    // would turn it into 0.
    if (dress[2] >= 0) face.hair = looks::girlHair[pick(dress[2], looks::girlHair.size())];
    return paintPortrait(face, looks::girlClothes[pick(dress[1], looks::girlClothes.size())].body,
                         paint::rgb(0x9a3a6a));
}

}  // namespace

void registerPortraitTextures() {
    // Registered by prefix because the maker reads the character from the path it receives.
    engine::TextureLibrary::addPrefix(std::string(Store::manFaceDir), manPortrait);
    engine::TextureLibrary::addPrefix(std::string(Store::girlFaceDir), girlPortrait);
}

void registerTextures() {
    registerDressTextures();
    registerCourtTextures();
    registerSceneTextures();
    registerPortraitTextures();
}

}  // namespace content
