/*
 * Condenses a raw touch into a flick's direction, length, time and speed, with zeros or a default
 * in place of unusable input.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "data/global_define.hpp"
#include "match/game_logic.hpp"

void GameLogic::fingerPara::SetFingerPara(const glm::vec3& fingerStart, const glm::vec3& fingerEnd,
                                          float fingerTouchTime) {
    // The tutorial writes these registers too, so nothing unusable may pass into the shot maths.
    direction = glm::vec3(fingerEnd.x - fingerStart.x, fingerEnd.y - fingerStart.y, 0);
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) direction = glm::vec3(0);
    touchTime = std::isfinite(fingerTouchTime) && fingerTouchTime > 0 ? fingerTouchTime : 0;

    // Read before the next step drops the sign of y.
    fingerTouchUp = direction.y >= 0;
    direction.y = std::fabs(direction.y);

    float dpi = GlobalDefine::GetDPI();
    if (!std::isfinite(dpi) || dpi <= 0) dpi = GlobalDefine::DEAULT_SCREEN_DPI;
    // At 160 dpi, 320 pixels make 2 inches; moved in 0.25 s, that is a speed of 8.
    actualLength = glm::length(direction) / dpi;
    if (!std::isfinite(actualLength)) actualLength = 0;

    // The time limit also keeps the division below away from zero.
    const bool tooShortOrQuick =
        actualLength < kShortestFlickLength || touchTime < kShortestFlickTime;
    speed = tooShortOrQuick ? 0 : actualLength / touchTime;
}
