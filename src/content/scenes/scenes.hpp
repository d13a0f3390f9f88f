#pragma once

namespace content {

inline constexpr const char* kMenuScene = "main_start_UI";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMatchScene = "hardcourt";

// The three scenes of the game.
void registerScenes();

void buildMenuScene();
void buildLoadingScene();
void buildMatchScene();

}  // namespace content
