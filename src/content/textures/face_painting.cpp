/*
 * Paints a head as a flat picture that wraps round a sphere, and projects the front of such a
 * picture back into a portrait. Both views come from the same painter, so a changed feature shows
 * in both. The portrait lookup relies on the wrapped layout: the face centre at a quarter of the
 * width, and rows running evenly from crown to chin by angle.
 */
#include "content/textures/face_painting.hpp"

#include <algorithm>
#include <cmath>

#include "content/textures/painting.hpp"

namespace content {

using engine::Color32;
using engine::Image;
using paint::shade;

// Features are painted back to front, each over the last, so their order matters. Positions and
// radii are shares of the width and height, which keeps the proportions at other sizes with the
// same 2:1 ratio.
Image paintFace(const FaceStyle& style, int width, int height) {
    Image image = paint::grainy(style.skin, width, height, 0.04f, 11);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float front = w * 0.25f;
    // Rows count the angle down from the crown: the equator is the middle row.
    for (int x = 0; x < width; ++x) {
        // 0 at the face's centre line, 1 at the back of the head.
        float around = std::fabs(std::remainder(x + 0.5f - front, w)) / (w * 0.5f);
        // The squared term keeps the hairline nearly level over the face and drops it steeply
        // behind. With hairline 0.2 and 64 rows, hair covers 9 rows at the front and 30 at the
        // back.
        float hairRow = h * (0.12f + style.hairline * 0.18f + 0.32f * around * around);
        for (int y = 0; y < static_cast<int>(hairRow); ++y)
            image.set(x, y, shade(style.hair, 1 + 0.12f * paint::hashNoise(x, y, 5)));
    }
    // Ears at the sides.
    paint::ellipse(image, front + w * 0.25f, h * 0.5f, w * 0.02f, h * 0.07f,
                   shade(style.skin, 0.9f));
    // This ear is centred on column 0, so half of it belongs at the right edge of the picture.
    paint::wrappedEllipse(image, front - w * 0.25f, h * 0.5f, w * 0.02f, h * 0.07f,
                          shade(style.skin, 0.9f));
    const float eyeY = h * 0.44f, eyeDx = w * 0.045f;
    for (float side : {-1.0f, 1.0f}) {
        float ex = front + side * eyeDx;
        // Brow first, then the white, then the iris, which is smaller than the white and must come
        // after it to be seen.
        paint::ellipse(image, ex, eyeY - h * 0.07f, w * 0.028f, h * 0.012f,
                       shade(style.hair, 0.8f));
        paint::ellipse(image, ex, eyeY, w * 0.022f, h * 0.03f, {245, 245, 240, 255});
        paint::ellipse(image, ex, eyeY, w * 0.011f, h * 0.026f, style.eyes);
        if (style.lashes)
            paint::ellipse(image, ex, eyeY - h * 0.03f, w * 0.026f, h * 0.01f, {30, 20, 20, 255});
    }
    paint::ellipse(image, front, h * 0.55f, w * 0.012f, h * 0.05f, shade(style.skin, 0.85f));
    // Noise above -0.2 leaves about 60 percent of the pixels tinted, which gives stubble with skin
    // showing through. The lips lie inside this area and are painted afterwards to stay clear.
    if (style.beard) {
        for (int y = static_cast<int>(h * 0.56f); y < static_cast<int>(h * 0.78f); ++y)
            for (int x = static_cast<int>(front - w * 0.09f);
                 x < static_cast<int>(front + w * 0.09f); ++x)
                if (paint::hashNoise(x, y, 9) > -0.2f)
                    image.set(x, y, paint::mix(image.at(x, y), style.hair, 0.6f));
    }
    paint::ellipse(image, front, h * 0.66f, w * 0.035f, h * 0.018f, style.lips);
    return image;
}

Image paintPortrait(const FaceStyle& face, Color32 shirt, Color32 backdrop, int size) {
    // Twice the default size, so that the enlarged front half keeps finer detail.
    Image wrapped = paintFace(face, 256, 128);
    Image portrait =
        Image::verticalGradient(shade(backdrop, 1.2f), shade(backdrop, 0.7f), size, size);
    // Shoulders, then the head over them.
    paint::ellipse(portrait, size * 0.5f, size * 1.05f, size * 0.48f, size * 0.3f, shirt);
    const float cx = size * 0.5f, cy = size * 0.45f, rx = size * 0.3f, ry = size * 0.36f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Points outside the head's oval keep the shoulders or backdrop already painted there.
            if (dx * dx + dy * dy > 1) continue;
            // The front half of the head: longitude from the face's centre, latitude from the
            // crown, as the wrapped picture lays them out.
            float lon =
                std::asin(std::clamp(dx, -1.0f, 1.0f) / std::sqrt(std::max(1 - dy * dy, 1e-4f)));
            float lat = std::acos(std::clamp(-dy, -1.0f, 1.0f));
            // The visible longitudes, -90 to 90 degrees, cover the first half of the width: the
            // centre gives column 64 of 256.
            int sx = static_cast<int>(wrapped.width * (0.25f + lon / 6.2831853f));
            int sy = static_cast<int>(wrapped.height * lat / 3.1415927f);
            // The clamp catches the far ends, such as the chin, where the latitude can give row
            // 128 of 128.
            portrait.set(x, y,
                         wrapped.at(std::clamp(sx, 0, wrapped.width - 1),
                                    std::clamp(sy, 0, wrapped.height - 1)));
        }
    }
    return portrait;
}

}  // namespace content
