/*
 * Tests the static bridge between the game and the native Android side. Without an activity,
 * queries give fixed fallbacks or the stored coins; with a fake one attached, calls reach it by
 * method name and its answers are returned. The bridge picks up the activity when it loads, so
 * tests attach the fake or set debug mode before calling loadBridge. The activity and the instance
 * are static and shared, so loading a second bridge can affect the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game_data.hpp"
#include "services/android_host_interact.hpp"
#include "services_fixture.hpp"

namespace {

using Bridge = AndroidHostInteract;

// A native side that records every call and answers queries by a table.
class FakeActivity : public engine::NativeActivity {
public:
    std::vector<std::string> calls;

    // The three kinds of call go through record, so one list holds them in the order they were
    // made.
    void call(std::string_view method, std::optional<int> arg) override { record(method, arg); }
    bool callBool(std::string_view method, std::optional<int> arg) override {
        record(method, arg);
        // Because each answer differs from its fallback, a query that never reached the activity
        // cannot pass by accident.
        return method != "isFakeLoadingShowing";  // the opposite of every fallback
    }
    int callInt(std::string_view method, std::optional<int> arg) override {
        record(method, arg);
        return 1234;
    }

private:
    // Writes a call as "name(14)", or as "name()" when there is no argument. Testing the optional
    // and not its value keeps an argument of 0 visible as "name(0)".
    void record(std::string_view method, std::optional<int> arg) {
        std::string entry(method);
        entry += '(';
        if (arg) entry += std::to_string(*arg);
        entry += ')';
        calls.push_back(std::move(entry));
    }
};

class HostBridge : public services_test::ServicesTest {
protected:
    Bridge& loadBridge(const char* name = "AndroidHostInteract") {
        return engine::GameObject::create(name).addComponent<Bridge>();
    }
};

TEST_F(HostBridge, WithoutAnActivityEveryQueryAnswersItsFallback) {
    loadBridge();
    EXPECT_FALSE(Bridge::IsHostAdsReady());
    EXPECT_FALSE(Bridge::CanShowAdsVersion());
    EXPECT_FALSE(Bridge::isFullScreenSmallShowing());
    EXPECT_FALSE(Bridge::isFullScreenSmallReady());
    EXPECT_TRUE(Bridge::isFakeLoadingShowing());
    // 350000 is the answer while no coins are stored. Once the key has a value, that value is
    // returned, as the next lines show.
    EXPECT_EQ(Bridge::readCoins(), 350000);
    engine::PlayerPrefs::setInt("player_sum_coining", 777);
    EXPECT_EQ(Bridge::readCoins(), 777);
    EXPECT_TRUE(Bridge::isWaittingLaunch);
    EXPECT_EQ(Bridge::launchWaitTime, 0);
}

TEST_F(HostBridge, SavingCoinsStoresThemEvenWithoutAnActivityButDoesNotFlush) {
    loadBridge();
    services_test::FlushCounter store;
    engine::PlayerPrefs::setListener(&store);
    Bridge::saveCoins(5150);
    EXPECT_EQ(engine::PlayerPrefs::getInt("player_sum_coining", 0), 5150);
    // Saving coins only changes the store in memory. The caller has to flush it for the amount to
    // reach the disk.
    EXPECT_EQ(store.flushes, 0);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 5150);
}

TEST_F(HostBridge, AnAttachedActivityGetsEveryNativeCallByItsName) {
    auto activity = std::make_shared<FakeActivity>();
    engine::NativeBridge::attach(activity);
    loadBridge();

    Bridge::showFeatureView(Bridge::FeatureViewPosType::MIDDLE_LONG);
    Bridge::showFeatureView(Bridge::FeatureViewPosType::Bottom_Left);
    Bridge::hideFeatureView();
    Bridge::disableFakeLoading();
    Bridge::disableFeatureScreen();
    Bridge::showFullScreenSmallExit();
    Bridge::showMoreGames();
    Bridge::showUnlockSets();
    Bridge::FAclickNumber(14);
    Bridge::saveCoins(42);
    Bridge::hideFullScreenSmall();
    // Eleven calls give ten entries, because hideFullScreenSmall does not reach the activity. The
    // two position values arrive as the numbers 3 and 4, so reordering that enum would change what
    // the native side receives.
    EXPECT_EQ(
        activity->calls,
        (std::vector<std::string>{
            "internalShowFeatureView(3)", "internalShowFeatureView(4)", "internalHideFeatureView()",
            "internalHideFakeLoading()", "internalDisableFeatureScreen()",
            "internalShowFullScreenExitSmall()", "internalMoreGames()", "internalShowUnlockSets()",
            "internalFlurryButton(14)", "internalSaveGoldAmounts(42)"}));
    activity->calls.clear();

    EXPECT_TRUE(Bridge::IsHostAdsReady());
    EXPECT_TRUE(Bridge::CanShowAdsVersion());
    EXPECT_TRUE(Bridge::isFullScreenSmallShowing());
    EXPECT_TRUE(Bridge::isFullScreenSmallReady());
    EXPECT_FALSE(Bridge::isFakeLoadingShowing());
    // The native amount wins over the store: 1234 comes back, not the 42 passed to saveCoins
    // above.
    EXPECT_EQ(Bridge::readCoins(), 1234);
    // Methods are found by their text, so a name has to match the native side letter for letter,
    // including "Ful" with a single l.
    EXPECT_EQ(activity->calls,
              (std::vector<std::string>{"HostAdsIsReady()", "CanShowAdsVersion()",
                                        "internalIsFullScreenSmallShowing()",
                                        "internalIsFulScreenSmallReady()", "isFakeLoadingShowing()",
                                        "internalGetGoldAmounts()"}));

    // Once the activity has gone the refreshing queries fall back again.
    engine::NativeBridge::attach(nullptr);
    EXPECT_TRUE(Bridge::isFakeLoadingShowing());
    EXPECT_FALSE(Bridge::IsHostAdsReady());
}

TEST_F(HostBridge, InDebugModeTheBridgeLetsGoOfTheActivity) {
    auto activity = std::make_shared<FakeActivity>();
    engine::NativeBridge::attach(activity);
    // Debug mode has to be set before the bridge loads, since loading is when it lets go of the
    // activity.
    Bridge::isDebugMode = true;
    loadBridge();
    EXPECT_FALSE(Bridge::jc);
    EXPECT_FALSE(Bridge::currentActivity);
    EXPECT_FALSE(Bridge::IsHostAdsReady());
    Bridge::showMoreGames();
    // The test holds its own shared pointer, so the fake can still be inspected after the bridge
    // has dropped it.
    EXPECT_TRUE(activity->calls.empty());
}

TEST_F(HostBridge, InDebugModeEvenACopyThatRemovesItselfLetsGoOfTheActivity) {
    auto activity = std::make_shared<FakeActivity>();
    engine::NativeBridge::attach(activity);
    Bridge& first = loadBridge();
    ASSERT_TRUE(Bridge::currentActivity);
    Bridge::isDebugMode = true;
    // The copy is on its way out, yet loading it clears the shared jc and currentActivity, so the
    // first bridge loses the activity too.
    loadBridge("Copy");
    frames(1);
    EXPECT_EQ(Bridge::instance.get(), &first);
    EXPECT_FALSE(Bridge::jc);
    EXPECT_FALSE(Bridge::currentActivity);
    EXPECT_TRUE(Bridge::isFakeLoadingShowing());
    Bridge::showMoreGames();
    EXPECT_TRUE(activity->calls.empty());
}

TEST_F(HostBridge, ASecondBridgeRemovesItsOwnObjectAndTheFirstStays) {
    Bridge& first = loadBridge();
    EXPECT_EQ(Bridge::instance.get(), &first);
    EXPECT_TRUE(first.gameObject().keptAcrossLoads());
    Bridge& second = loadBridge("Copy");
    // The object is destroyed by the next frame, after which the reference "second" must not be
    // used. The Ref turns false at that point and can be tested.
    engine::Ref<engine::GameObject> copy(second.gameObject());
    frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Bridge::instance.get(), &first);

    engine::GameObject::destroy(&first.gameObject());
    frames(1);
    EXPECT_FALSE(Bridge::instance);
}

TEST_F(HostBridge, TheBridgeFindsTheScenesAdsComponentWhenItLoads) {
    // The ads component has to exist before the bridge, which looks for it while loading.
    auto& ads = engine::GameObject::create("Ads").addComponent<AdsControl>();
    Bridge& bridge = loadBridge();
    EXPECT_EQ(bridge.adsControl.get(), &ads);
}

TEST_F(HostBridge, RatingLogsAndOpensTheStorePage) {
    Bridge::rating();
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Debug, "Rating"));
    // Calling back() on an empty list is undefined, so the test stops here if no page was opened.
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), Bridge::kStorePage);
}

}  // namespace
