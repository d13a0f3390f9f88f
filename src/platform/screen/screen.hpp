#pragma once

namespace engine {

// The screen's size in pixels and its DPI (0 when the platform does not know it). The backend
// sets them before the first scene loads.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void set(int width, int height, float dpi) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }

private:
    static inline int width_ = 800;
    static inline int height_ = 480;
    static inline float dpi_ = 0;
};

}  // namespace engine
