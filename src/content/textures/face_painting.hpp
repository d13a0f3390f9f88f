#pragma once

#include <cstdint>

#include "platform/render/image.hpp"

namespace content {

struct FaceStyle {
    engine::Color32 skin;
    engine::Color32 hair;  // the cropped hair painted on the scalp
    engine::Color32 eyes;
    engine::Color32 lips;
    bool beard = false;
    bool lashes = false;    // the women's faces
    float hairline = 0.2f;  // how far down the forehead the hair comes, 0..1 of the face
};

// A head's picture as it wraps round a sphere: the face at a quarter of the width (where the
// sphere's +z front is), the back of the head at three quarters, the scalp along the top rows.
engine::Image paintFace(const FaceStyle& style, int width = 128, int height = 64);

// A front view of the face for the menus' portraits, cut from the wrapped picture.
engine::Image paintPortrait(const FaceStyle& face, engine::Color32 shirt, engine::Color32 backdrop,
                            int size = 96);

}  // namespace content
