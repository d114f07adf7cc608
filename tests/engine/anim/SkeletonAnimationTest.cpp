/*
 * Plays animations on a SkeletonAnimation and checks when they complete, which timed events they
 * raise and what pose they give. The fixture registers a 1 s "attack" and a 0.5 s "idle", and its
 * two listeners write completions ("done:") and timed events ("ev:") to one log in the order they
 * arrive. Tests set a track, then move time either by Advance on the component alone or by
 * StepSeconds through the world's frames, and read the log and the current entry. Names that were
 * never registered, such as "hit" and "out", play too.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct AnimFixture : ::testing::Test {
    test::HeadlessWorld hw;
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        hw.BuildScene("a", [&] {
            anim = NewObject("boss")->AddComponent<SkeletonAnimation>();
            anim->sprite = "ship_fire";
            // The length in seconds, then each event's time from the start of a pass and its name.
            anim->animations["attack"] = {1.0f, {{0.25f, "fire"}, {0.75f, "fire2"}}};
            anim->animations["idle"] = {0.5f, {{0.1f, "step"}}};
        });
        // Both listeners stay on for the whole test, so a test that wants to count afresh clears
        // the log instead of adding its own.
        anim->Complete.AddListener([this](const TrackEntry& e) { log.push_back("done:" + e.animation); });
        anim->OnEvent.AddListener([this](const TrackEntry&, const std::string& n) { log.push_back("ev:" + n); });
    }
};
}  // namespace

TEST_F(AnimFixture, OnceAndLoopedTimingAtSpeeds) {
    // An entry's time is seconds * timeScale * entryScale. Attack for 1.5 s at 0.5 reaches only
    // 0.75 of its 1 s; idle for 1.3 s at 3 runs 3.9 s, or 7.8 passes of 0.5 s, so 7 completions. A
    // looped entry is never marked complete.
    struct Case {
        const char* name;
        bool loop;
        float timeScale, entryScale, seconds;
        int completions;
        bool complete;
    } cases[] = {
        {"attack", false, 1, 1, 0.9f, 0, false},
        {"attack", false, 1, 1, 1.1f, 1, true},
        {"attack", false, 1, 1, 3.0f, 1, true},   // once: completes once and holds
        {"attack", false, 2, 1, 0.6f, 1, true},   // component speed
        {"attack", false, 1, 0.5f, 1.5f, 0, false},  // the entry's own speed
        {"idle", true, 1, 1, 1.3f, 2, false},     // looped: every pass completes
        {"idle", true, 3, 1, 1.3f, 7, false},
        {"unknown", false, 1, 1, 1.05f, 1, true},  // the default duration, 1 s
    };
    for (const Case& c : cases) {
        log.clear();
        anim->timeScale = c.timeScale;
        TrackEntry* e = anim->SetAnimation(0, c.name, c.loop);
        // The speed belongs to the entry, and a new one comes with each SetAnimation, so it is set
        // after that call and before time moves.
        e->timeScale = c.entryScale;
        int callbacks = 0;
        // Holds a reference to this pass's counter. The next SetAnimation replaces the entry
        // before time moves again, so the callback doesn't run once the counter is gone.
        e->onComplete = [&](const TrackEntry&) { ++callbacks; };
        // Advance in frame-sized steps as the game would.
        for (float t = 0; t < c.seconds - 1e-4f; t += 1.0f / 60) anim->Advance(1.0f / 60);
        int done = static_cast<int>(std::count(log.begin(), log.end(), std::string("done:") + c.name));
        EXPECT_EQ(done, c.completions) << c.name << " x" << c.timeScale << " for " << c.seconds;
        EXPECT_EQ(callbacks, c.completions) << c.name;
        EXPECT_EQ(anim->GetCurrent(0)->complete, c.complete) << c.name;
    }
}

TEST_F(AnimFixture, TimedEventsFireOncePerPass) {
    anim->SetAnimation(0, "attack", false);
    // Twice the length of attack, so events that fired again after its end would show up in the
    // log.
    hw.StepSeconds(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"ev:fire", "ev:fire2", "done:attack"}));
    log.clear();
    anim->SetAnimation(0, "idle", true);
    hw.StepSeconds(1.25);  // two and a half passes
    // Passes begin at 0, 0.5 and 1.0 s, so the step at 0.1 s into each comes at 0.1, 0.6 and 1.1;
    // only the first two passes end by 1.25 s.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ev:step"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "done:idle"), 2);
}

TEST_F(AnimFixture, SetReplacesTheTrackAndAddQueuesAfterTheEnd) {
    anim->SetAnimation(0, "attack", false);
    anim->AddAnimation(0, "idle", true);
    hw.StepSeconds(0.5);
    EXPECT_EQ(anim->GetCurrent(0)->animation, "attack");
    // 1.1 s in all: attack ended at 1 s and the queued idle took over with its loop flag kept.
    hw.StepSeconds(0.6);
    EXPECT_EQ(anim->GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(anim->GetCurrent(0)->loop);

    // Tracks are independent; clearing one leaves the other.
    anim->SetAnimation(1, "attack", true);
    // Replaces the looping idle at once; only AddAnimation waits for an end.
    anim->SetAnimation(0, "hit", false);
    EXPECT_EQ(anim->GetCurrent(0)->animation, "hit");
    anim->ClearTrack(0);
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->GetCurrent(1)->animation, "attack");
    anim->ClearTracks();
    EXPECT_EQ(anim->GetCurrent(1), nullptr);
}

TEST_F(AnimFixture, ReplacingFromTheCompletionCallbackIsSafe) {
    // The callback replaces the very entry that is calling it, so Advance can't count on the old
    // entry once the callback returns.
    anim->SetAnimation(0, "attack", false)->onComplete = [this](const TrackEntry&) {
        anim->SetAnimation(0, "idle", true);
    };
    hw.StepSeconds(1.2);
    EXPECT_EQ(anim->GetCurrent(0)->animation, "idle");
    EXPECT_FALSE(anim->GetCurrent(0)->complete);
}

TEST_F(AnimFixture, ChangingTheTrackFromATimedEventIsSafe) {
    // The "fire" event at 0.25 s switches to idle: idle starts from its beginning.
    uint64_t id = anim->OnEvent.AddListener([this](const TrackEntry&, const std::string& n) {
        if (n == "fire") anim->SetAnimation(0, "idle", true);
    });
    anim->SetAnimation(0, "attack", false);
    anim->Advance(0.3f);
    ASSERT_NE(anim->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->GetCurrent(0)->animation, "idle");
    // The single step ran 0.05 s past the event, and that remainder is not handed to idle. The old
    // entry's later events are dropped with it.
    EXPECT_FLOAT_EQ(anim->GetCurrent(0)->time, 0.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ev:fire2"), 0);
    // Otherwise this listener would also answer the next "fire" and put idle on the track that has
    // to end up empty.
    anim->OnEvent.RemoveListener(id);

    // Clearing the track from an event leaves it cleared (and touches nothing freed).
    anim->OnEvent.AddListener([this](const TrackEntry&, const std::string& n) {
        if (n == "fire") anim->ClearTrack(0);
    });
    anim->SetAnimation(0, "attack", false);
    anim->Advance(0.3f);
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    // Time moving on with an empty track must not bring the old entry back.
    anim->Advance(1.0f);
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
}

TEST_F(AnimFixture, ACloneHasTheAnimationButNotTheOriginalsListeners) {
    TrackEntry* e = anim->SetAnimation(0, "attack", false);
    int originalCalls = 0;
    e->onComplete = [&](const TrackEntry&) { ++originalCalls; };
    hw.StepSeconds(0.5);
    GameObject* copy = Instantiate(anim->gameObject());
    auto* other = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->GetCurrent(0), nullptr);
    EXPECT_EQ(other->GetCurrent(0)->animation, "attack");
    EXPECT_NEAR(other->GetCurrent(0)->time, anim->GetCurrent(0)->time, 1e-5f);
    // The original has already logged its "fire" at 0.25 s; cleared, the log can only show what
    // the copy sets off.
    log.clear();
    // Takes the copy from about 0.5 s to 1.5 s, past the end, while the original stays where it
    // was. A completion heard now could only come from a listener or onComplete copied along.
    other->Advance(1.0f);
    EXPECT_TRUE(other->GetCurrent(0)->complete);
    EXPECT_TRUE(log.empty());  // the original's listeners heard nothing of the copy
    EXPECT_EQ(originalCalls, 0);
}

TEST(SkeletonMotion, NamesPickTheirMotion) {
    // Finding a word somewhere in the name is not enough: "idle_ingame" bobs although it contains
    // "in", and "gun1_idle" pulses although it ends in "idle".
    struct Case {
        const char* name;
        AnimationMotion motion;
    } cases[] = {{"idle", AnimationMotion::Bob},       {"idle_ingame", AnimationMotion::Bob},
                 {"gun1_idle", AnimationMotion::Pulse}, {"attack2", AnimationMotion::Pulse},
                 {"hit", AnimationMotion::Flash},      {"in", AnimationMotion::ScaleIn},
                 {"out", AnimationMotion::ScaleOut},   {"rung", AnimationMotion::Spin},
                 {"die", AnimationMotion::Fade},       {"mechanical", AnimationMotion::Pulse}};
    for (const Case& c : cases) EXPECT_EQ(MotionOf(c.name), c.motion) << c.name;
}

TEST_F(AnimFixture, PoseFollowsTheAnimation) {
    anim->SetAnimation(0, "hit", false);
    anim->Advance(0.05f);
    float early = anim->CurrentPose().flash;
    anim->Advance(0.8f);
    EXPECT_GT(early, 0.8f);
    EXPECT_LT(anim->CurrentPose().flash, 0.3f);
    anim->SetAnimation(0, "out", false);
    anim->Advance(2.0f);
    EXPECT_NEAR(anim->CurrentPose().scale, 0.0f, 1e-3f);  // held at its end
    EXPECT_NEAR(anim->CurrentPose().alpha, 0.0f, 1e-3f);
    anim->SetColor(Color(0, 0, 0, 0.5f));
    // The pose's alpha is still 0 here, so alpha() gives the colour that was set, not its product
    // with the pose.
    EXPECT_FLOAT_EQ(anim->alpha(), 0.5f);
}
