/*
 * Tests routines, the coroutines a component starts and the engine resumes frame by frame. A
 * routine runs up to its first wait inside startRoutine; after that, frames moves the clocks and
 * resumes what is due. Sequencer's routines write a line to its log at each stage, so a test can
 * tell how far they got. The tests also check that a routine ends with its owner, whether that is
 * deactivated, destroyed or left behind in an old scene, using routineCount to see that none
 * remain.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

class Sequencer : public Component {
public:
    std::vector<std::string> log;

    // The name is taken by value because the coroutine keeps its own copy of it across waits; a
    // reference could outlive the temporary string passed in. The component itself is not copied,
    // so the routine must not be resumed after its owner is gone.
    Routine steps(std::string name, double pause) {
        log.push_back(name + ":begin");
        co_await wait(pause);
        log.push_back(name + ":after-wait");
        co_await nextFrame();
        log.push_back(name + ":end");
    }

    Routine forever(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await nextFrame();
        }
    }

    Routine realtime() {
        co_await waitRealtime(0.1);
        log.push_back("real");
    }

    Routine child() {
        log.push_back("child:begin");
        co_await wait(0.1);
        log.push_back("child:end");
    }

    Routine parent() {
        log.push_back("parent:begin");
        // Awaiting another routine holds this one until the child has finished, its waits
        // included.
        co_await child();
        log.push_back("parent:end");
    }

    Routine stopsItself() {
        log.push_back("self:begin");
        // Stopping does not cut off the code that is running: control returns here, and the
        // routine ends at its next co_await.
        stopAllRoutines();
        log.push_back("self:still-runs-to-its-next-wait");
        co_await nextFrame();
        log.push_back("self:never");
    }

    bool has(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

class Routines : public testing_support::EngineTest {
protected:
    Sequencer& seq() { return *seq_; }
    void SetUp() override {
        // The base fixture is set up first, before the object is created in its world.
        EngineTest::SetUp();
        seq_ = &GameObject::create("seq").addComponent<Sequencer>();
    }
    // A plain pointer that is not cleared when the object goes, so seq() must not be called once a
    // test has destroyed it and run a frame.
    Sequencer* seq_ = nullptr;
};

}  // namespace

TEST_F(Routines, FirstSegmentRunsAtOnceAndWaitsCountGameTime) {
    seq().startRoutine(seq().steps("a", 0.5));
    EXPECT_EQ(seq().log, (std::vector<std::string>{"a:begin"}));
    frames(24, 0.02f);  // 0.48 s
    EXPECT_FALSE(seq().has("a:after-wait"));
    frames(1, 0.02f);  // 0.50 s
    EXPECT_TRUE(seq().has("a:after-wait"));
    EXPECT_FALSE(seq().has("a:end"));
    // The step after the wait is a nextFrame, so the end comes one frame later than the frame that
    // finished the wait.
    frames(1);
    EXPECT_TRUE(seq().has("a:end"));
    EXPECT_EQ(World::get().routineCount(), 0u);
}

TEST_F(Routines, WaitOfZeroResumesOnTheNextFrame) {
    frames(1);
    seq().startRoutine(seq().steps("z", 0));
    // Even a wait of zero gives up control, so nothing after it runs inside startRoutine.
    EXPECT_FALSE(seq().has("z:after-wait"));
    frames(1);
    EXPECT_TRUE(seq().has("z:after-wait"));
}

TEST_F(Routines, TimeScaleZeroFreezesGameTimeWaitsButNotFramesOrRealTime) {
    Time::setTimeScale(0);
    seq().startRoutine(seq().steps("g", 0.1));
    seq().startRoutine(seq().realtime());
    seq().startRoutine(seq().steps("f", 0));
    frames(60);
    EXPECT_FALSE(seq().has("g:after-wait"));
    EXPECT_TRUE(seq().has("real"));
    EXPECT_TRUE(seq().has("f:end"));
    Time::setTimeScale(1);
    // Seven frames of 1/60 s make about 0.117 s, just past the 0.1 s wait. The sixty frozen frames
    // before must not have counted towards it.
    frames(7);
    EXPECT_TRUE(seq().has("g:after-wait"));
}

TEST_F(Routines, TimeScaleStretchesWaits) {
    Time::setTimeScale(0.5f);
    seq().startRoutine(seq().steps("h", 0.2));
    frames(19, 0.02f);  // 0.19 s of game time
    EXPECT_FALSE(seq().has("h:after-wait"));
    // Two more frames at half speed add 0.02 s, for 0.21 s of game time against a wait of 0.2.
    frames(2, 0.02f);
    EXPECT_TRUE(seq().has("h:after-wait"));
}

TEST_F(Routines, StopByNameEndsOnlyThatName) {
    seq().startRoutine("A", seq().forever("A"));
    seq().startRoutine("B", seq().forever("B"));
    seq().startRoutine("A", seq().forever("A2"));  // several copies may run at once
    EXPECT_TRUE(seq().isRoutineRunning("A"));
    // Stopping a name ends every copy started under it. The third routine logs "A2" but was
    // started as "A", so it goes too, and the two frames that follow leave only B's lines.
    seq().stopRoutine("A");
    EXPECT_FALSE(seq().isRoutineRunning("A"));
    seq().log.clear();
    frames(2);
    EXPECT_EQ(seq().log, (std::vector<std::string>{"B", "B"}));
    seq().stopAllRoutines();
    seq().log.clear();
    frames(2);
    EXPECT_TRUE(seq().log.empty());
}

TEST_F(Routines, RoutinesEndWithTheirOwnerDeactivatedOrDestroyed) {
    seq().startRoutine(seq().forever("x"));
    seq().gameObject().setActive(false);
    // Clears the line written by the first segment, so that any line found later could only come
    // from a resumed routine.
    seq().log.clear();
    seq().gameObject().setActive(true);
    frames(3);
    EXPECT_TRUE(seq().log.empty());  // reactivation does not bring it back

    seq().startRoutine(seq().forever("y"));
    GameObject::destroy(&seq().gameObject());
    frames(1);
    EXPECT_EQ(World::get().routineCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    seq().gameObject().setActive(false);
    seq().startRoutine(seq().forever("never"));
    // An empty log shows that the body never began: calling forever only creates the routine, and
    // the refused start does not run its first segment.
    EXPECT_TRUE(seq().log.empty());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "inactive"));
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndFirst) {
    seq().startRoutine(seq().parent());
    EXPECT_EQ(seq().log, (std::vector<std::string>{"parent:begin", "child:begin"}));
    frames(10, 0.02f);
    // The parent goes on within the same ten frames, though it has no wait of its own besides the
    // child.
    EXPECT_EQ(seq().log,
              (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:end"}));
}

TEST_F(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
    seq().startRoutine(seq().stopsItself());
    frames(2);
    EXPECT_TRUE(seq().has("self:still-runs-to-its-next-wait"));
    EXPECT_FALSE(seq().has("self:never"));
    EXPECT_EQ(World::get().routineCount(), 0u);
}

namespace {

class SceneLeaver : public Component {
public:
    int afterLoad = 0;
    Routine leave() {
        // loadScene returns to the caller, and the routine goes on to its next wait. Its owner
        // belongs to the scene being left, so the rest is not resumed.
        SceneManager::loadScene("after");
        co_await nextFrame();
        ++afterLoad;
    }
};

}  // namespace

TEST_F(Routines, ARoutineThatLoadsASceneEndsWithItsSceneAndKeptOnesRunOn) {
    SceneManager::add("after", [] { GameObject::create("after"); });
    auto& kept = GameObject::create("kept").addComponent<Sequencer>();
    GameObject::dontDestroyOnLoad(kept.gameObject());
    kept.startRoutine(kept.forever("kept"));
    auto& leaver = GameObject::create("leaver").addComponent<SceneLeaver>();
    // The handle is needed because the load destroys the component, after which the reference
    // leaver is dangling.
    Ref<SceneLeaver> ref(leaver);
    leaver.startRoutine(leaver.leave());
    frames(3);
    EXPECT_FALSE(ref);
    EXPECT_NE(GameObject::find("after"), nullptr);
    EXPECT_EQ(kept.log.size(), 4u);  // its first segment and one step a frame
    // Only the kept routine is left; the leaver's has gone with its owner.
    EXPECT_EQ(World::get().routineCount(), 1u);
}

namespace {

// Fades out when switched off, as screens do; its object may be destroyed meanwhile.
class FadesOnDisable : public Component {
public:
    // The count lives outside the component so that it can still be read after the component is
    // deleted. It must be set before either hook runs, as fade uses it unchecked.
    int* steps = nullptr;
    Routine fade() {
        for (;;) {
            ++*steps;
            co_await nextFrame();
        }
    }
    void onDisable() override { startRoutine(fade()); }
    void onDestroy() override { startRoutine(fade()); }
};

}  // namespace

TEST_F(Routines, ARoutineStartedByADestroyHookGoesWithItsOwner) {
    int steps = 0;
    auto& fader = GameObject::create("fader").addComponent<FadesOnDisable>();
    fader.steps = &steps;
    GameObject::destroy(&fader.gameObject());
    frames(1);
    EXPECT_EQ(World::get().routineCount(), 0u);
    // Takes the count as it stands instead of a fixed number: what matters is that it stops
    // growing, not how many first segments the hooks got to run.
    const int atDestroy = steps;
    frames(3);  // the sanitizer build catches a routine resumed in its deleted owner
    EXPECT_EQ(steps, atDestroy);
}
