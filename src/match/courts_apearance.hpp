#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "platform/render/texture.hpp"

// Gives a hard court the colour of the chosen tour when the court starts; grass and clay keep
// the look they were built with.
class CourtsApearance : public engine::Component {
public:
    // Set in the court: the inner court, the surround and their textures by hard-court colour.
    engine::Ref<engine::GameObject> Court1;
    engine::Ref<engine::GameObject> OutCourt;
    std::vector<engine::Texture> insdiehard;
    std::vector<engine::Texture> outsidehard;

    void start() override;
};
