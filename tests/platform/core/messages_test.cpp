/*
 * Tests calls made to component methods by name, at once through sendMessage or later through
 * invoke. Receiver and Canceller publish their methods in a name table; a test sends or schedules
 * a name, steps the clock with frames, then reads a counter or the log. Scheduled calls count game
 * time and are dropped when cancelled, or when their object is destroyed or is inactive as they
 * fall due.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class Receiver : public Component {
public:
    int coins = 0;
    std::vector<std::string> seen;
    void addCoins() { ++coins; }
    void named(const MessageArg& arg) {
        // get_if gives null when the variant holds another type, so a message that carries no
        // string leaves seen as it was.
        if (auto* s = std::get_if<std::string>(&arg)) seen.push_back(*s);
    }
    ENGINE_NAMED_METHODS(Receiver, {"addCoins", &Receiver::addCoins}, {"named", &Receiver::named})
};

using Messages = testing_support::EngineTest;

}  // namespace

TEST_F(Messages, MessageReachesEveryComponentThatHasTheMethod) {
    auto& o = GameObject::create("UI_Store");
    auto& a = o.addComponent<Receiver>();
    auto& b = o.addComponent<Receiver>();
    EXPECT_TRUE(o.sendMessage("addCoins"));
    EXPECT_EQ(a.coins, 1);
    EXPECT_EQ(b.coins, 1);
    EXPECT_TRUE(o.sendMessage("named", std::string("hello")));
    EXPECT_EQ(a.seen, std::vector<std::string>{"hello"});
}

TEST_F(Messages, MissingReceiverIsAnErrorOnlyWhenRequired) {
    auto& o = GameObject::create("x");
    // The quiet call has to come first: once the required one has logged its error, the check that
    // the log lacks it could no longer pass.
    EXPECT_FALSE(o.sendMessage("nothing", {}, SendOptions::DontRequireReceiver));
    EXPECT_FALSE(Log::contains(LogLevel::Error, "nothing"));
    EXPECT_FALSE(o.sendMessage("nothing"));
    EXPECT_TRUE(Log::contains(LogLevel::Error, "nothing"));
}

TEST_F(Messages, InactiveObjectReceivesNothing) {
    auto& o = GameObject::create("x");
    auto& r = o.addComponent<Receiver>();
    o.setActive(false);
    o.sendMessage("addCoins", {}, SendOptions::DontRequireReceiver);
    EXPECT_EQ(r.coins, 0);
}

TEST_F(Messages, InvokeCallsAfterGameTimeAndStandsStillAtTimeScaleZero) {
    auto& r = GameObject::create("x").addComponent<Receiver>();
    r.invoke("addCoins", 0.1f);
    EXPECT_TRUE(r.isInvoking("addCoins"));
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(r.coins, 0);
    Time::setTimeScale(1);
    // Four frames make 0.08 s, short of the 0.1 s delay; two more make 0.12 s. Had the thirty
    // frames at scale zero counted, the call would have run already.
    frames(4, 0.02f);
    EXPECT_EQ(r.coins, 0);
    frames(2, 0.02f);
    EXPECT_EQ(r.coins, 1);
    EXPECT_FALSE(r.isInvoking("addCoins"));
}

TEST_F(Messages, CancelInvokeAndDestroyDropPendingCalls) {
    auto& r = GameObject::create("x").addComponent<Receiver>();
    r.invoke("addCoins", 0.05f);
    r.cancelInvoke();
    frames(10);
    EXPECT_EQ(r.coins, 0);

    auto& doomed = GameObject::create("y").addComponent<Receiver>();
    doomed.invoke("addCoins", 0.05f);
    GameObject::destroy(&doomed.gameObject());
    frames(10);  // the sanitizer build catches a call into the deleted component
    EXPECT_FALSE(Log::contains(LogLevel::Error, "addCoins"));
}

namespace {

// Two calls fall due in the same frame; the first one cancels the other's.
class Canceller : public Component {
public:
    Ref<Canceller> other;
    int fired = 0;
    void fire() {
        ++fired;
        // The component whose call gets cancelled has no other of its own, so the handle is tested
        // before use.
        if (other) other->cancelInvoke();
    }
    ENGINE_NAMED_METHODS(Canceller, {"fire", &Canceller::fire})
};

}  // namespace

TEST_F(Messages, ACallCancelledByAnEarlierOneDueInTheSameFrameIsDropped) {
    auto& first = GameObject::create("a").addComponent<Canceller>();
    auto& second = GameObject::create("b").addComponent<Canceller>();
    first.other = second;
    first.invoke("fire", 0.01f);
    second.invoke("fire", 0.02f);
    // One frame of 0.05 s passes both due times, so the second call is already due when the first
    // one cancels it.
    frames(1, 0.05f);
    EXPECT_EQ(first.fired, 1);
    EXPECT_EQ(second.fired, 0);
}

TEST_F(Messages, CallsDueInOneFrameRunInTheOrderTheyFallDue) {
    auto& late = GameObject::create("late").addComponent<Canceller>();
    auto& early = GameObject::create("early").addComponent<Canceller>();
    // late is both created and scheduled first, so only ordering by due time lets early run before
    // it.
    late.invoke("fire", 0.03f);
    early.invoke("fire", 0.01f);
    early.other = late;  // the earlier one cancels the later
    frames(1, 0.05f);
    EXPECT_EQ(early.fired, 1);
    EXPECT_EQ(late.fired, 0);
}

TEST_F(Messages, ACallFallingDueWhileItsObjectIsInactiveIsDropped) {
    auto& r = GameObject::create("x").addComponent<Receiver>();
    r.invoke("addCoins", 0.05f);
    r.gameObject().setActive(false);
    // The call falls due at 0.05 s, within the inactive stretch. Were it only held back, it would
    // run in the six frames after reactivation.
    frames(6);  // 0.1 s
    r.gameObject().setActive(true);
    frames(6);
    EXPECT_EQ(r.coins, 0);
    EXPECT_FALSE(r.isInvoking("addCoins"));
}
