#pragma once

namespace content {

// The match camera's intro: from the start pose low behind the net round the side of the court to
// the play pose, in time for the first point; it holds the play pose once it has arrived.
inline constexpr const char* kCameraIntroClip = "CameraIntro";
inline constexpr float kCameraIntroLength = 4.8f;

void registerCameraClips();

}  // namespace content
