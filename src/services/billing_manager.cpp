#include "services/billing_manager.hpp"

#include <climits>
#include <string>

#include "data/game_data.hpp"
#include "platform/core/game_object.hpp"
#include "platform/host/native_bridge.hpp"
#include "screens/menu/ui_buy_coin.hpp"
#include "screens/menu/ui_choose_set.hpp"
#include "screens/menu/ui_store.hpp"
#include "screens/menu/ui_tour_info.hpp"

void BillingManager::awake() {
    if (instance && instance.get() != this) {
        engine::GameObject::destroy(&gameObject());
        return;
    }
    instance = engine::Ref<BillingManager>(this);
    gameObject().setName(std::string(kObjectName));
    engine::GameObject::dontDestroyOnLoad(gameObject());
    // The native side may call from its own threads; the platform queues this one call, and
    // only this one, for the main thread.
    engine::NativeBridge::accept(std::string(kObjectName), std::string(kFinishedCall));
}

void BillingManager::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void BillingManager::HostPlayerdFinished() {
    const int coins = GameData::readPlayerSumCoin();
    // A damaged store can hold any number; the reward never wraps it round to a negative total.
    GameData::savePlayerSumCoin(coins > INT_MAX - kRewardCoins ? INT_MAX : coins + kRewardCoins);
    GameData::Save();
    UI_buyCoin::coinChange = true;
    UI_Store::coinChange = true;
    UI_ChooseSet::coinChange = true;
    UI_TourInfo::coinChange = true;
    for (std::string_view name : kCoinScreens)
        if (engine::GameObject* screen = engine::GameObject::find(name))
            screen->sendMessage("addCoins", {}, engine::SendOptions::DontRequireReceiver);
}
