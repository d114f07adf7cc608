/*
 * Builds the quest panel alone under a bare UI root, without the menu around it, and runs daily
 * quests and achievements from reached to collected. Tests write the board file and the progress
 * counters first, then Build reads them into rows, and Show makes the panel take taps. Rows are
 * found by quest id or by their RowN object name, which stays the same while sorting moves them
 * among their siblings. Some steps call the slots directly to reach states that a tap would not.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerData.h"
#include "meta/achievement/AchievementSlot.h"
#include "meta/quest/DailyQuestController.h"
#include "meta/quest/DailyQuestSlot.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestRewardUI.h"
#include "scenes/menu/QuestPanel.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {

// Holds one panel and the world it lives in. A test seeds its saves, calls Build, and calls Show
// if it needs to tap; parts and badge are not usable before Build.
class QuestPanelTest : public ::testing::Test {
protected:
    void Build() {
        hw.BuildScene("QuestPanelTest", [this] {
            eng::GameObject* root = eng::NewUiRoot("UI");
            eng::GameObject* screen = eng::NewObject("Menu", root);
            screen->AddComponent<eng::Widget>()->size = {1920, 1080};
            badge = eng::NewObject("QuestMenuWarning", screen);
            // The badge starts switched off, so a test that finds it active knows the panel's own
            // check turned it on.
            badge->SetActive(false);
            parts = scenes::BuildQuestPanel(screen, 20, badge);
        });
        hw.Step(2);
    }
    void Show() {
        scenes::SetQuestPanelShown(parts, true);
        hw.Step();
    }
    // The row showing quest `id`, or null.
    DailyQuestSlot* RowOf(int id) {
        // Goes by the id a slot shows, not by its place, because a stored board can list the
        // quests in any order.
        for (DailyQuestSlot* s : parts.dailyQuestSlots)
            if (s->questId == id) return s;
        return nullptr;
    }

    // The harness is constructed from hw, so hw has to be declared before it. Members are
    // destroyed in reverse, which keeps the world alive until the harness is gone.
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    eng::LogCapture log;
    scenes::QuestPanelParts parts;
    eng::GameObject* badge = nullptr;
};

TEST_F(QuestPanelTest, AReachedQuestIsCollectedFromItsRowAndPaidAtOnce) {
    // Position in this list gives the row its name: quest 0 is third, so it is shown by Row2.
    JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, std::vector<int>{4, 17, 0, 9, 12});
    GameData::DayOnDaily = "03/14/2026 08:00:00";
    DailyQuestData::TotalEnemyDestroyed = 200;
    Build();
    // The word "loaded" and the unchanged id order show that the stored board was taken over
    // instead of a new one being drawn.
    EXPECT_TRUE(log.Contains("quest: board ids=4,17,0,9,12 loaded"));
    DailyQuestSlot* row = RowOf(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isCompleted);
    EXPECT_EQ(parts.quest->dailyQuestBoxReady, 1);
    EXPECT_TRUE(badge->activeSelf());
    // The collectable row stands first.
    EXPECT_EQ(row->transform().GetSiblingIndex(), 0);

    Show();
    const Amount coins = PlayerData::Coin;
    // Row2 still carries its name although sorting has put it first among its siblings.
    ASSERT_TRUE(ui.Tap("Quest/Window/Pages/DailyQuest/Rows/Row2/CollectButton"));
    hw.Step();
    // The coins are compared while the pop-up is still open, so the payment cannot depend on
    // closing it.
    EXPECT_EQ(PlayerData::Coin, coins + row->reward);
    EXPECT_TRUE(log.Contains("quest: collect id=0 coins=" + std::to_string(row->reward)));
    EXPECT_EQ(DailyQuestData::ToltalEnemyDestroyedDone, 1);
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Box/Count"), "1/5");
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(row->transform().GetSiblingIndex(), 4) << "a collected row sinks to the bottom";

    // The pop-up shows the amount; closing it pays nothing more.
    ASSERT_TRUE(parts.rewardUI->IsShown());
    EXPECT_EQ(ui.Text("Quest/RewardPanel/Background/PopUp/RewardLabel"), std::to_string(row->reward));
    hw.StepSeconds(0.5);
    ASSERT_TRUE(ui.Tap("Quest/RewardPanel/Background/CloseButton"));
    hw.StepSeconds(0.5);
    EXPECT_FALSE(parts.rewardUI->IsShown());
    // Called directly because the hidden button can no longer be tapped. A repeated close must
    // leave the balance alone.
    parts.rewardUI->OnCloseButton();
    EXPECT_EQ(PlayerData::Coin, coins + row->reward);
}

TEST_F(QuestPanelTest, ARowReachedWhileThePanelIsClosedShowsCollectAtTheNextCheck) {
    JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, std::vector<int>{15, 1, 2, 3, 4});
    GameData::DayOnDaily = "03/14/2026 08:00:00";
    Build();
    DailyQuestSlot* row = RowOf(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Rows/Row0/CollectButton/Text"), "In-progress");
    EXPECT_FALSE(row->collectButton->interactable());

    // The counter changes behind the panel's back. CheckQuest is what compares it with the target
    // again, so the row turns to "Collect" after the loop below.
    DailyQuestData::Revive = 1;
    for (DailyQuestSlot* s : parts.dailyQuestSlots) s->CheckQuest();
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Rows/Row0/Count"), "1/1");
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Rows/Row0/CollectButton/Text"), "Collect");
    EXPECT_TRUE(row->collectButton->interactable());
    // Checked again, it stays one collectable row.
    for (DailyQuestSlot* s : parts.dailyQuestSlots) s->CheckQuest();
    // The ready count stands for rows, not checks: two passes over the same reached quest still
    // give 1.
    EXPECT_EQ(parts.quest->dailyQuestBoxReady, 1);
}

TEST_F(QuestPanelTest, TabsSlideBetweenThePagesAndAchievementsCollect) {
    AchievementData::BotDestroyed = 256000;
    // Progress equal to the target is enough: 256000 of 256000 already makes the achievement
    // collectable.
    AchievementData::BotDestroyTarget = 256000;
    Build();
    Show();
    EXPECT_EQ(parts.quest->achievementBoxReady, 1);
    AchievementSlot* enemies = parts.achievementSlots[6];
    EXPECT_EQ(enemies->transform().GetSiblingIndex(), 0);

    ASSERT_TRUE(ui.Tap("Quest/Window/AchievementButton"));
    // The second lets the pages finish sliding, so the row is in view before it is tapped.
    hw.StepSeconds(1.0);
    EXPECT_TRUE(ui.Visible("Quest/Window/Pages/Achievement/List/Rows/Row6/CollectButton"));
    const Amount gems = PlayerData::Gem;
    ASSERT_TRUE(ui.Tap("Quest/Window/Pages/Achievement/List/Rows/Row6/CollectButton"));
    hw.Step();
    EXPECT_EQ(AchievementData::BotDestroyedDone, 1);
    EXPECT_EQ(PlayerData::Gem, gems + enemies->reward);
    EXPECT_EQ(ui.Text("Quest/Window/Pages/Achievement/List/Rows/Row6/QuestName"), "Quest Completed");
    // 256000 was the last target, hence "next=final" and a row that reads as completed instead of
    // showing a further goal.
    EXPECT_TRUE(log.Contains("achievement: collect id=6 target=256000 next=final"));
    EXPECT_EQ(AchievementData::AchievementCompleted, 0);
    EXPECT_EQ(enemies->transform().GetSiblingIndex(), 10);
}

TEST_F(QuestPanelTest, FiveCollectsOpenTheBoxOnceAndOfferTheRefresh) {
    // The five counters set below bring these five quests to their targets, so each row can be
    // collected without playing.
    JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, std::vector<int>{13, 14, 15, 19, 2});
    GameData::DayOnDaily = "03/14/2026 08:00:00";
    DailyQuestData::OpenDroneBox = 1;
    DailyQuestData::OpenVesselBox = 1;
    DailyQuestData::Revive = 1;
    DailyQuestData::OpenFreeBox = 1;
    DailyQuestData::CampaignPlayed = 2;
    Build();
    Show();
    // All five rows are collected back to back, with the reward pop-up left open in between. One
    // close afterwards is enough to get to the box.
    for (DailyQuestSlot* s : parts.dailyQuestSlots) s->OnButtonCollect();
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Box/Count"), "5/5");
    EXPECT_TRUE(ui.Visible("Quest/Window/Pages/DailyQuest/Box/OpenBoxButton"));
    parts.rewardUI->OnCloseButton();
    hw.StepSeconds(0.5);

    ASSERT_TRUE(ui.Tap("Quest/Window/Pages/DailyQuest/Box/OpenBoxButton"));
    hw.Step();
    EXPECT_TRUE(log.Contains("quest: box open"));
    EXPECT_EQ(DailyQuestData::BoxQuestOpened, 1);
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Box/Count"), "5/5");
    EXPECT_FALSE(ui.Find("Quest/Window/Pages/DailyQuest/Box/OpenBoxButton")->activeSelf());
    EXPECT_TRUE(ui.Visible("Quest/Window/Pages/DailyQuest/Box/WatchVideoButton"));
    EXPECT_EQ(ui.Text("Quest/Window/Pages/DailyQuest/Box/InfoLabel"), "Watch Video To Refresh Daily Quest");
    // The button is already inactive, so the handler is called directly. The log count staying at
    // 1 proves that BoxQuestOpened, or an equal guard, stops a second opening.
    parts.daily->OnButtonOpenQuestBox();
    EXPECT_EQ(log.Count("quest: box open"), 1);
}

TEST_F(QuestPanelTest, HiddenThePanelTakesNoTaps) {
    DailyQuestData::TotalEnemyDestroyed = 500;
    Build();
    // Show was not called. The tab exists in the scene, but the tap must report that it hit
    // nothing.
    EXPECT_FALSE(ui.Tap("Quest/Window/DailyQuestButton"));
}

}  // namespace
