#pragma once

#include <array>
#include <string_view>

// Resource paths of the textures that the scenes and models use besides the catalog's, and the
// registration of every generated texture.
namespace content {

// Colours of the stadium floor round a hard court and of its stands, one per hard-court colour
// of the tours.
inline constexpr std::array<std::string_view, 5> kInsideHardTextures = {
    "Texture/Stadium/InsideHard1", "Texture/Stadium/InsideHard2", "Texture/Stadium/InsideHard3",
    "Texture/Stadium/InsideHard4", "Texture/Stadium/InsideHard5"};
inline constexpr std::array<std::string_view, 5> kOutsideHardTextures = {
    "Texture/Stadium/OutsideHard1", "Texture/Stadium/OutsideHard2", "Texture/Stadium/OutsideHard3",
    "Texture/Stadium/OutsideHard4", "Texture/Stadium/OutsideHard5"};

// The stadium's own look, kept on grass and clay.
inline constexpr std::string_view kApronTexture = "Texture/Stadium/Apron";
inline constexpr std::string_view kStandsTexture = "Texture/Stadium/Stands";
inline constexpr std::string_view kBoardTexture = "Texture/Stadium/Board";

inline constexpr std::string_view kGrassTexture = "Texture/Court/Grass";
inline constexpr std::string_view kGrassOutsideTexture = "Texture/Court/GrassOutside";
inline constexpr std::string_view kClayTexture = "Texture/Court/RedClay";
inline constexpr std::string_view kClayOutsideTexture = "Texture/Court/RedClayOutside";
inline constexpr std::string_view kNetTexture = "Texture/Court/Net";

inline constexpr std::string_view kBallTexture = "Texture/Ball/Tennis";
inline constexpr std::string_view kBlobShadowTexture = "Texture/Shadow/Blob";
inline constexpr std::string_view kBounceMarkTexture = "Texture/Shadow/BounceMark";
inline constexpr std::string_view kLoadingPicture = "Texture/Loading/Loading";

// Registers the generators of every texture path: the catalog's dress, court and portrait
// paths and the ones above.
void registerTextures();

void registerDressTextures();
void registerCourtTextures();
void registerSceneTextures();
void registerPortraitTextures();

}  // namespace content
