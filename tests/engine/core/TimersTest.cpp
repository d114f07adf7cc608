#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Waiter : Behaviour<Waiter> {
    std::vector<std::string> log;
    Routine Child(float s) {
        co_await WaitForSeconds(s);
        log.push_back("child");
    }
    Routine Await(RoutineHandle h, std::string tag) {
        co_await h;
        log.push_back(tag);
    }
    Routine Tick(std::string tag) {
        for (;;) {
            co_await NextFrame{};
            log.push_back(tag);
        }
    }
    void Ping() { log.push_back("ping"); }
};

Waiter* Make(const char* name) { return NewObject(name)->AddComponent<Waiter>(); }
}  // namespace

// Several routines waiting on one child go on in the frame it ends, oldest
// first; one stopped while it waits is simply gone.
TEST(TimerIndex, WaitersOfOneChildResumeTogetherAndAStoppedOneIsGone) {
    test::HeadlessWorld hw;
    Waiter* w = nullptr;
    hw.BuildScene("s", [&] { w = Make("w"); });
    hw.Step();
    RoutineHandle child = w->StartCoroutine(w->Child(0.1f));
    w->StartCoroutine(w->Await(child, "a"));
    RoutineHandle b = w->StartCoroutine(w->Await(child, "b"));
    w->StartCoroutine(w->Await(child, "c"));
    w->StopCoroutine(b);
    hw.StepSeconds(0.2);
    EXPECT_EQ(w->log, (std::vector<std::string>{"child", "a", "c"}));
    EXPECT_EQ(hw.world().RoutineCount(), 0u);
}

// A stopped child lets its waiter go on at the next frame; a stopped waiter
// leaves its child running.
TEST(TimerIndex, StoppingAChildOrAWaiter) {
    test::HeadlessWorld hw;
    Waiter* w = nullptr;
    hw.BuildScene("s", [&] { w = Make("w"); });
    hw.Step();
    RoutineHandle child = w->StartCoroutine(w->Child(5.0f));
    w->StartCoroutine(w->Await(child, "after-stop"));
    w->StopCoroutine(child);
    EXPECT_TRUE(w->log.empty());
    hw.Step();
    EXPECT_EQ(w->log, (std::vector<std::string>{"after-stop"}));

    w->log.clear();
    child = w->StartCoroutine(w->Child(0.1f));
    RoutineHandle waiter = w->StartCoroutine(w->Await(child, "never"));
    w->StopCoroutine(waiter);
    hw.StepSeconds(0.2);
    EXPECT_EQ(w->log, (std::vector<std::string>{"child"}));
}

// Stopping or cancelling one component's timers leaves the others' alone.
TEST(TimerIndex, StopAndCancelReachOnlyTheirOwnComponent) {
    test::HeadlessWorld hw;
    Waiter *a = nullptr, *b = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("a");
        b = Make("b");
    });
    hw.Step();
    for (Waiter* w : {a, b}) {
        w->StartCoroutine(w->Tick("t"));
        static_cast<Component*>(w)->Invoke("Ping", 0.05f, [w] { w->Ping(); });
    }
    a->StopAllCoroutines();
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking("Ping"));
    hw.StepSeconds(0.1);
    EXPECT_TRUE(a->log.empty());
    EXPECT_GT(std::count(b->log.begin(), b->log.end(), "t"), 0);
    EXPECT_EQ(std::count(b->log.begin(), b->log.end(), "ping"), 1);
    EXPECT_EQ(hw.world().RoutineCount(), 1u);
}

// A repeating call that cancels itself and arms a new one from inside its own
// run: the new one fires on its own time, the old one never again.
TEST(TimerIndex, DelayedCallReplacingItselfWhileItRuns) {
    test::HeadlessWorld hw;
    Waiter* w = nullptr;
    hw.BuildScene("s", [&] { w = Make("w"); });
    int olds = 0, news = 0;
    Component* c = w;
    c->InvokeRepeating("Beat", 0.0f, 0.1f, [&] {
        ++olds;
        c->CancelInvoke("Beat");
        c->Invoke("Beat", 0.2f, [&] { ++news; });
    });
    hw.StepSeconds(1.0);
    EXPECT_EQ(olds, 1);
    EXPECT_EQ(news, 1);
    EXPECT_FALSE(w->IsInvoking());
}

namespace {
// Notes its id each time it goes on, waiting in one of four ways in turn.
struct Turner : Behaviour<Turner> {
    std::vector<int>* resumed = nullptr;
    int childEnds = 0;
    Routine Pause(float s) { co_await WaitForSeconds(s); }
    Routine Loop(int id) {
        for (int round = 0;; ++round) {
            const uint64_t f = Time::frameCount();
            switch ((id + round) % 4) {
                case 0: co_await WaitForSeconds(0.01f * static_cast<float>(id % 7)); break;
                case 1: co_await NextFrame{}; break;
                case 2: co_await WaitUntil([f] { return Time::frameCount() > f + 1; }); break;
                case 3:
                    co_await Pause(0.05f);  // goes on inside its child's end, at the child's turn
                    ++childEnds;
                    continue;
            }
            resumed->push_back(id);
        }
    }
};
}  // namespace

