/*
 * Drives the advertising component and the bridge calls that lead to it against a fake service
 * that records what it is asked to show. Each test attaches a fresh fake, starts the component,
 * and steps the game by frames, 60 to a second. A test makes a placement ready by adding it to the
 * fake's list. Banner requests also depend on the shared flag AdsControl::isBanner, which the
 * HideBanner markers change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "services/ads_control.hpp"
#include "services/android_host_interact.hpp"
#include "services/hide_banner.hpp"
#include "services_fixture.hpp"

namespace {

// An advertising service whose placements become ready when the test says so.
class FakeAds : public engine::AdsProvider {
public:
    std::vector<std::string> ready;
    std::vector<std::string> shown;
    int readyChecks = 0;

    // Counts each query, so a test can see how often a waiting sequence polls even while nothing
    // is shown.
    bool isReady(std::string_view placement) override {
        ++readyChecks;
        return std::find(ready.begin(), ready.end(), placement) != ready.end();
    }
    // Ads and banners go into the same list with a word in front, which keeps their order and
    // tells the two kinds apart.
    void show(std::string_view placement) override {
        shown.push_back("show " + std::string(placement));
    }
    void showBanner(std::string_view placement) override {
        shown.push_back("banner " + std::string(placement));
    }
    void hideBanner() override { shown.emplace_back("hide banner"); }
};

class AdsComponent : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Advertisement::attach(ads_);
    }

    // The id is set between adding the component and the first frame, because starting happens in
    // that frame and uses it.
    AdsControl& startAds(std::string id = "game-1") {
        auto& ads = engine::GameObject::create("Ads").addComponent<AdsControl>();
        ads.HostappId = std::move(id);
        frames(1);
        return ads;
    }

    std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
};

TEST_F(AdsComponent, TheLastStartedComponentServesAndPersistsAcrossScenes) {
    AdsControl& first = startAds("first");
    EXPECT_EQ(AdsControl::ads.get(), &first);
    EXPECT_TRUE(first.gameObject().keptAcrossLoads());
    EXPECT_TRUE(engine::Advertisement::isInitialized());
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Debug, "\"first\""));
    EXPECT_EQ(first.myPlacementId, "rewardedVideo");
    EXPECT_EQ(first.placementIdbanner, "bannerPlacement");

    AdsControl& second = startAds("second");
    EXPECT_EQ(AdsControl::ads.get(), &second);
}

TEST_F(AdsComponent, TheFullScreenAdShowsOnlyWhenReadyButTheRewardedVideoIsNeverAsked) {
    AdsControl& ads = startAds();
    ads.showAds();
    EXPECT_TRUE(ads_->shown.empty());
    ads_->ready = {""};
    ads.showAds();
    EXPECT_EQ(ads_->shown, (std::vector<std::string>{"show "}));

    ads_->shown.clear();
    ads.ShowRewardedVIdeo();
    EXPECT_TRUE(ads_->shown.empty());
    // With the same placements ready, ShowRewardedVIdeo showed nothing, while this call goes
    // straight to show.
    AndroidHostInteract::PlayHostAds();
    EXPECT_EQ(ads_->shown, (std::vector<std::string>{"show rewardedVideo"}));
}

TEST_F(AdsComponent, ABannerSequencePollsEveryHalfSecondOfGameTimeUntilThePlacementIsReady) {
    AdsControl& ads = startAds();
    AndroidHostInteract::showFullScreenSmall();
    AndroidHostInteract::showFullScreenSmall();
    EXPECT_EQ(engine::Advertisement::bannerPosition(), engine::BannerPosition::BottomCenter);
    // Each sequence checks once within the call itself, before any frame has passed.
    EXPECT_EQ(ads_->readyChecks, 2);

    // 45 frames are 0.75 s, which covers the poll at 0.5 s but not the next one at 1 s.
    frames(45);
    EXPECT_EQ(ads_->readyChecks, 2 + 2);  // each sequence again at 0.5 s

    // A frozen game holds the polls.
    engine::Time::setTimeScale(0);
    frames(60);
    EXPECT_EQ(ads_->readyChecks, 4);
    engine::Time::setTimeScale(1);

    ads_->ready = {"bannerPlacement"};
    // Together with the 45 frames before the freeze this makes about 1.27 s of game time, past the
    // poll at 1 s. Both sequences find the placement ready there, show their banner and end.
    frames(31);
    EXPECT_EQ(ads_->shown,
              (std::vector<std::string>{"banner bannerPlacement", "banner bannerPlacement"}));
    const int checks = ads_->readyChecks;
    frames(60);
    EXPECT_EQ(ads_->readyChecks, checks);
    EXPECT_EQ(engine::World::get().routineCount(), 0u);
    (void)ads;
}

TEST_F(AdsComponent, AShownHideBannerMarkerKeepsNewBannersOffUntilItIsDisabled) {
    startAds();
    ads_->ready = {"bannerPlacement"};
    engine::GameObject& screen = engine::GameObject::create("Screen");
    screen.addComponent<HideBanner>().Hide();
    EXPECT_FALSE(AdsControl::isBanner);
    AndroidHostInteract::showFullScreenSmall();
    // Hide changes only the flag: no "hide banner" reached the service either.
    EXPECT_TRUE(ads_->shown.empty());

    screen.setActive(false);
    EXPECT_TRUE(AdsControl::isBanner);
    AndroidHostInteract::showFullScreenSmall();
    EXPECT_EQ(ads_->shown, (std::vector<std::string>{"banner bannerPlacement"}));

    // The last marker to change wins.
    engine::GameObject& other = engine::GameObject::create("Other");
    other.addComponent<HideBanner>();
    screen.setActive(true);
    other.setActive(false);
    // One flag is shared by the markers and they are not counted, so disabling the second one
    // allows banners although the first is still active.
    EXPECT_TRUE(AdsControl::isBanner);
}

TEST_F(AdsComponent, InTheMatchSceneTheComponentHidesItselfThreeSecondsAfterStarting) {
    engine::SceneManager::add("hardcourt",
                              [] { engine::GameObject::create("Ads").addComponent<AdsControl>(); });
    engine::World::get().loadSceneNow("hardcourt");
    frames(1);
    ASSERT_TRUE(AdsControl::ads);
    EXPECT_TRUE(AdsControl::ads->isInvoking("hide"));
    // 185 frames are about 3.08 s, just past the three-second delay.
    frames(185);
    EXPECT_FALSE(AdsControl::ads->isInvoking("hide"));
    // The scene registry is shared by the whole process, so the scene added here is taken out
    // again.
    engine::SceneManager::clear();
}

}  // namespace
