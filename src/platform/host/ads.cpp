/*
 * Forwards ad requests to one attached provider and, when there is none, logs a debug line
 * instead, so callers need no check of their own. Provider, initialized flag and banner position
 * share a single static state that no lock guards. Readiness and showing depend on the provider
 * alone, not on the flag that initialize sets.
 */
#include "platform/host/ads.hpp"

#include <string>

#include "platform/core/log.hpp"

namespace engine {
namespace {

struct AdsState {
    std::shared_ptr<AdsProvider> provider;
    bool initialized = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
};

// Built on first use, so it is ready even for a call made while other statics are still being
// constructed.
AdsState& state() {
    static AdsState instance;
    return instance;
}

std::string describe(std::string_view placement) {
    return placement.empty() ? std::string("the default placement")
                             : "placement \"" + std::string(placement) + "\"";
}

}  // namespace

void Advertisement::initialize(std::string_view gameId, bool testMode) {
    state().initialized = true;
    Log::debug("Advertisement: initialized with game id \"" + std::string(gameId) + "\"" +
               (testMode ? " in test mode" : ""));
}

bool Advertisement::isInitialized() {
    return state().initialized;
}

// Without a provider the answer is false for every placement.
bool Advertisement::isReady(std::string_view placement) {
    const auto& provider = state().provider;
    return provider && provider->isReady(placement);
}

void Advertisement::show(std::string_view placement) {
    if (const auto& provider = state().provider) {
        provider->show(placement);
        return;
    }
    Log::debug("Advertisement: no ads here; not showing " + describe(placement));
}

void Advertisement::setBannerPosition(BannerPosition position) {
    state().bannerPosition = position;
}

BannerPosition Advertisement::bannerPosition() {
    return state().bannerPosition;
}

void Advertisement::showBanner(std::string_view placement) {
    if (const auto& provider = state().provider) {
        provider->showBanner(placement);
        return;
    }
    Log::debug("Advertisement: no ads here; not showing the banner of " + describe(placement));
}

void Advertisement::hideBanner() {
    if (const auto& provider = state().provider) {
        provider->hideBanner();
        return;
    }
    Log::debug("Advertisement: no ads here; no banner to hide");
}

// Replaces the previous provider; attaching null goes back to logging only.
void Advertisement::attach(std::shared_ptr<AdsProvider> provider) {
    state().provider = std::move(provider);
}

}  // namespace engine
