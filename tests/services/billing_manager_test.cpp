#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_activity.hpp"
#include "content/services/service_templates.hpp"
#include "data/game_data.hpp"
#include "services/billing_manager.hpp"
#include "services_fixture.hpp"

namespace {

// Stands for a coin screen: notes, in one shared list, that its "addCoins" arrived.
class CoinScreen : public engine::Component {
public:
    static inline std::vector<std::string> heard;
    void addCoins() { heard.push_back(gameObject().name()); }
    ENGINE_NAMED_METHODS(CoinScreen, {"addCoins", &CoinScreen::addCoins})
};

class Billing : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The list is static and outlives the world, so calls heard in an earlier test would
        // otherwise count here.
        CoinScreen::heard.clear();
    }

    // The default name differs from "BillingManager" on purpose, so a test can see that the
    // component renames its object.
    BillingManager& loadReceiver(const char* name = "Receiver") {
        return engine::GameObject::create(name).addComponent<BillingManager>();
    }
    static void addScreen(const char* name) {
        engine::GameObject::create(name).addComponent<CoinScreen>();
    }
    static bool allFlagsSet() {
        return UI_buyCoin::coinChange && UI_Store::coinChange && UI_ChooseSet::coinChange &&
               UI_TourInfo::coinChange;
    }
};

TEST_F(Billing, TheReceiverNamesItsObjectForTheNativeSideAndOutlivesTheScene) {
    BillingManager& receiver = loadReceiver();
    EXPECT_EQ(BillingManager::instance.get(), &receiver);
    EXPECT_EQ(receiver.gameObject().name(), "BillingManager");
    EXPECT_TRUE(receiver.gameObject().keptAcrossLoads());

    BillingManager& copy = loadReceiver();
    // The Ref turns empty once the object is destroyed, so it can be asked after the frame, when
    // the plain reference to the copy may no longer be used.
    engine::Ref<engine::GameObject> copyObject(copy.gameObject());
    frames(1);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(BillingManager::instance.get(), &receiver);
    EXPECT_EQ(receiver.gameObject().name(), "BillingManager");
}

TEST_F(Billing, AFinishedVideoAddsTheCoinsFlushesAndTellsTheOpenCoinScreensInOrder) {
    BillingManager& receiver = loadReceiver();
    // The screens are created in another order than the expected one, which shows that the
    // receiver sets the order and not their creation.
    addScreen("UI_Store");
    addScreen("TourInfo");
    addScreen("UI_BuyCoin");
    addScreen("ChooseSet");
    services_test::FlushCounter store;
    engine::PlayerPrefs::setListener(&store);

    receiver.HostPlayerdFinished();
    // One video is worth 4000 coins on top of the starting 350000. Both the stored value and the
    // one held in GameData must show the sum.
    EXPECT_EQ(engine::PlayerPrefs::getInt("player_sum_coining", 0), 354000);
    EXPECT_EQ(GameData::playerSumCoin, 354000);
    EXPECT_GE(store.flushes, 1);
    EXPECT_TRUE(allFlagsSet());
    EXPECT_EQ(CoinScreen::heard,
              (std::vector<std::string>{"UI_BuyCoin", "ChooseSet", "TourInfo", "UI_Store"}));
}

TEST_F(Billing, WithNoCoinScreenOpenTheCoinsAndFlagsStillCount) {
    engine::GameObject::create("TourInfo");  // an object of that name, but no receiver on it
    loadReceiver().HostPlayerdFinished();
    EXPECT_FALSE(engine::Log::contains(engine::LogLevel::Warning, ""));
    EXPECT_FALSE(engine::Log::contains(engine::LogLevel::Error, ""));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 354000);
    EXPECT_TRUE(allFlagsSet());
}

TEST_F(Billing, AHugeStoredTotalIsCappedInsteadOfWrappingNegative) {
    // Adding 4000 to INT_MAX - 10 does not fit in an int, so the total has to stop at INT_MAX.
    engine::PlayerPrefs::setInt("player_sum_coining", INT_MAX - 10);
    loadReceiver().HostPlayerdFinished();
    EXPECT_EQ(GameData::readPlayerSumCoin(), INT_MAX);
}

TEST_F(Billing, TheNativeSidesCallIsQueuedForTheMainThreadAndNothingElseGetsIn) {
    loadReceiver();
    addScreen("UI_BuyCoin");
    std::thread native([] {
        // A call gets through only if object and method both match: the right object with another
        // method is refused, and so is the right method on another object.
        EXPECT_FALSE(engine::NativeBridge::post("BillingManager", "addCoins"));
        EXPECT_FALSE(engine::NativeBridge::post("UI_BuyCoin", "HostPlayerdFinished"));
        EXPECT_FALSE(engine::NativeBridge::post("UI_BuyCoin", "addCoins"));
        EXPECT_TRUE(engine::NativeBridge::post("BillingManager", "HostPlayerdFinished"));
    });
    native.join();
    // The thread has ended, yet the total is unchanged: the accepted call waits for a frame on the
    // main thread.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_TRUE(CoinScreen::heard.empty());

    frames(1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 354000);
    EXPECT_EQ(CoinScreen::heard, (std::vector<std::string>{"UI_BuyCoin"}));
    EXPECT_TRUE(engine::Log::contains(engine::LogLevel::Warning, "refused the call \"addCoins\""));
}

TEST_F(Billing, OnTheDesktopARewardedVideoPaysThroughTheStandIns) {
    app::attachDesktopStandIns();
    content::buildHostServices();
    addScreen("UI_Store");
    frames(1);
    EXPECT_TRUE(AndroidHostInteract::CanShowAdsVersion());
    EXPECT_TRUE(AndroidHostInteract::IsHostAdsReady());

    AndroidHostInteract::PlayHostAds();
    // The payment is not made inside PlayHostAds. The total changes with the following frame, as
    // it does for a call posted by the native side.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    frames(1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 354000);
    EXPECT_TRUE(allFlagsSet());
    EXPECT_EQ(CoinScreen::heard, (std::vector<std::string>{"UI_Store"}));
}

}  // namespace
