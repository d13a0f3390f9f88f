#pragma once

namespace content {

inline constexpr const char* kWidgetTestScene = "widget_test";

// A test screen of the toolkit: a button that counts its clicks and the music and sound switches
// of the settings, with the menu sound player. Needs the service templates registered too.
void registerWidgetTestScene();

}  // namespace content
