/*
 * Checks the wave arithmetic, which needs no scene: stat factors, wave kinds, clamping of saved
 * indices and spawn budgets. Chapters count from 0 and waves from 1 throughout. A budget is either
 * computed directly for the wave a run starts on or carried forward from the wave before, and the
 * two routes give different cost ranges for the same wave.
 */
#include <gtest/gtest.h>

#include "enemies/WaveRules.h"

using namespace waves;

// The factor doubles with each chapter and grows by 1.35 for each full five waves. Chapter 2, wave
// 12 gives 4 x 1.35 x 1.35 = 7.29.
TEST(WaveRules, StatFactorByChapterAndWave) {
    struct Case {
        int chapter, wave;
        float factor;
    } cases[] = {
        {0, 1, 1.0f},     {0, 4, 1.0f},      {0, 5, 1.35f},       {0, 9, 1.35f},
        {0, 10, 1.8225f}, {1, 1, 2.0f},      {1, 4, 2.0f},        {2, 12, 4 * 1.8225f},
        {3, 39, 8 * 8.1721954f}, {3, 40, 8 * 11.0324638f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StatFactor(c.chapter, c.wave), c.factor, 1e-3f) << "ch " << c.chapter << " w " << c.wave;
    // A 100 hp, 10 exp template in chapter 2, wave 12.
    EXPECT_NEAR(100 * StatFactor(2, 12), 729.0f, 1e-2f);
    EXPECT_NEAR(10 * StatFactor(2, 12), 72.9f, 1e-3f);
}

TEST(WaveRules, KindsAndPortals) {
    for (int w = 1; w <= 40; ++w) {
        // Multiples of 10 are also multiples of 5, so the boss case has to be tested first.
        WaveKind want = w % 10 == 0 ? WaveKind::Boss : (w % 5 == 0 ? WaveKind::Package : WaveKind::Formations);
        EXPECT_EQ(KindOf(w), want) << w;
        EXPECT_EQ(IsPortalWave(w), w == 4 || w == 14 || w == 24 || w == 34) << w;
    }
    EXPECT_STREQ(KindName(KindOf(5)), "package");
    EXPECT_STREQ(KindName(KindOf(10)), "boss");
    EXPECT_STREQ(KindName(KindOf(11)), "formations");
}

TEST(WaveRules, SavedIndicesAreClamped) {
    EXPECT_EQ(ClampChapter(-3), 0);
    EXPECT_EQ(ClampChapter(7), 3);
    EXPECT_EQ(ClampChapter(2), 2);
    EXPECT_EQ(ClampWave(0), 1);
    EXPECT_EQ(ClampWave(41), 40);
    EXPECT_EQ(ClampWave(-100), 1);
    EXPECT_EQ(ClampWave(17), 17);
}

// From wave 5 on, the cases fit base x 2^chapter x (wave / 5, whole) x 1.04. Wave 12 of chapter 0
// gives 20 x 2 x 1.04 = 41.6. Before wave 5 only the chapter's doubling applies, and percent
// equals the stat factor.
TEST(WaveRules, FirstWaveBudget) {
    struct Case {
        int chapter, wave;
        float min, max, percent;
    } cases[] = {
        {0, 1, 20, 25, 1},           {2, 1, 80, 100, 4},
        {0, 5, 20.8f, 26, 1.35f},    {0, 12, 41.6f, 52, 1.8225f},
        {1, 35, 291.2f, 364, 2 * 8.1721954f},
    };
    for (const auto& c : cases) {
        Budget b = FirstWaveBudget(20, 25, c.chapter, c.wave);
        EXPECT_NEAR(b.costMin, c.min, 1e-2f) << c.chapter << "/" << c.wave;
        EXPECT_NEAR(b.costMax, c.max, 1e-2f) << c.chapter << "/" << c.wave;
        EXPECT_NEAR(b.percent, c.percent, 1e-3f) << c.chapter << "/" << c.wave;
    }
}

TEST(WaveRules, ContinuousPlayCompoundsTheReferenceTable) {
    // Chapter 0 played on from wave 1: the range at the first wave of each fifth.
    const float want[][3] = {{20, 25, 1},          {28, 35, 1.35f},          {39.2f, 49, 1.8225f},
                             {54.88f, 68.6f, 2.4604f}, {76.83f, 96.04f, 3.3215f}, {107.56f, 134.46f, 4.484f},
                             {150.59f, 188.24f, 6.0534f}, {210.83f, 263.53f, 8.1722f}};
    Budget b = FirstWaveBudget(20, 25, 0, 1);
    for (int w = 2; w <= 39; ++w) {
        // Each budget is built from the last, so no wave may be skipped. The range grows by 1.4 on
        // every fifth wave: 20, 28, 39.2. Wave 2 is checked as well, to show that the waves
        // between leave it alone.
        b = NextWaveBudget(b, 0, w);
        if (w % 5 == 0 || w == 2) {
            const auto& r = want[w / 5];
            EXPECT_NEAR(b.costMin, r[0], 0.01f) << w;
            EXPECT_NEAR(b.costMax, r[1], 0.01f) << w;
            EXPECT_NEAR(b.percent, r[2], 0.001f) << w;
        }
    }
    // Chapter 2 doubles twice.
    Budget c = NextWaveBudget(FirstWaveBudget(20, 25, 2, 4), 2, 5);
    // Starting at wave 4 gives 20 x 4 = 80, and the step into wave 5 makes it 80 x 1.4 = 112. The
    // chapter's doubling is not applied again.
    EXPECT_NEAR(c.costMin, 112, 0.01f);
    EXPECT_NEAR(c.percent, 4 * 1.35f, 0.001f);
}
