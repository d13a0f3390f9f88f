/*
 * Derives the screen scale from the standard size once, until initPara is set, so later Init calls
 * change nothing. It also supplies a default DPI when the platform reports 0.
 */
#include "data/global_define.hpp"

#include "platform/screen/screen.hpp"

void GlobalDefine::Init() {
    if (!initPara) {
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        screenScaleX = width / STANDARD_SCREEN_WIDETH;
        screenScaleY = height / STANDARD_SCREEN_HEIGHT;
        screenScale = {screenScaleX, screenScaleY};
        // Widths within 50 pixels of the standard, both limits included, count as equal.
        if (STANDARD_SCREEN_WIDETH + 50 < width) {
            currentScreenArea = screenArea::largeThan800;
        } else if (STANDARD_SCREEN_WIDETH - 50 > width) {
            currentScreenArea = screenArea::smallThan800;
        } else {
            currentScreenArea = screenArea::equal800;
        }
    }
    initPara = true;
}

float GlobalDefine::GetDPI() {
    const float dpi = engine::Screen::dpi();
    return dpi == 0 ? DEAULT_SCREEN_DPI : dpi;
}
