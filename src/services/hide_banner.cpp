/*
 * Clears a flag shared through AdsControl while enabled and sets it again on disable.
 */
#include "services/hide_banner.hpp"

#include "services/ads_control.hpp"

void HideBanner::onEnable() {
    AdsControl::isBanner = false;
}

void HideBanner::onDisable() {
    AdsControl::isBanner = true;
}
