// The pooled effect's lifetime: it hands the effect back in the frame a float
// count of its seconds, lowered every frame from its start, reaches zero; its
// count stands still while the effect is off, and each take starts afresh.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "shots/RylBullet.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Frames of 1/60 s a float count of `seconds` takes to reach zero.
int FramesOf(float seconds) {
    const float dt = static_cast<float>(test::HeadlessWorld::kFrame);
    int n = 0;
    do {
        seconds -= dt;
        ++n;
    } while (seconds > 0);
    return n;
}

struct EffectLifetimeTest : ::testing::Test {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    GameObject* holder = nullptr;
    void SetUp() override {
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("fx");
            tmpl->AddComponent<EffectLifetime>();
            holder = NewObject("holder");
        });
        hw.Step();
    }
    GameObject* Take(float seconds, GameObject* parent = nullptr) {
        GameObject* g = Pool::Spawn(tmpl, {}, 0, parent);
        g->GetComponent<EffectLifetime>()->secondsLeft = seconds;
        return g;
    }
    // Frames stepped until g is back in its pool (or the limit).
    int FramesUntilBack(GameObject* g, int limit = 400) {
        int n = 0;
        while (g->activeSelf() && n < limit) {
            hw.Step();
            ++n;
        }
        return n;
    }
};
}  // namespace

TEST_F(EffectLifetimeTest, BackInTheFrameItsFloatCountEnds) {
    for (float s : {0.1f, 0.25f, 0.6f, 1.0f, 3.0f}) {
        GameObject* g = Take(s);
        EXPECT_EQ(FramesUntilBack(g), FramesOf(s)) << s;
        EXPECT_EQ(Pool::Of(tmpl)->available(), 1u);
    }
}

TEST_F(EffectLifetimeTest, OffUnderItsParentItsCountStandsStill) {
    GameObject* g = Take(0.5f, holder);
    hw.Step(10);
    holder->SetActive(false);
    hw.Step(100);
    EXPECT_TRUE(g->activeSelf());
    holder->SetActive(true);
    EXPECT_EQ(10 + FramesUntilBack(g), FramesOf(0.5f));
}

TEST_F(EffectLifetimeTest, AnEarlyReturnLeavesTheNextTakeItsWholeTime) {
    GameObject* g = Take(0.5f);
    hw.Step(10);
    Pool::Return(g);
    GameObject* again = Take(0.5f);
    ASSERT_EQ(again, g);  // the same copy, a new life
    EXPECT_EQ(FramesUntilBack(again), FramesOf(0.5f));
}
