#pragma once

#include "platform/core/component.hpp"

// A component that scenes may carry on a bouncing ball; it keeps no data and does nothing when
// it loads or each frame.
class TennisBounce : public engine::Component {
public:
    void awake() override {}
    void update() override {}
};
