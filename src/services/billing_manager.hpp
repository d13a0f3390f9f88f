#pragma once

#include <array>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

// The object that the app's native side calls back, by object and method name, when a
// rewarded video has finished. One receiver lives for the whole process.
class BillingManager final : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "BillingManager";
    static constexpr std::string_view kFinishedCall = "HostPlayerdFinished";
    static constexpr int kRewardCoins = 4000;
    // The coin screens' objects that are told to show the new total, in this order.
    static constexpr std::array<std::string_view, 4> kCoinScreens = {"UI_BuyCoin", "ChooseSet",
                                                                     "TourInfo", "UI_Store"};

    static inline engine::Ref<BillingManager> instance;

    void awake() override;
    void onDestroy() override;

    // Grants the rewarded video's coins.
    void HostPlayerdFinished();

    ENGINE_NAMED_METHODS(BillingManager, {kFinishedCall, &BillingManager::HostPlayerdFinished})
};
