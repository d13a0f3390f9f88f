/*
 * Pins down when the engine calls each component hook and when objects really come and go.
 * Recorder components write lines such as "r.update" into a shared journal, and the tests run
 * frames by hand and compare, count or order those lines. Creating and activating act at once,
 * while destroying and switching scenes wait for the end of a frame. Tests therefore look both
 * before and after the frame that carries a change out. Handles of type Ref show whether an object
 * still lives without touching freed memory.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/store/prefs.hpp"
#include "recorder.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;
using core_tests::count;
using core_tests::indexOf;
using core_tests::journal;
using core_tests::Recorder;

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared by all tests in the program, so lines from an earlier one would
        // spoil the counts.
        journal().clear();
    }
};

TEST_F(Lifecycle, AddedToActiveObjectLoadsAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    auto& r = GameObject::create("a").addComponent<Recorder>();
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.enable"}));
    frames(1);
    EXPECT_LT(indexOf("r.start"), indexOf("r.update"));
    EXPECT_EQ(count("r.start"), 1);
    frames(2);
    EXPECT_EQ(count("r.start"), 1);
    // One update from the first call and two from the second; start does not repeat.
    EXPECT_EQ(count("r.update"), 3);
    EXPECT_TRUE(r.hasStarted());
}

TEST_F(Lifecycle, FrameRunsHooksInTheEngineOrder) {
    GameObject::create("a").addComponent<Recorder>();
    frames(1, 0.02f);  // start, and one fixed step
    journal().clear();
    frames(1, 0.05f);  // 50 ms of game time: two fixed steps of 20 ms
    // No start line appears, because the component started in the frame before the journal was
    // cleared. The 10 ms beyond two fixed steps are too short for a third.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"r.fixed", "r.fixed", "r.update", "r.late", "r.gui"}));
}

TEST_F(Lifecycle, InactiveObjectLoadsOnlyWhenFirstActivated) {
    auto& o = GameObject::create("a");
    o.setActive(false);
    o.addComponent<Recorder>();
    // Adding a component to an inactive object runs no hook at all, not even awake.
    EXPECT_TRUE(journal().empty());
    frames(1);
    EXPECT_TRUE(journal().empty());
    o.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.awake", "r.enable"}));
    o.setActive(false);
    o.setActive(true);
    // Awake belongs to the first activation only; enable and disable follow each later switch.
    EXPECT_EQ(count("r.awake"), 1);
    EXPECT_EQ(count("r.enable"), 2);
    EXPECT_EQ(count("r.disable"), 1);
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenButKeepsTheirOwnFlags) {
    auto& parent = GameObject::create("p");
    auto& child = GameObject::create("c", &parent);
    // The tag is set after addComponent has returned, so awake and enable were already noted under
    // the default "r"; only later hooks carry "c".
    child.addComponent<Recorder>().tag = "c";
    parent.setActive(false);
    // The child's own flag stays set while its parent hides it, which is why activating the parent
    // alone brings it back.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(count("c.disable"), 1);
    frames(1);
    EXPECT_EQ(count("c.update"), 0);
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameHooksAndStartsWhenFirstEnabled) {
    auto& r = GameObject::create("a").addComponent<Recorder>();
    // Enable has already run by now, but start has not, so disabling before the first frame puts
    // start off rather than losing it.
    r.setEnabled(false);
    frames(2);
    EXPECT_EQ(count("r.start"), 0);
    EXPECT_EQ(count("r.update"), 0);
    r.setEnabled(true);
    frames(1);
    EXPECT_EQ(count("r.start"), 1);
    EXPECT_EQ(count("r.update"), 1);
}

TEST_F(Lifecycle, ExecutionOrderThenCreationOrder) {
    auto& o = GameObject::create("a");
    auto& late = o.addComponent<Recorder>();
    late.tag = "late";
    // Lower orders run first. This one is created before all the others and must still come last;
    // the two left at the default order keep their order of creation.
    late.order = 10;
    o.addComponent<Recorder>().tag = "first";
    GameObject::create("b").addComponent<Recorder>().tag = "second";
    auto& early = GameObject::create("c").addComponent<Recorder>();
    early.tag = "early";
    early.order = -5;
    frames(1);
    journal().clear();
    frames(1);
    std::vector<std::string> updates;
    // The journal holds the other hooks of the frame too, so only the update lines are kept for
    // the comparison.
    for (auto& l : journal())
        if (l.ends_with(".update")) updates.push_back(l);
    EXPECT_EQ(updates, (std::vector<std::string>{"early.update", "first.update", "second.update",
                                                 "late.update"}));
}

// A component made during a frame hook is not updated in that frame.
class Spawner : public Component {
public:
    bool spawned = false;
    void update() override {
        // Without this flag each frame would spawn another recorder, and the counts in the test
        // would grow.
        if (spawned) return;
        spawned = true;
        GameObject::create("spawned").addComponent<Recorder>().tag = "s";
    }
};

TEST_F(Lifecycle, ComponentMadeDuringAFrameStartsInTheNext) {
    GameObject::create("a").addComponent<Spawner>();
    frames(1);                       // the spawner starts and spawns
    EXPECT_EQ(count("r.awake"), 1);  // loads before the spawner names it
    EXPECT_EQ(count("s.update"), 0);
    frames(1);
    EXPECT_EQ(count("s.start"), 1);
    EXPECT_EQ(count("s.update"), 1);
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndHandlesReadEmptyAfter) {
    auto& o = GameObject::create("a");
    auto& r = o.addComponent<Recorder>();
    // Handles rather than pointers, since these two are asked about their targets after the
    // targets are gone.
    Ref<GameObject> object(o);
    Ref<Recorder> component(r);
    frames(1);
    // Called between frames, this only marks the object; the end of the next frame removes it,
    // with one disable and one destroy for its component.
    GameObject::destroy(&o);
    EXPECT_TRUE(object);  // still there until the frame ends
    EXPECT_TRUE(component);
    frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(count("r.disable"), 1);
    EXPECT_EQ(count("r.destroy"), 1);
    EXPECT_EQ(GameObject::find("a"), nullptr);
}

TEST_F(Lifecycle, DestroyInsideAFrameStillLetsLaterHooksSeeTheObject) {
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawVictim = false;
        void update() override {
            // The handle converts to false once its object is gone, so a later update would not
            // destroy it twice.
            if (victim) GameObject::destroy(victim.get());
        }
        // Runs after every update of the same frame, so it shows that the destroy has not yet been
        // carried out.
        void lateUpdate() override { sawVictim = static_cast<bool>(victim); }
    };
    auto& victim = GameObject::create("v");
    auto& killer = GameObject::create("k").addComponent<Killer>();
    killer.victim = victim;
    Ref<Killer> k(killer);
    frames(1);
    EXPECT_TRUE(k->sawVictim);
    EXPECT_FALSE(k->victim);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto& o = GameObject::create("a");
    auto& r = o.addComponent<Recorder>();
    Ref<Recorder> ref(r);
    GameObject::destroy(&r);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    // The same address comes back, so the object was left in place and not replaced.
    EXPECT_EQ(GameObject::find("a"), &o);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    auto& o = GameObject::create("a");
    Ref<GameObject> ref(o);
    // The delay counts the game time that frames pass, not real time.
    GameObject::destroy(&o, 0.5f);
    frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    // 26 frames of 0.02 s make 0.52 s. The spare frame past 0.5 s keeps rounding in the sum from
    // deciding the result.
    frames(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, SceneLoadAtFrameEndReplacesObjectsButKeepsTheKeptOnes) {
    SceneManager::add("one",
                      [] { GameObject::create("fromOne").addComponent<Recorder>().tag = "one"; });
    SceneManager::add("two", [] { GameObject::create("fromTwo"); });
    // Outside a frame this takes effect at once, so the object of scene "one" can be looked up
    // three lines later; loadScene waits for the frame end.
    World::get().loadSceneNow("one");
    auto& kept = GameObject::create("kept");
    GameObject::dontDestroyOnLoad(kept);
    Ref<GameObject> one(GameObject::find("fromOne"));
    SceneManager::loadScene("two");
    EXPECT_TRUE(one);  // not until the frame ends
    frames(1);
    EXPECT_FALSE(one);
    EXPECT_EQ(count("one.destroy"), 1);
    EXPECT_NE(GameObject::find("fromTwo"), nullptr);
    EXPECT_NE(GameObject::find("kept"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
}

// Fields a template's factory sets are seen by the components' load steps.
class Configured : public Component {
public:
    int value = 0;
    // Stays -1 until awake has run, so a test can tell "not loaded yet" from a value of 0.
    int seenAtAwake = -1;
    void awake() override { seenAtAwake = value; }
};

TEST_F(Lifecycle, TemplateCloneIsNamedAndLoadsAfterItIsBuilt) {
    // Normally addComponent on an active object runs awake before it returns. Here awake has to
    // wait for the factory to finish, or it would note 0 instead of 7 and 9.
    Templates::add("UI/Panel", [](GameObject& root) {
        root.addComponent<Configured>().value = 7;
        GameObject::create("Child", &root).addComponent<Configured>().value = 9;
    });
    auto& parent = GameObject::create("Canvas");
    GameObject* clone = Templates::instantiate("UI/Panel", &parent);
    ASSERT_NE(clone, nullptr);
    // The name is the last part of the template's path with "(Clone)" added.
    EXPECT_EQ(clone->name(), "Panel(Clone)");
    EXPECT_EQ(clone->parent(), &parent);
    EXPECT_EQ(clone->getComponent<Configured>()->seenAtAwake, 7);
    EXPECT_EQ(clone->findChild("Child")->getComponent<Configured>()->seenAtAwake, 9);
    EXPECT_TRUE(clone->activeInHierarchy());
}

TEST_F(Lifecycle, MissingTemplateWarnsAndGivesNothing) {
    EXPECT_EQ(Templates::instantiate("UI/Nothing"), nullptr);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "UI/Nothing"));
}

TEST_F(Lifecycle, TemplateUnderInactiveParentWaitsForActivation) {
    Templates::add("thing", [](GameObject& root) { root.addComponent<Configured>().value = 3; });
    auto& parent = GameObject::create("hidden");
    parent.setActive(false);
    GameObject* clone = Templates::instantiate("thing", &parent);
    // Still -1: building the clone is not enough to load it while a parent hides it.
    EXPECT_EQ(clone->getComponent<Configured>()->seenAtAwake, -1);
    parent.setActive(true);
    EXPECT_EQ(clone->getComponent<Configured>()->seenAtAwake, 3);
}

TEST_F(Lifecycle, PauseNoticeReachesActiveComponentsOnly) {
    auto& active = GameObject::create("a").addComponent<Recorder>();
    active.tag = "on";
    auto& hidden = GameObject::create("b");
    hidden.addComponent<Recorder>().tag = "off";
    hidden.setActive(false);
    World::get().applicationPause(true);
    World::get().applicationPause(false);
    EXPECT_EQ(count("on.pause"), 1);
    EXPECT_EQ(count("on.resume"), 1);
    // The hidden object is left out of the notice altogether; it is not told later either.
    EXPECT_EQ(count("off.pause"), 0);
}

TEST_F(Lifecycle, StoreIsFlushedAfterEveryPauseHandlerHasWritten) {
    struct Events : PrefsListener {
        std::vector<std::string> seen;
        void onWrite(std::string_view key) override { seen.push_back("write " + std::string(key)); }
        void onFlush() override { seen.push_back("flush"); }
    } events;
    struct SavesOnPause : Component {
        void onApplicationPause(bool) override {
            // This save has nothing of the handler's own write in it, which comes on the next
            // line.
            PlayerPrefs::save();
            PlayerPrefs::setInt("slot", 1);  // written after its own flush
        }
    };
    GameObject::create("a").addComponent<SavesOnPause>();
    PlayerPrefs::setListener(&events);
    World::get().applicationPause(true);
    // The listener is a local object, so it must be unhooked before it goes out of scope.
    PlayerPrefs::setListener(nullptr);
    // The first flush is the handler's own save. The last one comes from the world once the
    // handlers are done; without it the write to "slot" would stay unsaved if the app were closed
    // while paused.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"flush", "write slot", "flush"}));
}

TEST_F(Lifecycle, RecursiveActivationReachesInactiveChildrenOfAnActiveObject) {
    auto& parent = GameObject::create("p");
    auto& child = GameObject::create("c", &parent);
    auto& grandchild = GameObject::create("g", &child);
    child.setActive(false);
    grandchild.setActive(false);
    // The parent is active already, so this must go on to the children even though its own flag
    // does not change.
    parent.setActiveRecursively(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeInHierarchy());
    parent.setActiveRecursively(false);
    // The recursive call writes each object's own flag, unlike setActive, which leaves those of
    // the children alone.
    EXPECT_FALSE(grandchild.activeSelf());
    EXPECT_FALSE(parent.activeInHierarchy());
}

// Makes a component in its frame hook and destroys it, or its object, before the frame ends.
class ShortLived : public Component {
public:
    bool destroyObject = false;
    bool done = false;
    void update() override {
        // Keeps this to one short-lived component for each maker, however many frames follow.
        if (done) return;
        done = true;
        auto& made = GameObject::create("brief");
        auto& r = made.addComponent<Recorder>();
        r.tag = "brief";
        if (destroyObject)
            GameObject::destroy(&made);
        else
            GameObject::destroy(&r);
    }
};

TEST_F(Lifecycle, ComponentMadeAndDestroyedInOneFrameIsNeverStarted) {
    for (bool destroyObject : {false, true}) {
        SCOPED_TRACE(destroyObject ? "object destroyed" : "component destroyed");
        // The maker from the first round is still in the world in the second, but its done flag
        // keeps it from adding to the counts.
        journal().clear();
        GameObject::create("maker").addComponent<ShortLived>().destroyObject = destroyObject;
        frames(3);  // the sanitizer build catches a start list that kept the deleted component
        EXPECT_EQ(count("r.awake"), 1);  // named only after its load step
        EXPECT_EQ(count("brief.start"), 0);
        EXPECT_EQ(count("brief.destroy"), 1);
    }
}

TEST_F(Lifecycle, SceneLoadedInTheFrameAComponentWasMadeLeavesNoStaleStart) {
    SceneManager::add("next",
                      [] { GameObject::create("fresh").addComponent<Recorder>().tag = "n"; });
    struct MakesThenLeaves : Component {
        void update() override {
            GameObject::create("old").addComponent<Recorder>().tag = "old";
            // The scene is replaced when this frame ends, so "old" is deleted while it still waits
            // for its start in the next frame.
            SceneManager::loadScene("next");
        }
    };
    GameObject::create("menu").addComponent<MakesThenLeaves>();
    // The first frame makes the component and switches the scene; the second starts "fresh". The
    // waiting start of "old" must have been dropped by then.
    frames(2);
    EXPECT_EQ(count("old.start"), 0);
    EXPECT_EQ(count("n.start"), 1);
    EXPECT_NE(GameObject::find("fresh"), nullptr);
}

TEST_F(Lifecycle, SceneLoadAskedForInsideAFrameWaitsForTheFrameEnd) {
    SceneManager::add("next", [] { GameObject::create("fresh"); });
    struct LoadsAtOnce : Component {
        bool sawOwnObjectAfter = false;
        void update() override {
            Ref<GameObject> self(&gameObject());
            // Asked for inside a frame, even this call has to wait: an immediate load would delete
            // the component while its own update is running.
            World::get().loadSceneNow("next");
            sawOwnObjectAfter = static_cast<bool>(self);
        }
        void lateUpdate() override { journal().push_back("late"); }
    };
    auto& loader = GameObject::create("loader").addComponent<LoadsAtOnce>();
    Ref<LoadsAtOnce> ref(loader);
    frames(1);
    EXPECT_EQ(count("late"), 1);  // the frame ran to its end with the old scene
    // The frame's end has replaced the scene, so the loader is gone although it never asked to be
    // destroyed.
    EXPECT_FALSE(ref);
    EXPECT_NE(GameObject::find("fresh"), nullptr);
}

// Notes each step of the frame it takes part in, and on its second frame leaves the scene.
class Stepper : public Component {
public:
    int updates = 0;
    void start() override {
        // Tells whether the frame's touches were ready before the first start hook ran.
        journal().push_back(Input::touchCount() == 1 ? "start, touch seen" : "start, no touch");
        // The routine runs at once up to its first wait, so its first line follows the start line
        // directly.
        startRoutine(everyFrame());
    }
    void fixedUpdate() override { journal().push_back("fixed"); }
    void update() override {
        journal().push_back("update");
        // Both requests are made in the middle of the frame, and the late, gui and draw steps must
        // still follow before either is carried out.
        if (++updates == 2) {
            GameObject::destroy(&gameObject());
            SceneManager::loadScene("next");
        }
    }
    void lateUpdate() override { journal().push_back("late"); }
    void onGUI() override { journal().push_back("gui"); }
    void onDestroy() override { journal().push_back("destroy"); }
    Routine everyFrame() {
        // The loop has no end of its own; it is cut short when the component is destroyed along
        // with its object.
        for (;;) {
            journal().push_back("routine");
            co_await nextFrame();
        }
    }
};

TEST_F(Lifecycle, AFrameRunsEveryStepInTheEngineOrder) {
    World& world = World::get();
    world.setPhysicsStep([] { journal().push_back("physics"); });
    world.setDrawStep([] { journal().push_back("draw"); });
    SceneManager::add("next", [] { journal().push_back("scene"); });
    GameObject::create("stepper").addComponent<Stepper>();
    // Fed before the frame begins, so that the frame's own input step has a touch to pick up.
    InputFeed::fingerDown(0, {10, 10});
    frames(1, 0.02f);
    // The routine appears once, from start; having asked for the next frame, it is not resumed in
    // this one.
    EXPECT_EQ(journal(), (std::vector<std::string>{"start, touch seen", "routine", "fixed",
                                                   "physics", "update", "late", "gui", "draw"}));
    journal().clear();
    frames(1, 0.04f);
    // 0.04 s makes two fixed steps, and physics follows each instead of running once after both.
    // The routine resumes between update and late update. At the end the stepper is destroyed
    // before the new scene is built, and its destroy hook runs only once although the scene change
    // would remove it too.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"fixed", "physics", "fixed", "physics", "update", "routine",
                                        "late", "gui", "draw", "destroy", "scene"}));
}