// However they wait, routines go on in the order they were started, through
// stops of most of them and the closing of the places those leave, and those
// started later come after them.
TEST(TimerIndex, RoutinesGoOnInStartOrderThroughStopsAndClosedPlaces) {
    test::HeadlessWorld hw;
    Turner* t = nullptr;
    hw.BuildScene("s", [&] { t = NewObject("t")->AddComponent<Turner>(); });
    hw.Step();
    std::vector<int> resumed;
    t->resumed = &resumed;
    std::vector<RoutineHandle> handles;
    for (int id = 0; id < 300; ++id) handles.push_back(t->StartCoroutine(t->Loop(id)));
    auto frameInOrder = [&](const char* when) {
        for (int f = 0; f < 20; ++f) {
            resumed.clear();
            hw.Step();
            EXPECT_TRUE(std::is_sorted(resumed.begin(), resumed.end())) << when << ", frame " << f;
            EXPECT_EQ(std::adjacent_find(resumed.begin(), resumed.end()), resumed.end()) << when;
        }
    };
    frameInOrder("all running");
    for (int id = 0; id < 300; ++id)
        if (id % 5 != 0) t->StopCoroutine(handles[id]);
    frameInOrder("most stopped");
    for (int id = 300; id < 340; ++id) handles.push_back(t->StartCoroutine(t->Loop(id)));
    std::vector<int> seen;
    for (int f = 0; f < 20; ++f) {
        resumed.clear();
        hw.Step();
        EXPECT_TRUE(std::is_sorted(resumed.begin(), resumed.end())) << "after new starts, frame " << f;
        seen.insert(seen.end(), resumed.begin(), resumed.end());
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    std::vector<int> alive;
    for (int id = 0; id < 340; ++id)
        if (id >= 300 || id % 5 == 0) alive.push_back(id);
    EXPECT_EQ(seen, alive);
    EXPECT_GT(t->childEnds, 0);
}

namespace {
// Counts its seconds down in its own update, as a countdown promises to, and
// arms a countdown of the same seconds when it starts: both note the frame
// they reach zero in.
struct TwoClocks : Behaviour<TwoClocks> {
    float seconds = 1;
    float left = 0;
    bool done = false;
    std::vector<std::pair<uint64_t, int>>* byUpdate = nullptr;
    std::vector<std::pair<uint64_t, int>>* byCountDown = nullptr;
    int id = 0;
    void Start() override {
        left = seconds;
        CountDown(seconds, [this] { byCountDown->emplace_back(World::Current()->frameCount(), id); });
    }
    void Update() override {
        if (done) return;
        left -= Time::deltaTime();
        if (left > 0) return;
        done = true;
        byUpdate->emplace_back(World::Current()->frameCount(), id);
    }
};
}  // namespace

// Many countdowns of many lengths, through a slowed, paused and sped-up time:
// each ends in the frame its own update's float count would, in the order they
// were armed, and the list's holes, closed as they pile up, change neither.
TEST(CountDowns, EndInTheFrameAnUpdateCountWouldInArmingOrder) {
    test::HeadlessWorld hw;
    std::vector<std::pair<uint64_t, int>> byUpdate, byCountDown;
    const float lengths[] = {0.0f, 0.1f, 0.25f, 0.3f, 0.8f, 1.0f, 1.2f, 3.0f};
    std::vector<TwoClocks*> clocks;
    hw.BuildScene("s", [&] {
        for (int i = 0; i < 400; ++i) {
            auto* c = NewObject("c")->AddComponent<TwoClocks>();
            c->seconds = lengths[i % 8] + 0.01f * static_cast<float>(i / 8);
            c->id = i;
            c->byUpdate = &byUpdate;
            c->byCountDown = &byCountDown;
            clocks.push_back(c);
        }
    });
    hw.StepSeconds(0.5);
    hw.world().SetTimeScale(0.5f);
    hw.StepSeconds(0.5);
    hw.world().SetTimeScale(0);
    hw.Step(10);
    hw.world().SetTimeScale(1.7f);
    hw.StepSeconds(3.0);
    ASSERT_EQ(byUpdate.size(), 400u);
    EXPECT_EQ(byCountDown, byUpdate);
    for (TwoClocks* c : clocks) EXPECT_FALSE(c->IsInvoking());
}

// Stopped, it gives what was left; it is one of the component's delayed calls
// (cancelled with them and with the component); arming again replaces it; one
// armed as another fires counts from the next frame.
TEST(CountDowns, StopCancelReplaceAndRearm) {
    test::HeadlessWorld hw;
    Waiter *a = nullptr, *b = nullptr, *c = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("a");
        b = Make("b");
        c = Make("c");
    });
    hw.Step();
    int fired = 0;
    a->CountDown(1.0f, [&] { ++fired; });
    hw.Step(6);
    EXPECT_NEAR(a->StopCountDown(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(a->StopCountDown(), -1.0f);
    b->CountDown(0.5f, [&] { ++fired; });
    EXPECT_TRUE(b->IsInvoking());
    b->CancelInvoke();
    c->CountDown(0.5f, [&] { fired += 100; });
    c->CountDown(0.05f, [&] {
        ++fired;
        c->CountDown(0.05f, [&] { fired += 10; });
    });
    b->CountDown(0.02f, [&] { fired += 1000; });
    Destroy(b->gameObject());                     // ends it
    b->CountDown(0.01f, [&] { fired += 1000; });  // and a destroyed component arms nothing
    hw.Step(3);
    EXPECT_EQ(fired, 1);   // the replaced one never fires
    hw.Step(2);
    EXPECT_EQ(fired, 1);   // the rearmed one counts from the frame after
    hw.Step(1);
    EXPECT_EQ(fired, 11);
    hw.StepSeconds(1.0);
    EXPECT_EQ(fired, 11);
    EXPECT_FALSE(c->IsInvoking());
}
