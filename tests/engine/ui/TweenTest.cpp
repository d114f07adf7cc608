/*
 * Plays tweens in a headless world and compares the property they drive with the value worked out
 * from the frames or seconds stepped. A table of short scripts covers playing, reversing,
 * resetting, delays and loop styles on a position tween. The tests after it cover unscaled time,
 * finish handlers, the other tween kinds, targets that are destroyed or copied, and the easing
 * curves. Time passes only when a test steps the world, so the results do not depend on the
 * machine's speed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {

// One step of a play script.
struct Op {
    enum Kind { Forward, Reverse, Reset, Frames } kind;
    // Read only for Frames; the other kinds act at once and take no time.
    int frames = 0;
};
Op Fwd() { return {Op::Forward}; }
Op Rev() { return {Op::Reverse}; }
Op Reset() { return {Op::Reset}; }
Op Run(int n) { return {Op::Frames, n}; }

struct PlayCase {
    const char* name;
    TweenStyle style;
    float duration, delay;
    std::vector<Op> ops;
    float x;       // expected position afterwards (the tween runs 0 -> 100 in x)
    bool running;  // the tween still enabled
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }


class TweenPlay : public ::testing::TestWithParam<PlayCase> {};

// At 60 frames a second, a 1 s tween moves 100/60 px a frame.
TEST_P(TweenPlay, EndsWhereTheScriptLeavesIt) {
    const PlayCase& c = GetParam();
    test::HeadlessWorld hw;
    TweenPosition* t = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("mover");
        g->transform().localPosition = {-7, 0, 0};  // shows when nothing was sampled yet
        t = g->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {100, 0, 0};
        t->duration = c.duration;
        t->delay = c.delay;
        t->style = c.style;
        // Stopped before the first step, so that step does not already play it and the script
        // alone decides when -7 is replaced.
        t->SetEnabled(false);
    });
    hw.Step();
    for (const Op& op : c.ops) {
        switch (op.kind) {
            case Op::Forward: t->PlayForward(); break;
            case Op::Reverse: t->PlayReverse(); break;
            case Op::Reset: t->ResetToBeginning(); break;
            case Op::Frames: hw.Step(op.frames); break;
        }
    }
    // The tolerance is far below the 1.67 px of one frame, so a play that is a single frame early
    // or late fails.
    EXPECT_NEAR(t->transform().localPosition.x, c.x, 0.05f);
    EXPECT_EQ(t->enabled(), c.running);
}

// Some results worked out: reversing at 50 and running 15 frames takes off 25, leaving 25. A 0.5 s
// delay is 30 frames, so 45 frames play only 15 of them and reach 25. After a finished play, a
// reverse is a fresh play and waits again, so 20 frames later x is still 100. A loop reversed at
// 50 reaches 0 after 30 frames, wraps to 100 and ends the last 15 at 75. Ping-pong for 135 frames
// is 60 up, 60 down and 15 up: 25.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenPlay,
    ::testing::Values(
        PlayCase{"ForwardToTheEnd", TweenStyle::Once, 1, 0, {Fwd(), Run(70)}, 100, false},
        PlayCase{"ForwardHalfWay", TweenStyle::Once, 1, 0, {Fwd(), Run(30)}, 50, true},
        PlayCase{"ReverseMidWayGoesBackFromThere", TweenStyle::Once, 1, 0, {Fwd(), Run(30), Rev(), Run(15)}, 25, true},
        PlayCase{"ReverseMidWayEndsAtFrom", TweenStyle::Once, 1, 0, {Fwd(), Run(30), Rev(), Run(40)}, 0, false},
        PlayCase{"ReverseAtTheStartFinishesAtOnce", TweenStyle::Once, 1, 0, {Rev(), Run(1)}, 0, false},
        PlayCase{"ResetShowsFromAtOnce", TweenStyle::Once, 1, 0, {Fwd(), Run(30), Reset()}, 0, true},
        PlayCase{"ResetAfterReverseThenForwardRunsFromFrom", TweenStyle::Once, 1, 0,
                 {Fwd(), Run(70), Rev(), Run(30), Reset(), Fwd(), Run(15)}, 25, true},
        PlayCase{"ResetWhileStoppedStaysStopped", TweenStyle::Once, 1, 0, {Fwd(), Run(70), Reset(), Run(10)}, 0, false},
        PlayCase{"DelayHoldsThePlayBack", TweenStyle::Once, 1, 0.5f, {Fwd(), Run(20)}, -7, true},
        PlayCase{"DelayThenPlays", TweenStyle::Once, 1, 0.5f, {Fwd(), Run(45)}, 25, true},
        PlayCase{"DelayAppliesToEveryFreshPlay", TweenStyle::Once, 1, 0.5f,
                 {Fwd(), Run(100), Rev(), Run(20)}, 100, true},
        PlayCase{"ZeroDurationJumpsToTheEnd", TweenStyle::Once, 0, 0, {Fwd(), Run(1)}, 100, false},
        PlayCase{"LoopWrapsRound", TweenStyle::Loop, 1, 0, {Fwd(), Run(75)}, 25, true},
        PlayCase{"LoopInReverseWrapsRound", TweenStyle::Loop, 1, 0, {Fwd(), Run(30), Rev(), Run(45)}, 75, true},
        PlayCase{"LoopWithZeroDurationHoldsStill", TweenStyle::Loop, 0, 0, {Fwd(), Run(30)}, 0, true},
        PlayCase{"PingPongTurnsAtTheEnd", TweenStyle::PingPong, 1, 0, {Fwd(), Run(75)}, 75, true},
        PlayCase{"PingPongComesBack", TweenStyle::PingPong, 1, 0, {Fwd(), Run(105)}, 25, true},
        PlayCase{"PingPongTurnsAtTheStartToo", TweenStyle::PingPong, 1, 0, {Fwd(), Run(135)}, 25, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, RealTimeTweenRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
    test::HeadlessWorld hw;
    TweenScale* real = nullptr;
    TweenScale* scaled = nullptr;
    hw.BuildScene("s", [&] {
        real = TweenScale::Begin(NewObject("real"), 0.5f, Vector3{2, 2, 2}, Vector3{1, 1, 1});
        real->ignoreTimeScale = true;
        // The delay has to run on unscaled time too: 0.1 s of waiting and 0.5 s of play fit in the
        // 1 s stepped below, but at time scale 0 a scaled delay would never end.
        real->delay = 0.1f;
        scaled = TweenScale::Begin(NewObject("scaled"), 0.5f, Vector3{2, 2, 2}, Vector3{1, 1, 1});
    });
    Time::SetTimeScale(0);
    hw.StepSeconds(1);
    EXPECT_EQ(real->transform().localScale, (Vector3{1, 1, 1}));
    EXPECT_FALSE(real->enabled());
    EXPECT_EQ(scaled->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_TRUE(scaled->enabled());
    // The pause only held the scaled tween at its start; with the scale back at 1 it plays its
    // whole 0.5 s. The scale is static state, so it must not be left at 0 either.
    Time::SetTimeScale(1);
    hw.StepSeconds(1);
    EXPECT_EQ(scaled->transform().localScale, (Vector3{1, 1, 1}));
}

TEST(Tween, FinishFiresOncePerCompletedPlay) {
    test::HeadlessWorld hw;
    TweenAlpha* t = nullptr;
    int finished = 0, once = 0;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("fader");
        g->AddComponent<UiSprite>("panel");
        t = g->AddComponent<TweenAlpha>();
        t->from = 0;
        t->to = 1;
        t->duration = 0.5f;
        t->SetEnabled(false);
        t->onFinished.Add([&] { ++finished; });
        // Dropped after its first call, so it stays at 1 while the other handler goes on counting.
        t->onFinished.Add([&] { ++once; }, /*oneShot=*/true);
    });
    t->PlayForward();
    hw.StepSeconds(2);
    EXPECT_EQ(finished, 1);
    t->PlayReverse();
    // 0.2 s of the 0.5 s play brings alpha from 1 down to 0.6. Turning there and going back up to
    // 1 ends one play, not two.
    hw.StepSeconds(0.2);
    t->PlayForward();  // turned round before the end: not a completed play
    hw.StepSeconds(2);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(once, 1);

    // A looping tween never finishes.
    t->style = TweenStyle::Loop;
    t->ResetToBeginning();
    t->PlayForward();
    // Six passes of 0.5 s go by, and the count stays where the earlier plays left it.
    hw.StepSeconds(3);
    EXPECT_EQ(finished, 2);
}

