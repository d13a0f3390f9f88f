#pragma once

// Registration of the object templates that the match builds from the catalog's paths.
namespace content {

// "court/Hardcourt_Prefab", "court/Meadow_Prefab", "court/RED_Prefab", "court/US_Prefab".
void registerCourtTemplates();
// "player/player_man_prefab", "player/AI_man_prefab", "player/player_girl_prefab",
// "player/AI_girl_prefab".
void registerPlayerTemplates();

}  // namespace content
