#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/core/RylTimer.h"
#include "foundation/core/RylUtil.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Waiter : Behaviour<Waiter> {
    bool done = false;
    Routine Wait(float s) {
        co_await RylUtil::WaitForSeconds(s);
        done = true;
    }
};

// Frames of 1/8 s: exact in binary, so the summed deltas hit the wait exactly.
constexpr double kEighth = 0.125;

struct RylUtilWait : ::testing::Test {
    test::HeadlessWorld hw;
    Waiter* w = nullptr;
    void SetUp() override {
        hw.BuildScene("s", [this] { w = NewObject("waiter")->AddComponent<Waiter>(); });
        Step(1);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) hw.world().Step(kEighth);
    }
};
}  // namespace

TEST_F(RylUtilWait, EndsAtTheFirstStepWhereTheSummedDeltasReachTheWait) {
    w->StartCoroutine(w->Wait(0.5f));
    // 0.125 is counted when it starts, then once a frame: 0.5 is reached after
    // three more frames and seen at the step after that.
    Step(3);
    EXPECT_FALSE(w->done);
    Step(1);
    EXPECT_TRUE(w->done);
}

TEST_F(RylUtilWait, StandsStillAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    Step(1);
    w->StartCoroutine(w->Wait(0.25f));
    Step(200);
    EXPECT_FALSE(w->done);
    EXPECT_EQ(RylTimer::Instance()->getDeltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Step(3);
    EXPECT_TRUE(w->done);
}

TEST_F(RylUtilWait, ZeroOrLessEndsAtOnce) {
    for (float s : {0.0f, -1.0f}) {
        w->done = false;
        w->StartCoroutine(w->Wait(s));
        EXPECT_TRUE(w->done) << s;
    }
}

TEST_F(RylUtilWait, TimerCountsTheDeltaInTargetFrames) {
    RylTimer* t = RylTimer::Instance();
    Step(1);
    EXPECT_FLOAT_EQ(t->getDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(t->getDeltaFrameCount(), 7.5f);  // 0.125 s at 60 fps
    Time::SetTimeScale(0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(t->getDeltaTime(), 0.0625f);
    EXPECT_FLOAT_EQ(t->getDeltaFrameCount(), 3.75f);
}
