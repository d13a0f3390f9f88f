/*
 * Forwards the game's requests to named methods of the native activity. The class and activity
 * handles are static: awake fills them and the static methods share them, so callers need no
 * bridge object. The banner and the rewarded video go through AdsControl instead, and the coin
 * total is kept both by the activity and in the preferences.
 */
#include "services/android_host_interact.hpp"

#include "data/game_data.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/host/native_bridge.hpp"
#include "platform/store/prefs.hpp"

void AndroidHostInteract::awake() {
    if (AdsControl* found = engine::World::get().findObjectOfType<AdsControl>())
        adsControl = engine::Ref<AdsControl>(found);
    // A second bridge, as when its scene loads again, destroys its own object and leaves the first
    // one registered.
    if (instance && instance.get() != this) {
        engine::GameObject::destroy(&gameObject());
    } else {
        instance = engine::Ref<AndroidHostInteract>(this);
        engine::GameObject::dontDestroyOnLoad(gameObject());
        // The bridge takes hold of the native side when the platform has an activity attached
        // (the phone's, or a desktop stand-in); otherwise it stays inert.
        if (!jc) {
            // The class handle is static and can outlive a bridge object, so a later bridge takes
            // it again only when it is empty.
            jc = NativeClassHandle::platform();
            currentActivity = jc.getStatic("currentActivity");
        }
    }
    // Also a copy that removes itself lets go of the native side in debug mode.
    if (isDebugMode) {
        jc.reset();
        currentActivity.reset();
    }
}

void AndroidHostInteract::onDestroy() {
    // A copy that removed itself also comes through here and must not clear the register of the
    // bridge that stays.
    if (instance.get() == this) instance.reset();
}

void AndroidHostInteract::refreshActivity() {
    // Android can replace an activity while the process lives, so the two queries for what is
    // showing fetch the current one first. Without a class handle the old value stays.
    if (jc) currentActivity = jc.getStatic("currentActivity");
}

void AndroidHostInteract::showFeatureView(FeatureViewPosType position) {
    currentActivity.call("internalShowFeatureView", static_cast<int>(position));
}

void AndroidHostInteract::hideFeatureView() {
    currentActivity.call("internalHideFeatureView");
}

void AndroidHostInteract::disableFakeLoading() {
    currentActivity.call("internalHideFakeLoading");
}

bool AndroidHostInteract::isFakeLoadingShowing() {
    refreshActivity();
    // Without an activity the answer is true, so a caller that waits for the loading view to end
    // needs a limit of its own.
    return currentActivity.callBool("isFakeLoadingShowing", true);
}

void AndroidHostInteract::disableFeatureScreen() {
    currentActivity.call("internalDisableFeatureScreen");
}

void AndroidHostInteract::showFullScreenSmall() {
    // Shows the banner of AdsControl rather than calling the activity, and does nothing while
    // isBanner is cleared or no ads component is registered.
    if (AdsControl::isBanner && AdsControl::ads) AdsControl::ads->ShowBanner();
}

void AndroidHostInteract::showFullScreenSmallExit() {
    currentActivity.call("internalShowFullScreenExitSmall");
}

bool AndroidHostInteract::isFullScreenSmallShowing() {
    refreshActivity();
    return currentActivity.callBool("internalIsFullScreenSmallShowing", false);
}

bool AndroidHostInteract::isFullScreenSmallReady() {
    return currentActivity.callBool("internalIsFulScreenSmallReady", false);
}

void AndroidHostInteract::showMoreGames() {
    currentActivity.call("internalMoreGames");
}

void AndroidHostInteract::rating() {
    engine::Log::debug("Rating");
    engine::Application::openURL(kStorePage);
}

int AndroidHostInteract::readCoins() {
    // Read first because it serves as the fallback: with 250 stored and no activity the result is
    // 250, while an attached activity's own amount takes precedence.
    const int stored = engine::PlayerPrefs::getInt(GameData::PLAYER_SUM_COIN_NAME,
                                                   GameData::PLAYER_SUM_COIN_DEFAULT);
    return currentActivity.callInt("internalGetGoldAmounts", stored);
}

void AndroidHostInteract::saveCoins(int amount) {
    // Both places get the amount, so readCoins still finds it in the preferences when no activity
    // answers.
    currentActivity.call("internalSaveGoldAmounts", amount);
    engine::PlayerPrefs::setInt(GameData::PLAYER_SUM_COIN_NAME, amount);
}

void AndroidHostInteract::showUnlockSets() {
    currentActivity.call("internalShowUnlockSets");
}

void AndroidHostInteract::FAclickNumber(int number) {
    currentActivity.call("internalFlurryButton", number);
}

void AndroidHostInteract::PlayHostAds() {
    if (AdsControl::ads) AdsControl::ads->ShowU_RewardedVideo();
}

bool AndroidHostInteract::IsHostAdsReady() {
    return currentActivity.callBool("HostAdsIsReady", false);
}

bool AndroidHostInteract::CanShowAdsVersion() {
    return currentActivity.callBool("CanShowAdsVersion", false);
}
