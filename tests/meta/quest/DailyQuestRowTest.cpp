/*
 * Covers a quest from its table entry to the reward: the table check, one row's labels and collect
 * button, the order of rows on the board, and the box that fills as quests are collected. A row
 * reads its counter from the save, shows it against the goal, and pays coins once. Rows share a
 * caller-owned count of collectable quests, which goes up when a finished quest is shown and down
 * when it is collected or replaced.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/quest/DailyQuestCatalogue.h"
#include "meta/quest/DailyQuestRow.h"
#include "meta/quest/QuestBox.h"
#include "meta/quest/QuestRowOrder.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class DailyQuestRowTest : public ::testing::Test {
protected:
    // Builds a row from the catalogue entry at that id, so the id must be a valid index. The
    // shared count goes in with it and rises by one if the quest is ready to collect.
    DailyQuestRow Row(int id) {
        DailyQuestRow r;
        const DailyQuestInfo& info = DailyQuestInfos()[static_cast<size_t>(id)];
        r.SetQuest(id, info.questName, info.reward, boxReady);
        return r;
    }
    test::HeadlessWorld hw;
    eng::LogCapture log;
    int boxReady = 0;
};

TEST(DailyQuestCatalogueTest, TheTablesLineUpAndABrokenOneIsRefused) {
    eng::LogCapture log;
    EXPECT_TRUE(CheckDailyQuestTables());
    const auto defs = DailyQuestDefs();
    const auto infos = DailyQuestInfos();
    // Both tables are one row short here and so agree with each other; the check must still refuse
    // them because a quest is missing.
    EXPECT_FALSE(CheckDailyQuestTables(defs.first(19), infos.first(19)));
    EXPECT_FALSE(CheckDailyQuestTables(defs, infos.first(19)));
    std::vector<DailyQuestDef> swapped(defs.begin(), defs.end());
    // The sizes stay right after the swap, so only comparing each row's id with its position can
    // find it.
    std::swap(swapped[3], swapped[4]);
    EXPECT_FALSE(CheckDailyQuestTables(swapped, infos));
    EXPECT_TRUE(log.Contains("row 3 holds id 4"));
}

// Counts are cut to whole numbers and capped at the goal. 49999.7 reads 49999, since rounding up
// would show a full count on a quest that cannot be collected, and 950 of 200 reads 200/200. For
// quest 12 a later run of 3 does not undo the earlier 150, because the best run counts.
TEST_F(DailyQuestRowTest, LabelsForIntFloatAndCoinCounters) {
    struct Case {
        int id;
        void (*set)();
        const char* count;
        const char* button;
        bool enabled;
    } cases[] = {
        {15, [] { DailyQuestData::Revive = 1; }, "1/1", "Collect", true},
        {0, [] { DailyQuestData::TotalEnemyDestroyed = 199; }, "199/200", "In-progress", false},
        {0, [] { DailyQuestData::TotalEnemyDestroyed = 200; }, "200/200", "Collect", true},
        {0, [] { DailyQuestData::TotalEnemyDestroyed = 950; }, "200/200", "Collect", true},
        {8, [] { DailyQuestData::DealDamage = 49999.7f; }, "49999/50000", "In-progress", false},
        {17, [] { DailyQuestData::DealCriticalDamage = 31000.9f; }, "25000/25000", "Collect", true},
        {9, [] { DailyQuestData::GoldDeal = 4999; }, "4999/5000", "In-progress", false},
        {12, [] { DailyQuestData::DestroyBotInOneRun = 150; DailyQuestData::DestroyBotInOneRun = 3; },
         "100/100", "Collect", true},
    };
    for (const Case& c : cases) {
        c.set();
        // Each row adds itself to the count, so it starts from zero to measure this case alone.
        boxReady = 0;
        DailyQuestRow r = Row(c.id);
        EXPECT_EQ(r.view().count, c.count) << c.id;
        EXPECT_EQ(r.view().buttonLabel, c.button) << c.id;
        EXPECT_EQ(r.view().buttonEnabled, c.enabled) << c.id;
        EXPECT_EQ(r.view().buttonSprite, c.enabled ? "Ui_specialgift_button_buy_coin"
                                                   : "Ui_specialgift_button_watchvideo");
        EXPECT_EQ(boxReady, c.enabled ? 1 : 0) << c.id;
    }
}

TEST_F(DailyQuestRowTest, CollectPaysAtOnceAndOnlyOnce) {
    DailyQuestData::TotalEnemyDestroyed = 200;
    DailyQuestRow r = Row(0);
    const int reward = static_cast<int>(DailyQuestInfos()[0].reward);
    const Amount coins = PlayerData::Coin;
    ASSERT_TRUE(r.isCompleted());

    // Collecting pays, marks the quest done, moves the box forward and takes the row out of the
    // ready count, all within this call.
    EXPECT_TRUE(r.Collect(boxReady));
    EXPECT_EQ(PlayerData::Coin, coins + reward);
    EXPECT_EQ(DailyQuestData::ToltalEnemyDestroyedDone, 1);
    EXPECT_EQ(DailyQuestData::DailyQuestCompleted, 1);
    EXPECT_EQ(boxReady, 0);
    EXPECT_TRUE(r.isDone());
    EXPECT_EQ(r.view().buttonLabel, "Completed");
    EXPECT_FALSE(r.view().buttonEnabled);
    EXPECT_FLOAT_EQ(r.view().slotAlpha, 0.5f);
    EXPECT_TRUE(log.Contains("quest: collect id=0 coins=" + std::to_string(reward)));

    // The repeat returns false and must leave the coins and the box count where they were.
    EXPECT_FALSE(r.Collect(boxReady));
    EXPECT_EQ(PlayerData::Coin, coins + reward);
    EXPECT_EQ(DailyQuestData::DailyQuestCompleted, 1);

    // The next menu visit finds it collected.
    int again = 0;
    DailyQuestRow later;
    // The name and reward are placeholders: the done state is found in the save by quest id, and a
    // collected quest adds nothing to the ready count.
    later.SetQuest(0, "x", 10, again);
    EXPECT_TRUE(later.isDone());
    EXPECT_EQ(later.view().buttonLabel, "Completed");
    EXPECT_EQ(again, 0);
}

// Rows are reused when the board changes. Giving one a new quest must withdraw what the old quest
// added to the ready count, here 1 back to 0, and clear the faded, collected look.
TEST_F(DailyQuestRowTest, ANewQuestOnARowForgetsTheOldOnesState) {
    DailyQuestData::Revive = 1;
    DailyQuestData::OpenFreeBox = 1;
    DailyQuestData::OpenFreeBoxDone = 1;
    DailyQuestRow collectable = Row(15);
    DailyQuestRow collected = Row(19);
    ASSERT_EQ(boxReady, 1);
    ASSERT_TRUE(collected.isDone());

    collectable.SetQuest(0, "Destroy", 300, boxReady);
    collected.SetQuest(2, "Play", 150, boxReady);
    EXPECT_EQ(boxReady, 0);
    for (const DailyQuestRow* r : {&collectable, &collected}) {
        EXPECT_FALSE(r->isCompleted());
        EXPECT_FALSE(r->isDone());
        EXPECT_EQ(r->view().buttonLabel, "In-progress");
        EXPECT_FLOAT_EQ(r->view().slotAlpha, 1.0f);
    }
    EXPECT_EQ(collectable.reward(), 300);
    EXPECT_EQ(collectable.view().rewardLabel, "300");
}

TEST(QuestRowOrderTest, CollectableFirstCollectedLastEachInItsOrder) {
    using S = QuestRowState;
    // The first flag means ready to collect and the second already collected; neither set means in
    // progress.
    const S progress{}, ready{true, false}, done{false, true};
    // Rows that a move-while-walking order would skip: two collectable rows
    // side by side, two collected rows side by side.
    const std::vector<S> rows{done, done, ready, progress, ready, done, progress};
    // The result lists old row indexes. Within each group they stay ascending: 2 and 4 ready, 3
    // and 6 in progress, 0, 1 and 5 collected.
    EXPECT_EQ(OrderQuestRows(rows), (std::vector<size_t>{2, 4, 3, 6, 0, 1, 5}));
    EXPECT_TRUE(OrderQuestRows({}).empty());
}

TEST_F(DailyQuestRowTest, FiveCollectsFillTheBox) {
    DailyQuestData::TotalEnemyDestroyed = 200;
    DailyQuestData::ScanNodeCollected = 12;
    DailyQuestData::CampaignPlayed = 2;
    DailyQuestData::BoxOpen = 3;
    DailyQuestData::Revive = 1;
    for (int id : {0, 1, 2, 3}) {
        DailyQuestRow r = Row(id);
        ASSERT_TRUE(r.Collect(boxReady));
    }
    QuestBoxView v = DailyQuestBoxView(DailyQuestData::DailyQuestCompleted, DailyQuestData::BoxQuestOpened == 1);
    EXPECT_EQ(v.label, "4/5");
    // Four of the five collects fill 4 / 5 = 0.8 of the bar, and the button waits for the fifth.
    EXPECT_FLOAT_EQ(v.fill, 0.8f);
    EXPECT_FALSE(v.openButton);

    DailyQuestRow last = Row(15);
    ASSERT_TRUE(last.Collect(boxReady));
    v = DailyQuestBoxView(DailyQuestData::DailyQuestCompleted, false);
    EXPECT_EQ(v.label, "5/5");
    EXPECT_TRUE(v.openButton);
    // Once opened, the box keeps its full label but loses the button, so it cannot be opened twice
    // in a day.
    v = DailyQuestBoxView(DailyQuestData::DailyQuestCompleted, true);
    EXPECT_EQ(v.label, "5/5");
    EXPECT_FALSE(v.openButton);
}

}  // namespace
