/*
 * Checks how experience turns into level-ups. The table gives the amount needed for a level and
 * chapter, and the bar divides collected experience by that target to get its fill. Experience
 * that arrives during a level-up is banked and added after the pick. At the level cap the target
 * is 0, a case the bar must handle without dividing.
 */
#include <cmath>

#include "combat/level/ExperienceBar.h"
#include "combat/level/ExperienceTable.h"

#include <gtest/gtest.h>

namespace {

using level::ExperienceBar;
using R = ExperienceBar::Result;

TEST(ExperienceTable, RequirementGrowsWithLevelAndChapterUpToTheCap) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        // Each chapter multiplies the need by 1.75. Level 10 in the last chapter needs 40 * 10 *
        // 5.359375 = 2143.75.
        const float factor[] = {1.0f, 1.75f, 3.0625f, 5.359375f};
        for (int lv = 1; lv <= 10; ++lv) {
            SCOPED_TRACE(testing::Message() << "chapter " << chapter << " level " << lv);
            EXPECT_FLOAT_EQ(level::RequiredExp(lv, chapter), 40.0f * lv * factor[chapter]);
        }
        // Levels outside 1 to 10 return 0, which means there is nothing left to fill.
        EXPECT_EQ(level::RequiredExp(11, chapter), 0.0f);
        EXPECT_EQ(level::RequiredExp(0, chapter), 0.0f);
        EXPECT_EQ(level::RequiredExp(12, chapter), 0.0f);
    }
    EXPECT_FLOAT_EQ(level::RequiredExp(1, 0), 40.0f);
    EXPECT_FLOAT_EQ(level::RequiredExp(10, 3), 2143.75f);
}

TEST(ExperienceTable, PortalPackageAndBossWavesAreNotAdvancedByTheBar) {
    for (int w = 1; w <= 40; ++w) {
        // These are the waves whose number ends in 4, 5 or 0.
        const bool special = w == 4 || w == 5 || w == 10 || w == 14 || w == 15 || w == 20 || w == 24 ||
                             w == 25 || w == 30 || w == 34 || w == 35 || w == 40;
        EXPECT_EQ(level::IsAdvancedByBar(w), !special) << "wave " << w;
    }
}

TEST(ExperienceBarRule, OverflowStartsALevelUpAndTheBarEmpties) {
    ExperienceBar bar;
    bar.targetExp = 40;
    EXPECT_EQ(bar.Add(36, false, false), R::Taken);
    EXPECT_FLOAT_EQ(bar.fill, 0.9f);
    // 36 + 50 passes the target of 40 by 46. That surplus is dropped: after the reset, 40 of 80
    // fills exactly half.
    EXPECT_EQ(bar.Add(50, false, false), R::LevelUp);
    bar.ResetFill();
    EXPECT_EQ(bar.fill, 0.0f);

    bar.targetExp = 80;
    EXPECT_EQ(bar.Add(40, false, false), R::Taken);
    EXPECT_FLOAT_EQ(bar.fill, 0.5f);
}

TEST(ExperienceBarRule, ExperienceDuringALevelUpIsBankedAndAppliedAfterThePick) {
    ExperienceBar bar;
    bar.targetExp = 80;
    EXPECT_EQ(bar.Add(30, true, false), R::Banked);
    EXPECT_EQ(bar.Add(60, true, false), R::Banked);
    EXPECT_EQ(bar.fill, 0.0f);
    bar.AddBanked();
    // The fill may exceed 1 here, 90 / 80 = 1.125, because adding the bank does not start a
    // level-up by itself.
    EXPECT_FLOAT_EQ(bar.fill, 90.0f / 80.0f);
    EXPECT_EQ(bar.tempExp, 0.0f);
    // A full bar after the pick levels up with the next star.
    EXPECT_EQ(bar.Add(1, false, false), R::LevelUp);
}

TEST(ExperienceBarRule, AtTheCapNothingFillsAndNothingDividesByZero) {
    ExperienceBar bar;
    // Level 11 has a target of 0, so dividing the banked 25 by it would give infinity.
    bar.targetExp = level::RequiredExp(11, 0);
    bar.tempExp = 25;
    bar.AddBanked();  // the pick that reaches level 11
    EXPECT_EQ(bar.fill, 0.0f);
    EXPECT_TRUE(std::isfinite(bar.fill));
    EXPECT_EQ(bar.Add(500, false, false), R::Taken);
    EXPECT_EQ(bar.Add(500, false, true), R::Taken);
    EXPECT_EQ(bar.fill, 0.0f);
}

}  // namespace
