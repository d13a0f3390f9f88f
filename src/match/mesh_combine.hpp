#pragma once

#include "platform/core/component.hpp"

// Merges the meshes of its object and its children into one mesh on its own filter when it
// starts, each as a sub-mesh of its own placed where it was drawn, so that static scenery costs
// one draw. The children that carried the meshes stay hidden afterwards.
class MeshCombine : public engine::Component {
public:
    void start() override;
};
