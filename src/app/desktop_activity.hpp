#pragma once

#include <optional>
#include <string_view>

#include "platform/host/ads.hpp"
#include "platform/host/native_bridge.hpp"

namespace app {

// The desktop's stand-in for the phone app's native side: it logs the feature-view, more-games
// and analytics calls, keeps the gold amount it is given, and says that rewarded videos can be
// shown and are ready.
class DesktopActivity final : public engine::NativeActivity {
public:
    void call(std::string_view method, std::optional<int> arg) override;
    bool callBool(std::string_view method, std::optional<int> arg) override;
    int callInt(std::string_view method, std::optional<int> arg) override;

private:
    std::optional<int> gold_;
};

// The desktop's stand-in advertising service: every placement is ready; a rewarded video is
// "watched" at once, and the native side then calls the game back as a phone's would, through
// the bridge's queue, so the coins arrive on the next frame.
class DesktopAds final : public engine::AdsProvider {
public:
    bool isReady(std::string_view placement) override;
    void show(std::string_view placement) override;
    void showBanner(std::string_view placement) override;
    void hideBanner() override;
};

// Attaches both stand-ins; call before the first scene loads, so that the bridge finds the
// activity when it loads.
void attachDesktopStandIns();

}  // namespace app
