#pragma once

#include "platform/core/component.hpp"

// A marker on screens that must not get a banner: while its object is enabled no new banner
// sequence starts. A banner already shown stays.
class HideBanner final : public engine::Component {
public:
    void Hide() {}

    void onEnable() override;
    void onDisable() override;
};
