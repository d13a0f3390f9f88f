/*
 * Passes the game's ad requests to the engine's advertising service. Loading initializes the
 * service and registers the component in ads, through which other code reaches it. Full-screen ads
 * and videos are asked for at once, while a banner waits in a routine.
 */
#include "services/ads_control.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "platform/host/ads.hpp"

namespace {

constexpr std::string_view kMatchScene = "hardcourt";
constexpr float kHideDelay = 3;
constexpr double kBannerPoll = 0.5;

}  // namespace

void AdsControl::start() {
    engine::GameObject::dontDestroyOnLoad(gameObject());
    ads = engine::Ref<AdsControl>(this);
    engine::Advertisement::initialize(HostappId, false);
    // The method is looked up by this string, which must match its entry in ENGINE_NAMED_METHODS.
    if (engine::SceneManager::activeSceneName() == kMatchScene) invoke("hide", kHideDelay);
}

void AdsControl::showAds() {
    if (engine::Advertisement::isReady()) engine::Advertisement::show();
}

void AdsControl::ShowBanner() {
    startRoutine(bannerSequence());
}

void AdsControl::showHostBanner() {
    startRoutine(bannerSequence());
}

void AdsControl::ShowU_RewardedVideo() {
    engine::Advertisement::show(myPlacementId);
}

void AdsControl::ShowRewardedVIdeo() {
    if (engine::Advertisement::isReady(myPlacementId)) engine::Advertisement::show(myPlacementId);
}

engine::Routine AdsControl::bannerSequence() {
    engine::Advertisement::setBannerPosition(engine::BannerPosition::BottomCenter);
    // The first test comes before any wait, so a ready banner appears without delay.
    while (!engine::Advertisement::isReady(placementIdbanner))
        co_await engine::wait(kBannerPoll);
    engine::Advertisement::showBanner(placementIdbanner);
}