TEST(Tween, FinishHandlerCanReplayTheTween) {
    test::HeadlessWorld hw;
    TweenPosition* t = nullptr;
    int finished = 0;
    hw.BuildScene("s", [&] {
        t = TweenPosition::Begin(NewObject("m"), 0.5f, Vector3{0, 0, 0}, Vector3{10, 0, 0});
        t->onFinished.Add([&] {
            // The replay starts inside the finish call, so a stop applied after the handlers would
            // undo it and leave x at 10. The guard lets only the first finish replay; the second
            // one, back at 0, ends the exchange.
            if (++finished == 1) t->PlayReverse();
        });
    });
    hw.StepSeconds(2);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(t->transform().localPosition.x, 0);
}

// Lives on the same object as the tween, so cloning the object copies both the handler's target
// and the tween that calls it.
struct Counter : Behaviour<Counter> {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(Tween, FinishHandlerBoundToAComponentFollowsTheClone) {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        tmpl = NewTemplate("popup");
        auto* counter = tmpl->AddComponent<Counter>();
        auto* t = tmpl->AddComponent<TweenScale>();
        t->from = {0, 0, 0};
        t->to = {1, 1, 1};
        t->duration = 0.25f;
        // Bound as a component and a member function, which lets a clone's tween call the clone's
        // own Counter. A lambda holding this pointer would go on counting on the template.
        t->onFinished.Add(counter, &Counter::Hit);
    });
    GameObject* a = Instantiate(tmpl);
    GameObject* b = Instantiate(tmpl);
    hw.StepSeconds(1);
    // Each clone played once by itself. Hits on the template would mean that the copies had kept
    // its binding.
    EXPECT_EQ(a->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(b->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(tmpl->GetComponent<Counter>()->hits, 0);
    EXPECT_EQ(a->transform().localScale, (Vector3{1, 1, 1}));

    // A handler whose component is gone does nothing.
    auto* t = b->GetComponent<TweenScale>();
    Destroy(b->GetComponent<Counter>());
    // Lets the destruction take effect before the replay, so the tween finishes with its handler's
    // target really gone.
    hw.Step();
    t->ResetToBeginning();
    t->PlayForward();
    hw.StepSeconds(1);
    // The finish of b must not land on another copy's Counter either.
    EXPECT_EQ(a->GetComponent<Counter>()->hits, 1);
}

TEST(Tween, EachKindDrivesItsProperty) {
    test::HeadlessWorld hw;
    TweenRotation* rot = nullptr;
    TweenAlpha* panelAlpha = nullptr;
    TweenAlpha* widgetAlpha = nullptr;
    TweenColor* color = nullptr;
    hw.BuildScene("s", [&] {
        // The two ends are the same orientation, so turning by the shortest way would not move at
        // all.
        rot = TweenRotation::Begin(NewObject("spin"), 1, 0.0f, 360.0f);
        GameObject* p = NewObject("panel");
        p->AddComponent<Panel>();
        p->AddComponent<UiSprite>("bg");  // the panel's alpha is the one tweened
        panelAlpha = TweenAlpha::Begin(p, 1, 1.0f, 0.0f);
        GameObject* s = NewObject("sprite");
        s->AddComponent<UiSprite>("icon");
        widgetAlpha = TweenAlpha::Begin(s, 1, 0.0f, 0.5f);
        GameObject* l = NewObject("label");
        l->AddComponent<Label>("9");
        color = TweenColor::Begin(l, 1, Color::white(), Color{1, 0, 0, 1});
    });
    // 45 frames are 0.75 of each 1 s play: 270 degrees, panel alpha 1 - 0.75 = 0.25, sprite alpha
    // 0.5 * 0.75 = 0.375, and green down from 1 to 0.25 while red stays at 1.
    hw.Step(45);
    EXPECT_NEAR(rot->transform().localRotation, 270, 0.1f);  // linear in degrees: more than a half turn
    EXPECT_NEAR(panelAlpha->GetComponent<Panel>()->alpha, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(panelAlpha->GetComponent<UiSprite>()->color.a, 1);
    EXPECT_NEAR(widgetAlpha->GetComponent<UiSprite>()->color.a, 0.375f, 1e-3f);
    Color c = color->GetComponent<Label>()->color;
    EXPECT_NEAR(c.g, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(c.r, 1);
}

// The tween keeps its target between frames: it must let go of one that was
// destroyed, and a pooled copy must drive its own, not the template's.
TEST(Tween, AlphaTweenFollowsItsTargetWhenItGoesAndThroughThePool) {
    test::HeadlessWorld hw;
    GameObject* obj = nullptr;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        obj = NewObject("sprite");
        obj->AddComponent<UiSprite>("icon");
        // Looping keeps the tween from ever finishing, so it is still running when its sprite is
        // replaced.
        TweenAlpha::Begin(obj, 1, 0.0f, 1.0f)->style = TweenStyle::Loop;
        tmpl = NewTemplate("number");
        tmpl->AddComponent<Label>("1");
        auto* fade = tmpl->AddComponent<TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->duration = 1;
        // A copy that took over this resolved target as it stands would fade the template's label
        // instead of its own.
        fade->ResetToBeginning();  // the template's own tween resolves the template's label
    });
    hw.Step(15);
    EXPECT_NEAR(obj->GetComponent<UiSprite>()->color.a, 0.25f, 1e-3f);
    Destroy(obj->GetComponent<UiSprite>());
    hw.Step(2);  // the old sprite is freed; the tween finds nothing and writes nowhere
    auto* fresh = obj->AddComponent<UiSprite>("icon");
    // 15 + 2 + 13 = 30 frames give 0.5: the tween's time went on while it had no target, and it
    // picked up the new sprite without being restarted.
    hw.Step(13);
    EXPECT_NEAR(fresh->color.a, 0.5f, 1e-3f);

    ObjectPool pool(tmpl);
    GameObject* a = pool.Take({}, 0);
    hw.Step(30);
    EXPECT_NEAR(a->GetComponent<Label>()->color.a, 0.5f, 1e-3f);
    // Still fully opaque, so the copy's 30 frames of fading went to its own label alone.
    EXPECT_FLOAT_EQ(tmpl->GetComponent<Label>()->color.a, 1);
    ASSERT_TRUE(pool.Return(a));
    GameObject* b = pool.Take({}, 0);
    ASSERT_EQ(b, a);  // the same object, its components restored from the template
    // 15 frames from a fresh start give 1 - 0.25 = 0.75. A tween that had gone on from its first
    // use would be at 45 frames and show 0.25.
    hw.Step(15);
    EXPECT_NEAR(b->GetComponent<Label>()->color.a, 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(tmpl->GetComponent<Label>()->color.a, 1);
}

TEST(Tween, EasingKeepsTheEndsAndBendsTheMiddle) {
    for (TweenEase e : {TweenEase::Linear, TweenEase::EaseIn, TweenEase::EaseOut, TweenEase::EaseInOut}) {
        // Every curve has to start at 0 and end at 1, or an eased tween would miss its from and to
        // values.
        EXPECT_FLOAT_EQ(Tweener::Ease(e, 0), 0);
        EXPECT_NEAR(Tweener::Ease(e, 1), 1, 1e-6f);
    }
    // Halfway through the time, EaseIn is still behind and EaseOut already ahead, while EaseInOut
    // crosses the middle. The linear middle is covered by the play table, where 30 of 60 frames
    // give 50.
    EXPECT_LT(Tweener::Ease(TweenEase::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(Tweener::Ease(TweenEase::EaseOut, 0.5f), 0.5f);
    EXPECT_NEAR(Tweener::Ease(TweenEase::EaseInOut, 0.5f), 0.5f, 1e-6f);
}

}  // namespace
