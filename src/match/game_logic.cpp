#include "match/game_logic.hpp"

void GameLogic::start() {
    touchStartPosition = glm::vec3(0);
    touchMovedPosition = glm::vec3(0);
    fingerTouchTime = 0;
}

void GameLogic::update() {
    ReadFirstTouch();
    // The rally state switch runs here, once the touch of this frame has been read.
}
