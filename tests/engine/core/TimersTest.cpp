#include <gtest/gtest.h>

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
