/*
 * Plays achievement rows against the saved progress in a headless world, without the screen around
 * them. A row gets its text and reward, is evaluated against the saved data, and then pays out one
 * tier for each collect, which moves the saved target on. Because targets and progress live in the
 * save, a test sets them before it builds a row, or evaluates the row again afterwards. The rows
 * share one count of rewards that fill the quest box, and the tests follow it along with the gems,
 * the labels and the log.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/achievement/AchievementRow.h"
#include "meta/achievement/AchievementTable.h"
#include "meta/quest/QuestBox.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class AchievementRowTest : public ::testing::Test {
protected:
    // The id is the index into both tables and isn't checked here. The text must be set before
    // CheckQuest, which fills the view that the tests read and updates boxReady.
    AchievementRow Row(int id) {
        AchievementRow r(id);
        const AchievementInfo& info = AchievementInfos()[static_cast<size_t>(id)];
        r.SetQuest(info.questName, info.reward);
        r.CheckQuest(boxReady);
        return r;
    }
    // Collects every tier the progress reaches; the targets collected.
    std::vector<int64_t> CollectAll(AchievementRow& r) {
        std::vector<int64_t> targets;
        const AchievementDef& d = AchievementDefs()[static_cast<size_t>(r.questId())];
        // The guard ends the loop after 100 tiers, so a row that never stops being complete fails
        // the comparison instead of hanging the test.
        for (int guard = 0; guard < 100 && r.isCompleted(); ++guard) {
            // The target is read before Collect, because collecting moves the saved one on to the
            // next tier.
            targets.push_back(d.target());
            r.Collect(boxReady);
        }
        return targets;
    }
    test::HeadlessWorld hw;
    eng::LogCapture log;
    int boxReady = 0;
};

TEST(AchievementTableTest, TheTablesLineUp) {
    EXPECT_TRUE(CheckAchievementTables());
    eng::LogCapture log;
    // Both tables are cut to the same ten rows here, so equal lengths alone don't pass: the number
    // of rows is checked too.
    EXPECT_FALSE(CheckAchievementTables(AchievementDefs().first(10), AchievementInfos().first(10)));
    EXPECT_FALSE(CheckAchievementTables(AchievementDefs(), AchievementInfos().first(10)));
}

// Some counts start at 1 because a new game already has a ship at level 1 and rank 1. No drone is
// owned yet, though the drone rank also reads 1.
TEST_F(AchievementRowTest, AFreshGameShowsTheFirstTiers) {
    struct Case {
        int id;
        const char* text;
        const char* count;
    } cases[] = {
        {0, "Upgrade Any Ship To Level 10", "1/10"},
        {1, "Upgrade Masteries 5 times", "0/5"},
        {2, "Clear Chapter 1 - Wave 10", "0/10"},
        {3, "Clear Chapter 1", "0/1"},
        {4, "Open Any Box 10 time", "0/10"},
        {5, "Spend 5000 Gold", "0/5000"},
        {6, "Destroy 250 enemy ship", "0/250"},
        {7, "Promote any Ship to rank 2", "1/2"},
        {8, "Promote any Drone to rank 2", "1/2"},
        {9, "Get 2 Main Ship", "1/2"},
        {10, "Get 2 Drone", "0/2"},
    };
    for (const Case& c : cases) {
        AchievementRow r = Row(c.id);
        EXPECT_EQ(r.view().questName, c.text);
        EXPECT_EQ(r.view().count, c.count) << c.id;
        EXPECT_EQ(r.view().buttonLabel, "In-progress");
        EXPECT_FALSE(r.view().buttonEnabled);
    }
    EXPECT_EQ(boxReady, 0);
}

TEST_F(AchievementRowTest, TierTablesRunToTheirFinalAndClose) {
    // Six million lies above the last target, so every tier can be collected in one go. Ten
    // doublings of 5000 give 5,120,000, which makes eleven tiers.
    AchievementData::GoldSpend = 6'000'000;
    AchievementRow coins = Row(5);
    std::vector<int64_t> expected;
    for (int64_t t = 5000; t <= 5'120'000; t *= 2) expected.push_back(t);
    EXPECT_EQ(CollectAll(coins), expected);
    EXPECT_EQ(expected.size(), 11u);
    EXPECT_EQ(AchievementData::GoldSpendDone, 1);
    EXPECT_TRUE(coins.isDone());
    EXPECT_EQ(coins.view().questName, "Quest Completed");
    EXPECT_EQ(coins.view().buttonLabel, "Completed");
    EXPECT_FALSE(coins.view().buttonEnabled);
    EXPECT_TRUE(log.Contains("achievement: collect id=5 target=5120000 next=final gems="));
    EXPECT_EQ(boxReady, 0);

    // Progress equal to the target is enough. Collecting at 250 doubles the target to 500, and the
    // row is evaluated again at once, so the count reads 250/500.
    AchievementData::BotDestroyed = 250;
    AchievementRow enemies = Row(6);
    EXPECT_EQ(enemies.view().count, "250/250");
    enemies.Collect(boxReady);
    EXPECT_EQ(AchievementData::BotDestroyTarget, 500);
    EXPECT_EQ(enemies.view().count, "250/500");
    EXPECT_TRUE(log.Contains("achievement: collect id=6 target=250 next=500 gems=10"));
}

// The final tier is met at or beyond 256,000, not only at that exact value. A target of 300,000
// would otherwise go on doubling and never close. The gems are paid once, and a second Collect
// changes nothing.
TEST_F(AchievementRowTest, AFinalTierClosesEvenWhenTheTargetWasSteppedPastIt) {
    AchievementData::BotDestroyTarget = 300'000;  // beyond the final 256,000
    AchievementData::BotDestroyed = 300'000;
    AchievementRow r = Row(6);
    const int done = AchievementData::AchievementCompleted;
    const Amount gems = PlayerData::Gem;
    ASSERT_TRUE(r.Collect(boxReady).final);
    EXPECT_EQ(AchievementData::BotDestroyedDone, 1);
    EXPECT_EQ(PlayerData::Gem, gems + r.reward());
    EXPECT_EQ(AchievementData::AchievementCompleted, done) << "a final tier leaves the box count";
    EXPECT_FALSE(r.Collect(boxReady).collected);
    EXPECT_EQ(PlayerData::Gem, gems + r.reward());
}

// Targets from a damaged store, at the ends of their range: a doubling stops
// there instead of overflowing (the sanitizer build catches that).
TEST_F(AchievementRowTest, DoublingADamagedTargetStopsAtTheEndOfItsRange) {
    // The bad value goes straight into the store, under the key that the saved target reads. Zero
    // gold spent is still above a negative target, so the row counts as complete and can be
    // collected.
    eng::Prefs::SetFloat("GoldSpendTarget", -1e38f);
    AchievementRow gold = Row(5);
    ASSERT_TRUE(gold.Collect(boxReady).collected);
    EXPECT_EQ(AchievementData::GoldSpendTarget, std::numeric_limits<Amount>::min());

    // This is -1,073,741,825. Doubled it would be -2,147,483,650, two below the smallest int, so
    // the result has to stop at the minimum.
    AchievementData::BotDestroyTarget = std::numeric_limits<int>::min() / 2 - 1;
    AchievementRow bots = Row(6);
    ASSERT_TRUE(bots.Collect(boxReady).collected);
    EXPECT_EQ(AchievementData::BotDestroyTarget, std::numeric_limits<int>::min());
}

TEST_F(AchievementRowTest, WavesMoveOnToTheNextChapterAndEndAfterTheLast) {
    GameData::HighestLevelWorld1 = 40;
    GameData::HighestLevelWorld2 = 12;
    AchievementRow r = Row(2);
    // Chapter 1 gives its four tiers, then the target starts again at wave 10 of chapter 2. Wave
    // 12 covers that one but not the next, 20.
    EXPECT_EQ(CollectAll(r), (std::vector<int64_t>{10, 20, 30, 40, 10}));
    EXPECT_EQ(AchievementData::ChapterTarget, 2);
    EXPECT_EQ(AchievementData::WaveClearTarget, 20);
    EXPECT_EQ(r.view().questName, "Clear Chapter 2 - Wave 20");
    EXPECT_EQ(r.view().count, "12/20");

    GameData::HighestLevelWorld2 = 40;
    GameData::HighestLevelWorld3 = 40;
    GameData::HighestLevelWorld4 = 40;
    // The row keeps its last result, so new progress counts only after another evaluation. Left to
    // collect are waves 20, 30 and 40 of chapter 2 and four tiers in each of chapters 3 and 4:
    // eleven in all.
    r.CheckQuest(boxReady);
    EXPECT_EQ(CollectAll(r).size(), 11u);
    EXPECT_TRUE(r.isDone());
    EXPECT_EQ(r.view().questName, "Quest Completed");
    EXPECT_TRUE(log.Contains("achievement: collect id=2 target=40 next=final"));
    EXPECT_EQ(boxReady, 0);
}

TEST_F(AchievementRowTest, ProgressFarAboveItsTargetIsCollectableOncePerEvaluation) {
    AchievementData::AnyBoxOpened = 60;
    AchievementRow r = Row(4);
    EXPECT_EQ(boxReady, 1);
    const int before = AchievementData::AchievementCompleted;
    // Targets rise by 5 from 10 to 60, which is eleven tiers, and each Collect moves just one
    // step. Until the last of them boxReady stays at 1, since the row is still waiting with the
    // next tier rather than counted again.
    for (int t = 10; t <= 60; t += 5) {
        ASSERT_TRUE(r.isCompleted()) << t;
        // The progress shown is capped at the target: with 60 boxes opened the first tier reads
        // 10/10, not 60/10.
        EXPECT_EQ(r.view().count, std::to_string(t) + "/" + std::to_string(t));
        r.Collect(boxReady);
        EXPECT_EQ(boxReady, t < 60 ? 1 : 0);
    }
    EXPECT_EQ(AchievementData::AnyBoxOpenTarget, 65);
    EXPECT_EQ(r.view().count, "60/65");
    EXPECT_EQ(AchievementData::AchievementCompleted, before + 11);
}

// Once a target is reached, rows differ in what they show. Rank 4 against target 2 reads 4/2,
// three chapters against target 1 read 3/3, and level 37 against target 10 reads 10/10.
TEST_F(AchievementRowTest, CountLabelsOnceReached) {
    AchievementData::AnyDroneRank = 4;  // shows progress of target
    AchievementData::ChapterClear = 3;  // shows progress of progress
    AchievementData::AnyShipLevel = 37;  // shows target of target
    EXPECT_EQ(Row(8).view().count, "4/2");
    EXPECT_EQ(Row(3).view().count, "3/3");
    EXPECT_EQ(Row(0).view().count, "10/10");
}

TEST_F(AchievementRowTest, SevenTiersFillOneBoxAndCarryTwo) {
    AchievementData::MasteriesUpgraded = 35;
    AchievementRow r = Row(1);
    EXPECT_EQ(CollectAll(r).size(), 7u);
    // Seven finished tiers are more than one box holds, so the label stops at 5/5.
    QuestBoxView v = AchievementBoxView(AchievementData::AchievementCompleted);
    EXPECT_EQ(v.label, "5/5");
    EXPECT_TRUE(v.openButton);
    EXPECT_FLOAT_EQ(v.fill, 1.0f);
    // The test takes the five off itself, as the price of one box. The two left over count toward
    // the next.
    AchievementData::AchievementCompleted -= 5;
    v = AchievementBoxView(AchievementData::AchievementCompleted);
    EXPECT_EQ(v.label, "2/5");
    EXPECT_FALSE(v.openButton);
}

}  // namespace
