/*
 * Checks that the static Advertisement front end hands calls to the attached provider and falls
 * back to logging when there is none. A recording provider notes each call as one line of text, so
 * a test can compare the whole sequence with what it asked for. The attachment is static and would
 * outlast a test, so the fixture detaches after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/host/ads.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Answers readiness from a list the test fills in and writes down calls in the order they arrive.
class FakeAds : public AdsProvider {
public:
    std::vector<std::string> ready;
    std::vector<std::string> calls;

    bool isReady(std::string_view placement) override {
        calls.push_back("isReady " + std::string(placement));
        for (const auto& r : ready)
            if (r == placement) return true;
        return false;
    }
    void show(std::string_view placement) override {
        calls.push_back("show " + std::string(placement));
    }
    void showBanner(std::string_view placement) override {
        calls.push_back("showBanner " + std::string(placement));
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
};

class Ads : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Detached before the base teardown, so a fake attached by one test does not answer in the
        // next.
        Advertisement::attach(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(Ads, WithoutAProviderNothingIsReadyAndShowingOnlyLogs) {
    Advertisement::initialize("1234567", true);
    EXPECT_TRUE(Advertisement::isInitialized());
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "1234567"));

    EXPECT_FALSE(Advertisement::isReady());
    EXPECT_FALSE(Advertisement::isReady("rewardedVideo"));
    // These calls return nothing, so the log is what shows whether the named or the default
    // placement was used.
    Advertisement::show("rewardedVideo");
    Advertisement::show();
    Advertisement::showBanner("bannerPlacement");
    Advertisement::hideBanner();
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "\"rewardedVideo\""));
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "default placement"));
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "\"bannerPlacement\""));
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "no banner to hide"));
    EXPECT_FALSE(Log::contains(LogLevel::Warning, ""));
    EXPECT_FALSE(Log::contains(LogLevel::Error, ""));
}

TEST_F(Ads, TheBannerPositionIsKept) {
    for (BannerPosition position :
         {BannerPosition::TopLeft, BannerPosition::TopCenter, BannerPosition::TopRight,
          BannerPosition::BottomLeft, BannerPosition::BottomCenter, BannerPosition::BottomRight,
          BannerPosition::Center}) {
        Advertisement::setBannerPosition(position);
        EXPECT_EQ(Advertisement::bannerPosition(), position);
    }
}

TEST_F(Ads, AnAttachedProviderGetsEveryCallUntilDetached) {
    auto fake = std::make_shared<FakeAds>();
    fake->ready = {"rewardedVideo"};
    Advertisement::attach(fake);

    EXPECT_TRUE(Advertisement::isReady("rewardedVideo"));
    EXPECT_FALSE(Advertisement::isReady());
    Advertisement::show();
    Advertisement::show("rewardedVideo");
    Advertisement::showBanner("bannerPlacement");
    Advertisement::hideBanner();
    // A call without a placement arrives with an empty name, so its entry is the verb and the
    // space after it.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"isReady rewardedVideo", "isReady ", "show ",
                                                     "show rewardedVideo",
                                                     "showBanner bannerPlacement", "hideBanner"}));
    EXPECT_FALSE(Log::contains(LogLevel::Debug, "no ads here"));

    Advertisement::attach(nullptr);
    EXPECT_FALSE(Advertisement::isReady("rewardedVideo"));
    Advertisement::show("rewardedVideo");
    // Still the six calls from before the detach; the test's own shared pointer keeps the fake
    // readable.
    EXPECT_EQ(fake->calls.size(), 6u);
}

}  // namespace
