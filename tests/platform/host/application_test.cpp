/*
 * Checks two pieces of static Application state: the list of opened addresses and the quit
 * request. The first grows with each openURL call, and the second halts the frame driver until
 * clearQuit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/host/native_bridge.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Asks to quit on its third frame.
class Quitter : public Component {
public:
    int updates = 0;
    void update() override {
        if (++updates == 3) Application::quit();
    }
};

using ApplicationTest = testing_support::EngineTest;

TEST_F(ApplicationTest, OpenedAddressesAreLoggedAndKeptInOrder) {
    // Indexes below count from here, so addresses already in the list do not upset the test.
    const std::size_t before = Application::openedURLs().size();
    Application::openURL("market://details?id=com.example.tennis");
    Application::openURL("https://example.com/a b");
    const auto& urls = Application::openedURLs();
    ASSERT_EQ(urls.size(), before + 2);
    EXPECT_EQ(urls[before], "market://details?id=com.example.tennis");
    EXPECT_EQ(urls[before + 1], "https://example.com/a b");
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "market://details?id=com.example.tennis"));
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, QuitStopsTheFrameDriverUntilCleared) {
    auto& quitter = GameObject::create("quitter").addComponent<Quitter>();
    frames(10);
    EXPECT_TRUE(Application::quitRequested());
    // Ten frames were asked for, but the request made in the third update stops the rest.
    EXPECT_EQ(quitter.updates, 3);

    Application::clearQuit();
    EXPECT_FALSE(Application::quitRequested());
    frames(2);
    // 3 + 2 = 5: the counter is already past 3, so the component does not ask to quit again.
    EXPECT_EQ(quitter.updates, 5);
}

}  // namespace
