#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

// Drives the advertising service: the full-screen ad, the rewarded video and the bottom banner.
// The object persists across scene loads; no ad result comes back to the game.
class AdsControl final : public engine::Component {
public:
    // The ads component that started last.
    static inline engine::Ref<AdsControl> ads;
    // Cleared while a screen that keeps banners off is shown.
    static inline bool isBanner = true;
    static inline std::string outputMessage;

    std::string HostappId;
    std::string myPlacementId = "rewardedVideo";
    std::string placementIdbanner = "bannerPlacement";
    std::string AppId;
    std::string bannerId;
    std::string interstetialId;
    std::string rewardedVideoid;

    static void OutputMessage(std::string_view message) { outputMessage = message; }

    void start() override;

    void showAds();
    void ShowBanner();
    void showHostBanner();
    void ShowU_RewardedVideo();
    void ShowRewardedVIdeo();
    void hide() {}
    void HideBanner() {}
    void ShowInterstitial() {}
    void RequestInterstitial() {}
    void RequestBanner() {}
    void CreateAndLoadRewardedAd() {}
    void ShowRewardedAd() {}

    ENGINE_NAMED_METHODS(AdsControl, {"hide", &AdsControl::hide})

private:
    // Polls until the banner placement is ready, however long that takes.
    engine::Routine bannerSequence();
};
