/*
 * Exercises the bridge in both directions. Outgoing calls go straight to the attached activity, or
 * yield the caller's fallback when there is none. Incoming calls are posted by object and method
 * name, possibly from other threads, checked against the accepted pairs, queued, and delivered on
 * the main thread by a later frame. A pair therefore has to be accepted before it is posted, and a
 * test has to run a frame before it looks at the receiver.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/host/native_bridge.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Records outgoing calls and gives answers that cannot be mistaken for the fallbacks the tests
// pass in.
class FakeActivity : public NativeActivity {
public:
    struct Call {
        std::string kind;
        std::string method;
        std::optional<int> arg;
        // Lets a test compare the whole recorded sequence in one expectation, missing arguments
        // included.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    void call(std::string_view method, std::optional<int> arg) override {
        calls.push_back({"call", std::string(method), arg});
    }
    bool callBool(std::string_view method, std::optional<int> arg) override {
        calls.push_back({"bool", std::string(method), arg});
        return method == "isRewardedVideoReady";
    }
    int callInt(std::string_view method, std::optional<int> arg) override {
        calls.push_back({"int", std::string(method), arg});
        // A missing argument becomes -1 and so answers -10, which sets it apart from an argument
        // of 0, which would answer 0.
        return arg.value_or(-1) * 10;
    }
};

// Records what reaches it by name, and on which thread.
class Receiver : public Component {
public:
    std::vector<MessageArg> args;
    std::vector<std::thread::id> threads;
    int others = 0;

    void finished(const MessageArg& arg) {
        args.push_back(arg);
        threads.push_back(std::this_thread::get_id());
    }
    void other() { ++others; }
    // The names in this table are what a posted call is matched against. "other" is listed too, so
    // when it does not arrive, the refusal came from the accept list and not from a missing
    // method.
    ENGINE_NAMED_METHODS(Receiver, {"HostPlayerdFinished", &Receiver::finished},
                         {"other", &Receiver::other})
};

// Posts once more from inside its first delivery.
class Reposter : public Component {
public:
    int calls = 0;
    void again() {
        // Only the first delivery posts, so the chain ends after two calls.
        if (++calls == 1) NativeBridge::post("Reposter", "again");
    }
    ENGINE_NAMED_METHODS(Reposter, {"again", &Reposter::again})
};

class Bridge : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Acceptance is by pair: this admits the one method on the one object name, which the
        // refusal test relies on.
        NativeBridge::accept("BillingManager", "HostPlayerdFinished");
    }
    void TearDown() override {
        NativeBridge::deliverQueued();  // leave nothing queued for the next test in this process
        NativeBridge::attach(nullptr);
        EngineTest::TearDown();
    }
};

// Gives a readable text for an argument of another kind, so a wrong type fails the comparison
// instead of throwing.
std::string argText(const MessageArg& arg) {
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : "<none>";
}

TEST_F(Bridge, WithoutAnActivityCallsAreSkippedAndQueriesAnswerTheirFallback) {
    ASSERT_EQ(NativeBridge::currentActivity(), nullptr);
    NativeBridge::call("showFeatureView", 2);
    EXPECT_TRUE(Log::contains(LogLevel::Debug, "\"showFeatureView\"(2)"));
    // Trying several fallbacks shows that the caller's value comes back and not a fixed one.
    for (bool fallback : {true, false}) {
        EXPECT_EQ(NativeBridge::callBool("isRewardedVideoReady", fallback), fallback);
    }
    for (int fallback : {0, -1, 42}) {
        EXPECT_EQ(NativeBridge::callInt("count", fallback, 3), fallback);
    }
}

TEST_F(Bridge, AnAttachedActivityReceivesCallsWithTheirArguments) {
    auto activity = std::make_shared<FakeActivity>();
    NativeBridge::attach(activity);
    ASSERT_EQ(NativeBridge::currentActivity(), activity.get());

    NativeBridge::call("showExitView");
    NativeBridge::call("onLockedTour", 7);
    // Each fallback here differs from the activity's own answer, so a bridge that returned the
    // fallback would fail.
    EXPECT_TRUE(NativeBridge::callBool("isRewardedVideoReady", false));
    EXPECT_FALSE(NativeBridge::callBool("somethingElse", true, 1));
    EXPECT_EQ(NativeBridge::callInt("count", 99, 4), 40);
    EXPECT_EQ(NativeBridge::callInt("count", 99), -10);
    using Call = FakeActivity::Call;
    EXPECT_EQ(activity->calls, (std::vector<Call>{{"call", "showExitView", std::nullopt},
                                                  {"call", "onLockedTour", 7},
                                                  {"bool", "isRewardedVideoReady", std::nullopt},
                                                  {"bool", "somethingElse", 1},
                                                  {"int", "count", 4},
                                                  {"int", "count", std::nullopt}}));

    NativeBridge::attach(nullptr);
    // The same query that gave 40 while attached now gives the fallback.
    EXPECT_EQ(NativeBridge::callInt("count", 99, 4), 99);
    EXPECT_EQ(activity->calls.size(), 6u);
}

TEST_F(Bridge, OnlyAcceptedPairsAreQueuedAndDeliveredAtTheNextFrame) {
    auto& receiver = GameObject::create("BillingManager").addComponent<Receiver>();
    auto& stranger = GameObject::create("Stranger").addComponent<Receiver>();

    // Each refused post has one half of the accepted pair right: first the object, then the
    // method.
    EXPECT_FALSE(NativeBridge::post("BillingManager", "other"));
    EXPECT_FALSE(NativeBridge::post("Stranger", "HostPlayerdFinished"));
    EXPECT_TRUE(NativeBridge::post("BillingManager", "HostPlayerdFinished"));
    EXPECT_TRUE(NativeBridge::post("BillingManager", "HostPlayerdFinished", "4000"));
    // Posting only queues; nothing may run before the next frame.
    EXPECT_TRUE(receiver.args.empty());

    frames(1);
    ASSERT_EQ(receiver.args.size(), 2u);
    // A post without an argument is delivered as an empty variant, not as an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(receiver.args[0]));
    EXPECT_EQ(argText(receiver.args[1]), "4000");
    EXPECT_EQ(receiver.others, 0);
    EXPECT_TRUE(stranger.args.empty());
    EXPECT_TRUE(
        Log::contains(LogLevel::Warning, "refused the call \"other\" on \"BillingManager\""));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "on \"Stranger\""));

    // A second frame shows that delivery emptied the queue and does not repeat the calls.
    frames(1);
    EXPECT_EQ(receiver.args.size(), 2u);
}

TEST_F(Bridge, ACallPostedFromAnotherThreadRunsOnTheMainThread) {
    auto& receiver = GameObject::create("BillingManager").addComponent<Receiver>();
    std::thread native([] {
        for (int i = 0; i < 3; ++i)
            NativeBridge::post("BillingManager", "HostPlayerdFinished", std::to_string(i));
    });
    // Joined before the frame, so all three calls are queued and their order 0, 1, 2 is certain.
    native.join();
    EXPECT_TRUE(receiver.args.empty());

    frames(1);
    ASSERT_EQ(receiver.args.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(argText(receiver.args[i]), std::to_string(i));
    // The receiver noted the thread it ran on; it has to be this one, not the poster's.
    for (const auto& id : receiver.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Bridge, CallsFromSeveralThreadsWhileFramesRunAllArrive) {
    auto& receiver = GameObject::create("BillingManager").addComponent<Receiver>();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    // Atomic because four threads count in it. The receiver's vectors need no lock, since delivery
    // happens on this thread.
    std::atomic<int> posted{0};
    std::vector<std::thread> natives;
    for (int t = 0; t < kThreads; ++t) {
        natives.emplace_back([&posted] {
            for (int i = 0; i < kPerThread; ++i) {
                if (NativeBridge::post("BillingManager", "HostPlayerdFinished", "x")) ++posted;
            }
        });
    }
    // Runs frames while the threads are still posting, so posting and delivery overlap. The frame
    // limit makes a lost call fail the counts below instead of hanging the test.
    for (int frame = 0; frame < 10000 && receiver.args.size() < kThreads * kPerThread; ++frame)
        frames(1);
    for (auto& native : natives)
        native.join();
    // The loop may have hit its limit while calls were still being posted; after the joins nothing
    // more can come, and this frame collects the rest.
    frames(1);
    EXPECT_EQ(posted.load(), kThreads * kPerThread);
    EXPECT_EQ(receiver.args.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST_F(Bridge, ACallForAnAbsentObjectIsDroppedWithAWarning) {
    // The post succeeds although no such object exists: the pair is checked when posting, the
    // object is looked up at delivery.
    EXPECT_TRUE(NativeBridge::post("BillingManager", "HostPlayerdFinished"));
    frames(1);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "no active object \"BillingManager\""));

    // Dropped, not kept for later: an object that appears afterwards gets nothing.
    auto& receiver = GameObject::create("BillingManager").addComponent<Receiver>();
    frames(1);
    EXPECT_TRUE(receiver.args.empty());

    // An inactive object counts as absent.
    receiver.gameObject().setActive(false);
    // The warning from the first half would otherwise satisfy the check below.
    Log::clear();
    EXPECT_TRUE(NativeBridge::post("BillingManager", "HostPlayerdFinished"));
    frames(1);
    EXPECT_TRUE(receiver.args.empty());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "no active object"));
}

TEST_F(Bridge, AReceiverThatPostsAgainIsServedAtTheFollowingFrame) {
    NativeBridge::accept("Reposter", "again");
    auto& reposter = GameObject::create("Reposter").addComponent<Reposter>();
    EXPECT_TRUE(NativeBridge::post("Reposter", "again"));
    // The call posted during this delivery must wait. If it were served in the same pass, the
    // count would already be 2, and a receiver that always posted again would never let the frame
    // end.
    frames(1);
    EXPECT_EQ(reposter.calls, 1);
    frames(1);
    EXPECT_EQ(reposter.calls, 2);
    frames(1);
    EXPECT_EQ(reposter.calls, 2);
}

}  // namespace
