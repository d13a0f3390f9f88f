/*
 * Gives the service tests an engine whose static service state is put back before each test and
 * whose outside connections are cut after it. SetUp builds on the base engine and resets the
 * instances and flags; TearDown detaches listeners and hosts before the base drops the world.
 * Helpers make sound sources without asset files and count plays from the null device's log.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/host/ads.hpp"
#include "platform/host/native_bridge.hpp"
#include "platform/store/prefs.hpp"
#include "screens/menu/ui_buy_coin.hpp"
#include "screens/menu/ui_choose_set.hpp"
#include "screens/menu/ui_store.hpp"
#include "screens/menu/ui_tour_info.hpp"
#include "services/ads_control.hpp"
#include "services/android_host_interact.hpp"
#include "services/audio_controller.hpp"
#include "services/audio_controller_ui.hpp"
#include "services/billing_manager.hpp"
#include "support/engine_fixture.hpp"

namespace services_test {

// Counts the store's flushes.
struct FlushCounter : engine::PrefsListener {
    int flushes = 0;
    std::vector<std::string> writes;
    // The key is copied into a string, because a view need not stay valid after the call.
    void onWrite(std::string_view key) override { writes.emplace_back(key); }
    void onFlush() override { ++flushes; }
};

// A headless engine with a null sound device and every register of the services as a fresh
// process has it.
class ServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These are static members, so they keep their values from one test to the next within a
        // process unless they are set back here.
        AdsControl::ads.reset();
        AdsControl::isBanner = true;
        AndroidHostInteract::instance.reset();
        AndroidHostInteract::isDebugMode = false;
        AndroidHostInteract::isWaittingLaunch = true;
        AndroidHostInteract::jc.reset();
        AndroidHostInteract::currentActivity.reset();
        BillingManager::instance.reset();
        UI_buyCoin::coinChange = UI_Store::coinChange = UI_ChooseSet::coinChange =
            UI_TourInfo::coinChange = false;
    }
    void TearDown() override {
        // Comes first because a listener may be a local of the test body, which has already ended.
        // No later step may reach it.
        engine::PlayerPrefs::setListener(nullptr);
        // Empties the queue while this test's world still exists, so that no posted call is left
        // over for the next test.
        engine::NativeBridge::deliverQueued();
        engine::NativeBridge::attach(nullptr);
        engine::Advertisement::attach(nullptr);
        EngineTest::TearDown();
    }

    // A source on an object of its own, playing a clip of that length made in code.
    static engine::Ref<engine::AudioSource> makeSource(std::string name, double seconds = 1,
                                                       bool loop = false,
                                                       engine::GameObject* parent = nullptr) {
        // At 1000 samples per second on one channel, 0.5 seconds gives 500 samples. A part below
        // one millisecond is cut off.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000), 1000);
        auto clip = std::make_shared<engine::AudioClip>(name, std::move(samples), 1000, 1);
        auto& source =
            engine::GameObject::create(std::move(name), parent).addComponent<engine::AudioSource>();
        // The source is only prepared here; starting it is up to the caller.
        source.setClip(std::move(clip));
        source.setLoop(loop);
        return engine::Ref<engine::AudioSource>(source);
    }

    // How often the device was told to start the clip.
    int plays(std::string_view clip) const {
        // The space at the end closes the name, so counting "Coin" does not also count a clip
        // called "CoinBig". The entry must stand at the start of the line.
        const std::string entry = "play " + std::string(clip) + " ";
        return static_cast<int>(
            std::count_if(device().log().begin(), device().log().end(),
                          [&](const std::string& line) { return line.rfind(entry, 0) == 0; }));
    }

private:
};

}  // namespace services_test
