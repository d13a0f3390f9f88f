#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

// What serves ads. None is attached here, so nothing is ever ready; tests attach a stand-in.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    virtual bool isReady(std::string_view placement) = 0;
    virtual void show(std::string_view placement) = 0;
    virtual void showBanner(std::string_view placement) = 0;
    virtual void hideBanner() = 0;
};

// The advertising service. An empty placement is the default one (a full-screen ad). No ad
// result reaches the game.
class Advertisement {
public:
    static void initialize(std::string_view gameId, bool testMode);
    static bool isInitialized();
    static bool isReady(std::string_view placement = "");
    static void show(std::string_view placement = "");
    static void setBannerPosition(BannerPosition position);
    static BannerPosition bannerPosition();
    static void showBanner(std::string_view placement);
    static void hideBanner();
    static void attach(std::shared_ptr<AdsProvider> provider);
};

}  // namespace engine
