/*
 * Answers the calls the game would make to a phone's native side and its ad service, and logs each
 * of them except the readiness question for ads. Calls are told apart by method or placement name;
 * unknown names are harmless and get a plain false or zero. The only state is the gold amount,
 * written through call and read back through callInt.
 */
#include "app/desktop_activity.hpp"

#include <memory>
#include <string>

#include "platform/core/log.hpp"
#include "platform/store/prefs.hpp"

namespace app {
namespace {

constexpr std::string_view kRewardedPlacement = "rewardedVideo";
constexpr const char* kCoinKey = "player_sum_coining";
constexpr int kCoinDefault = 350000;

std::string describe(std::string_view method, std::optional<int> arg) {
    std::string text(method);
    if (arg) {
        text += '(';
        text += std::to_string(*arg);
        text += ')';
    }
    return text;
}

}  // namespace

// Only a gold save that carries an argument changes anything; without one the amount stays as it
// was and the call is just logged.
void DesktopActivity::call(std::string_view method, std::optional<int> arg) {
    if (method == "internalSaveGoldAmounts" && arg) gold_ = *arg;
    engine::Log::debug("DesktopActivity: " + describe(method, arg));
}

bool DesktopActivity::callBool(std::string_view method, std::optional<int> arg) {
    const bool answer = method == "HostAdsIsReady" || method == "CanShowAdsVersion";
    engine::Log::debug("DesktopActivity: " + describe(method, arg) + " answers " +
                       (answer ? "true" : "false"));
    return answer;
}

int DesktopActivity::callInt(std::string_view method, std::optional<int> arg) {
    int answer = 0;
    // The amount given in this run wins, then the stored one, then 350000. The test is for
    // presence, not value, so a saved 0 is answered as 0 and does not fall back.
    if (method == "internalGetGoldAmounts")
        answer = gold_ ? *gold_ : engine::PlayerPrefs::getInt(kCoinKey, kCoinDefault);
    engine::Log::debug("DesktopActivity: " + describe(method, arg) + " answers " +
                       std::to_string(answer));
    return answer;
}

bool DesktopAds::isReady(std::string_view) {
    return true;
}

void DesktopAds::show(std::string_view placement) {
    // Other placements end here and send nothing back; only the rewarded one reports that it was
    // watched.
    if (placement != kRewardedPlacement) {
        engine::Log::debug("DesktopAds: full-screen ad shown");
        return;
    }
    engine::Log::debug("DesktopAds: rewarded video watched to the end");
    engine::NativeBridge::post("BillingManager", "HostPlayerdFinished");
}

void DesktopAds::showBanner(std::string_view placement) {
    engine::Log::debug("DesktopAds: banner shown in " + std::string(placement));
}

void DesktopAds::hideBanner() {
    engine::Log::debug("DesktopAds: banner hidden");
}

void attachDesktopStandIns() {
    engine::NativeBridge::attach(std::make_shared<DesktopActivity>());
    engine::Advertisement::attach(std::make_shared<DesktopAds>());
}

}  // namespace app
