/*
 * Checks when coroutines and delayed calls resume, and what ends them. A test starts one on a
 * component, steps frames of 1/60 s, and reads what the component has logged or counted. Timed
 * waits follow the scaled or the real clock, while condition waits are looked at each frame.
 * Deactivating or destroying the object ends its routines, whereas disabling the component does
 * not. The world's routine count shows that nothing is left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Each routine writes to the log as it passes a wait, so the log shows both whether and in which
// order they resumed.
struct Runner : Behaviour<Runner> {
    std::vector<std::string> log;
    bool flag = false;

    // The tag is taken by value so that it lives in the coroutine's own frame; a reference to a
    // temporary would dangle after the first wait.
    Routine Seconds(float s, std::string tag) {
        co_await WaitForSeconds(s);
        log.push_back(tag);
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await NextFrame{};
        log.push_back("f2");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    // The condition is inverted, so this routine and the one above are released by the same flag.
    Routine While() {
        co_await WaitWhile([this] { return !flag; });
        log.push_back("while");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        co_await Seconds(0.5f, "child");
        log.push_back("parent-end");
    }
    // Never finishes by itself; it must be stopped or lose its object.
    Routine Ticker(std::string tag) {
        for (;;) {
            co_await WaitForSeconds(0.25f);
            log.push_back(tag);
        }
    }
};

Runner* MakeRunner(test::HeadlessWorld& hw) {
    Runner* r = nullptr;
    hw.BuildScene("s", [&] { r = NewObject("runner")->AddComponent<Runner>(); });
    // Steps once so that the runner has been through its first frame before a test counts frames.
    hw.Step();
    return r;
}

int Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
}  // namespace

TEST(Routines, TimedWaitsUnderTimeScaleOneAndZero) {
    struct Case {
        float scale;
        bool scaledDone;
        bool realDone;
    };
    // At scale 0 the scaled clock stands still, so only the real-time wait may finish.
    for (Case c : {Case{1.0f, true, true}, Case{0.0f, false, true}}) {
        test::HeadlessWorld hw;
        Runner* r = MakeRunner(hw);
        hw.world().SetTimeScale(c.scale);
        r->StartCoroutine(r->Seconds(1.0f, "scaled"));
        r->StartCoroutine(r->Real(1.0f));
        // One second is 60 frames, so nothing may have resumed after 59; the next frame decides.
        hw.Step(59);
        EXPECT_TRUE(r->log.empty()) << "scale " << c.scale;
        hw.Step(1);
        EXPECT_EQ(Count(r->log, "scaled"), c.scaledDone ? 1 : 0) << "scale " << c.scale;
        EXPECT_EQ(Count(r->log, "real"), c.realDone ? 1 : 0) << "scale " << c.scale;
    }
}

TEST(Routines, FrameAndConditionWaits) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    r->StartCoroutine(r->Frames());
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0"}));  // runs at once up to its first wait
    hw.Step();
    EXPECT_EQ(r->log.back(), "f1");
    hw.Step();
    EXPECT_EQ(r->log.back(), "f2");

    r->log.clear();
    hw.world().SetTimeScale(0.0f);  // conditions are checked every frame regardless
    r->StartCoroutine(r->Until());
    r->StartCoroutine(r->While());
    hw.Step(5);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    // Both waits end in the first frame after the flag changes, in the order the routines were
    // started.
    hw.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"until", "while"}));
}

TEST(Routines, StopsWhenObjectDeactivatedOrDestroyed) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    r->StartCoroutine(r->Seconds(0.1f, "late"));
    // Switching the object off ends the routine for good; switching it on again does not bring it
    // back.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    hw.Step(30);
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(hw.world().RoutineCount(), 0u);

    r->StartCoroutine(r->Ticker("t"));
    // The runner must not be read from here on, so the check goes through the world's routine
    // count.
    Destroy(r->gameObject());
    hw.Step(30);
    EXPECT_EQ(hw.world().RoutineCount(), 0u);
}

TEST(Routines, DisabledComponentKeepsItsRoutine) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    r->StartCoroutine(r->Seconds(0.1f, "done"));
    // Unlike deactivating the object, this leaves the routine running to its end.
    r->SetEnabled(false);
    hw.Step(10);
    EXPECT_EQ(Count(r->log, "done"), 1);
}

TEST(Routines, CopiesRunSideBySideAndStopByHandleOrAll) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    RoutineHandle a = r->StartCoroutine(r->Ticker("a"));
    RoutineHandle b = r->StartCoroutine(r->Ticker("b"));
    // A second routine with the same tag. In 0.5 s each ticker fires twice, giving four "a" and
    // two "b"; the handle a stands for the first one only.
    r->StartCoroutine(r->Ticker("a"));
    hw.StepSeconds(0.5);
    EXPECT_EQ(Count(r->log, "a"), 4);
    EXPECT_EQ(Count(r->log, "b"), 2);
    r->StopCoroutine(a);
    EXPECT_FALSE(r->IsRunning(a));
    EXPECT_TRUE(r->IsRunning(b));
    r->log.clear();
    hw.StepSeconds(0.5);
    // The other "a" ticker still runs and adds its two ticks.
    EXPECT_EQ(Count(r->log, "a"), 2);
    r->StopAllCoroutines();
    r->log.clear();
    hw.StepSeconds(0.5);
    EXPECT_TRUE(r->log.empty());
}

TEST(Routines, AwaitingAnotherRoutine) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-begin"}));
    hw.StepSeconds(0.5);
    // The parent goes on in the same frame in which the awaited child ends, with no extra frame
    // between them.
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-begin", "child", "parent-end"}));
}

TEST(Routines, StoppingItselfEndsAtItsNextWait) {
    struct SelfStop : Behaviour<SelfStop> {
        int steps = 0;
        Routine Run() {
            ++steps;
            StopAllCoroutines();
            ++steps;  // still runs: the stop takes effect at the next wait
            co_await NextFrame{};
            ++steps;
        }
    };
    test::HeadlessWorld hw;
    SelfStop* s = nullptr;
    hw.BuildScene("s", [&] { s = NewObject("x")->AddComponent<SelfStop>(); });
    s->StartCoroutine(s->Run());
    hw.Step(3);
    // Two steps before the wait and none after it, even though three frames have passed.
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(hw.world().RoutineCount(), 0u);
}

TEST(Routines, NotStartedOnInactiveObject) {
    test::HeadlessWorld hw;
    Runner* r = MakeRunner(hw);
    r->gameObject()->SetActive(false);
    // The returned handle is empty and the body does not run even to its first wait, or "f0" would
    // be logged.
    EXPECT_FALSE(r->StartCoroutine(r->Frames()));
    EXPECT_TRUE(r->log.empty());
}

namespace {
struct Caller : Behaviour<Caller> {
    int once = 0, rep = 0;
    uint64_t onceFrame = 0;
    void Once() {
        ++once;
        onceFrame = Time::frameCount();
    }
    void Rep() { ++rep; }
    // The names are the keys that IsInvoking and CancelInvoke look for; the member pointers are
    // what gets called.
    void Arm() {
        Invoke("Once", 0.5f, &Caller::Once);
        InvokeRepeating("Rep", 0.1f, 0.1f, &Caller::Rep);
    }
};
}  // namespace

TEST(DelayedCalls, FireOnTimeAndKeepFiringWhileDisabled) {
    test::HeadlessWorld hw;
    Caller* c = nullptr;
    hw.BuildScene("s", [&] { c = NewObject("c")->AddComponent<Caller>(); });
    uint64_t f0 = hw.world().frameCount();
    c->Arm();
    EXPECT_TRUE(c->IsInvoking("Once"));
    c->SetEnabled(false);
    hw.Step(30);
    EXPECT_EQ(c->once, 1);
    EXPECT_EQ(c->onceFrame, f0 + 30);  // 0.5 s at 60 frames a second
    EXPECT_FALSE(c->IsInvoking("Once"));
    // The repeating call comes at 0.1, 0.2, 0.3, 0.4 and 0.5 s, so five times in 30 frames.
    EXPECT_EQ(c->rep, 5);
    hw.world().SetTimeScale(0);
    hw.Step(30);
    EXPECT_EQ(c->rep, 5);  // scaled time stands still
}

TEST(DelayedCalls, StopOnCancelAndDestroy) {
    test::HeadlessWorld hw;
    Caller* c = nullptr;
    hw.BuildScene("s", [&] { c = NewObject("c")->AddComponent<Caller>(); });
    c->Arm();
    c->CancelInvoke("Rep");
    EXPECT_FALSE(c->IsInvoking("Rep"));
    EXPECT_TRUE(c->IsInvoking("Once"));
    // Without a name, everything still pending is cancelled, here the single call.
    c->CancelInvoke();
    hw.Step(60);
    EXPECT_EQ(c->once + c->rep, 0);

    // Armed again so that both calls are pending when the object ends.
    c->Arm();
    Destroy(c->gameObject());
    hw.Step(60);  // a fired call into freed memory would trip the sanitizer here
    SUCCEED();
}

TEST(DelayedCalls, DestroyAfterDelay) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {});
    Handle<GameObject> g(NewObject("g"));
    Destroy(g.Get(), 1.0f);
    // A delay of 1 s is 60 frames: the object is still there after 59 and gone after one more.
    hw.Step(59);
    EXPECT_TRUE(g);
    hw.Step(1);
    EXPECT_FALSE(g);
}
