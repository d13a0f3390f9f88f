#pragma once

namespace content {

inline constexpr const char* kMenuScene = "main_start_UI";

void registerScenes();

}  // namespace content
