/*
 * Checks listener events and scene changes by recording what was called and comparing it with the
 * expected order. The event tests raise by hand, and one needs a world only so that a bound
 * component can end. The scene tests register builders by name, ask for a load, then step frames
 * before they look at the active scene and the surviving objects. A static handle in a persistent
 * component carries state from one scene to the next, so its test resets it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Has no behaviour of its own: it only gives a listener an owner whose end can be observed.
struct Listener : Behaviour<Listener> {};
}  // namespace

TEST(Events, DeadComponentListenerIsSkippedAndDropped) {
    test::HeadlessWorld hw;
    Event<int> ev;
    std::vector<std::string> calls;
    Listener* l = nullptr;
    hw.BuildScene("s", [&] { l = NewObject("l")->AddComponent<Listener>(); });
    ev.AddListener([&](int v) { calls.push_back("free" + std::to_string(v)); });
    ev.AddListener(l, [&](int v) { calls.push_back("bound" + std::to_string(v)); });
    ev.Raise(1);
    // No frame is stepped before the next raise, so the bound listener must be skipped as soon as
    // its owner is destroyed.
    Destroy(l->gameObject());
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"free1", "bound1", "free2"}));
    EXPECT_EQ(ev.ListenerCount(), 1u);
}

TEST(Events, AddingAndRemovingDuringRaise) {
    Event<> ev;
    std::vector<int> calls;
    // Captured by reference, because the id is known only after the first listener has been added.
    uint64_t second = 0;
    ev.AddListener([&] {
        calls.push_back(1);
        ev.RemoveListener(second);  // removed before it runs
        ev.AddListener([&] { calls.push_back(3); });  // runs from the next raise
    });
    second = ev.AddListener([&] { calls.push_back(2); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The first listener runs again, removes an id that is already gone and adds another 3. That
    // one waits for a later raise, so 3 appears once here.
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

namespace {
struct Keeper : Behaviour<Keeper> {
    static inline Handle<Keeper> first;
    int ticks = 0;
    void Awake() override {
        // A later copy ends itself and returns before it can take over the handle or start a
        // second routine.
        if (first && first.Get() != this) {
            Destroy(gameObject());
            return;
        }
        first = this;
        DontDestroyOnLoad(gameObject());
        StartCoroutine(Tick());
    }
    Routine Tick() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};
}  // namespace

TEST(Scenes, ActivationNeedsProgressAndPermissionInEitherOrder) {
    for (bool allowFirst : {true, false}) {
        test::HeadlessWorld hw;
        hw.world().RegisterScene("next", [] { NewObject("marker"); });
        hw.BuildScene("first", [] {});
        auto load = hw.world().LoadSceneAsync("next");
        ASSERT_TRUE(load);
        load->allowSceneActivation = allowFirst;
        if (allowFirst) {
            // Permission alone is not enough: after one frame the progress is still below 0.9 and
            // the old scene stays active.
            hw.Step();
            EXPECT_LT(load->progress, 0.9f);
            EXPECT_EQ(hw.world().activeScene(), "first");
            hw.StepUntil([&] { return load->isDone; }, 10);
        } else {
            // Without permission the load stops at 0.9, however many frames pass.
            hw.Step(10);
            EXPECT_FLOAT_EQ(load->progress, 0.9f);
            EXPECT_EQ(hw.world().activeScene(), "first");
            load->allowSceneActivation = true;
            hw.Step();
        }
        EXPECT_TRUE(load->isDone);
        EXPECT_EQ(hw.world().activeScene(), "next");
        EXPECT_NE(FindObjectByName("marker"), nullptr);
    }
}

TEST(Scenes, PersistentObjectAndItsRoutineSurviveTwoChanges) {
    test::HeadlessWorld hw;
    LogCapture cap;
    // The static handle outlives a test's world, so it is emptied before the first scene is built.
    Keeper::first = nullptr;
    auto scene = [] {
        NewObject("keeper")->AddComponent<Keeper>();
        NewObject("plain");
    };
    hw.world().RegisterScene("a", scene);
    hw.world().RegisterScene("b", scene);
    hw.BuildScene("boot", scene);
    Handle<Keeper> k = Keeper::first;
    ASSERT_TRUE(k);
    Handle<GameObject> plain(FindObjectByName("plain"));
    hw.world().LoadScene("a");
    hw.Step();
    // The new scene has its own "plain"; the handle still means the one from "boot", which went
    // with its scene.
    EXPECT_FALSE(plain);
    hw.world().LoadScene("b");
    hw.Step();
    EXPECT_TRUE(k);
    EXPECT_EQ(Keeper::first, k);
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);  // later copies destroyed themselves
    int before = k->ticks;
    hw.StepSeconds(1.0);
    // One second holds about ten waits of 0.1 s; the bound of 9 leaves room for one that falls
    // just past the end.
    EXPECT_GE(k->ticks, before + 9);
    EXPECT_TRUE(cap.Contains("scene: a"));
    EXPECT_TRUE(cap.Contains("scene: b"));
}

TEST(Scenes, UnknownNameIsLoggedAndChangesNothing) {
    test::HeadlessWorld hw;
    LogCapture cap;
    hw.BuildScene("here", [] { NewObject("stay"); });
    // The asynchronous call reports an unknown name with null, the direct one with false.
    EXPECT_EQ(hw.world().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(hw.world().LoadScene("Nowhere"));
    hw.Step(5);
    EXPECT_EQ(hw.world().activeScene(), "here");
    EXPECT_NE(FindObjectByName("stay"), nullptr);
    EXPECT_TRUE(cap.Contains("Nowhere"));
}

TEST(Events, ACopyStartsWithoutTheOriginalsListeners) {
    Event<> original;
    int calls = 0;
    original.AddListener([&] { ++calls; });
    Event<> copy = original;  // a cloned component's event
    copy.Raise();
    EXPECT_EQ(calls, 0);
    original.Raise();
    EXPECT_EQ(calls, 1);
}
