/*
 * Checks that the first MonoInstance component to load takes the static register, that a later one
 * leaves it alone, and that destroying the registered one frees it for the next. The register is
 * shared by the whole process, so each test starts and ends with a world reset.
 */
#include <gtest/gtest.h>

#include "data/mono_instance.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {

using engine::GameObject;
using engine::World;

class SomeScreen : public MonoInstance<SomeScreen> {};

class MonoInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::reset();
        // Keeps a warning logged by an earlier test from satisfying the duplicate check.
        engine::Log::clear();
    }
    void TearDown() override { World::reset(); }

    static SomeScreen& make(const char* name) {
        return GameObject::create(name).addComponent<SomeScreen>();
    }
    static void destroy(SomeScreen& screen) {
        GameObject::destroy(&screen.gameObject());
        // Runs one frame so that the destruction has taken effect before the caller looks at the
        // register; the reference passed in must not be used afterwards.
        World::get().frame(1.0f / 60);
    }
};

TEST_F(MonoInstanceTest, TheFirstToLoadIsRegisteredAndADuplicateOnlyWarns) {
    EXPECT_FALSE(SomeScreen::instance);
    SomeScreen& first = make("First");
    EXPECT_EQ(SomeScreen::instance.get(), &first);

    SomeScreen& second = make("Second");
    EXPECT_EQ(SomeScreen::instance.get(), &first);
    EXPECT_TRUE(
        engine::Log::contains(engine::LogLevel::Warning, "First instance should be singleton!"));
    // The duplicate is neither disabled nor deactivated.
    EXPECT_TRUE(second.enabled());
    EXPECT_TRUE(second.gameObject().activeSelf());
}

// Destroying the unregistered duplicate must leave the live screen reachable.
TEST_F(MonoInstanceTest, OnlyTheRegisteredInstanceClearsTheRegisterWhenDestroyed) {
    SomeScreen& first = make("First");
    destroy(make("Second"));
    EXPECT_EQ(SomeScreen::instance.get(), &first);

    destroy(first);
    EXPECT_FALSE(SomeScreen::instance);

    SomeScreen& again = make("Again");
    EXPECT_EQ(SomeScreen::instance.get(), &again);
}

}  // namespace
