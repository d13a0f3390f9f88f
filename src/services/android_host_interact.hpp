#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "services/ads_control.hpp"
#include "services/native_handle.hpp"

// The bridge to the app's native side: named calls on its activity for the feature views, the
// small full-screen view, more games, the locked-tour notice, the rewarded video's readiness and
// the analytics counter. Without an activity every call is skipped and each query answers its
// fallback. One bridge lives for the whole process.
class AndroidHostInteract final : public engine::Component {
public:
    // Where the native side places its feature view.
    enum class FeatureViewPosType {
        MIDDLE = 0,
        LEFT = 1,
        RIGHT = 2,
        MIDDLE_LONG = 3,
        Bottom_Left = 4
    };

    static inline engine::Ref<AndroidHostInteract> instance;
    // Real-time seconds of the main menu's launch wait.
    static inline float launchWaitTime = 0;
    static inline bool isWaittingLaunch = true;
    // Set, the bridge lets go of the native side when it loads.
    static inline bool isDebugMode = false;
    static inline float FAKE_LOADING_TIME = 5;
    static inline NativeClassHandle jc;
    static inline NativeObjectHandle currentActivity;

    engine::Ref<AdsControl> adsControl;

    void awake() override;
    void onDestroy() override;

    static void showFeatureView(FeatureViewPosType position);
    static void hideFeatureView();
    static void disableFakeLoading();
    static bool isFakeLoadingShowing();
    static void disableFeatureScreen();
    static void showFullScreenSmall();
    static void hideFullScreenSmall() {}
    static void showFullScreenSmallExit();
    static bool isFullScreenSmallShowing();
    static bool isFullScreenSmallReady();
    static void showMoreGames();
    static void rating();
    static int readCoins();
    static void saveCoins(int amount);
    static void showUnlockSets();
    static void FAclickNumber(int number);
    static void PlayHostAds();
    static bool IsHostAdsReady();
    static bool CanShowAdsVersion();

    // The app's store page, opened by the rate button.
    static constexpr const char* kStorePage =
        "https://play.google.com/store/apps/details?id=com.tennis.worldtour";

private:
    static void refreshActivity();
};
