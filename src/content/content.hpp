#pragma once

namespace content {

// Registers every scene and template of the game with the engine. Call once, before the first
// scene loads.
void registerAll();

}  // namespace content
