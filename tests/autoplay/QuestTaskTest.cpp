// The built-in player at the quest panel, in the whole menu scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/ChestTasks.h"
#include "autoplay/QuestTask.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/RewardController.h"
#include "scenes/Scenes.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/QuietMenu.h"

namespace {

// The player carries two tasks, since opening a box brings up the reward overlay, which has to be
// dealt with before the quest panel can be worked further. The scene is only registered in SetUp,
// so a test can write its saved progress before activating it.
class QuestTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AttachInput(input);
        test::QuietMenu();
        hw.world().RegisterScene(scenes::kGameMenu, [] { scenes::BuildGameMenu(); });
        autoplay::Start({autoplay::MakeRewardOverlayTask(), autoplay::MakeQuestTask()});
    }
    void TearDown() override { test::ResetRunInstances(); }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    eng::LogCapture log;
};

TEST_F(QuestTaskTest, CollectsEveryRowOpensTheBoxesAndClosesThePanel) {
    JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, std::vector<int>{0, 15, 13, 14, 19});
    // The saved day is taken from the world's own clock, so the five rows written above count as
    // today's.
    GameData::DayOnDaily = eng::FormatDateTime(hw.clock().Now());
    // These five counters are high enough for all five rows to be collected, which the count of 5
    // below relies on.
    DailyQuestData::TotalEnemyDestroyed = 200;
    DailyQuestData::Revive = 1;
    DailyQuestData::OpenDroneBox = 1;
    DailyQuestData::OpenVesselBox = 1;
    DailyQuestData::OpenFreeBox = 1;
    AchievementData::MasteriesUpgraded = 25;  // five tiers: 5, 10, 15, 20, 25
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("menu: panel quest close"); }, 60 * 60));

    EXPECT_EQ(log.Count("quest: collect id="), 5);
    // The space after the 1 matters: without it the text would also match ids such as 10 or 15.
    EXPECT_EQ(log.Count("achievement: collect id=1 "), 5);
    EXPECT_EQ(log.Count("quest: box open"), 1);
    EXPECT_EQ(log.Count("achievement: box open"), 1);
    // The daily box and the achievement box both log kind=quest, hence two.
    EXPECT_EQ(log.Count("chest: open kind=quest"), 2);
    EXPECT_FALSE(log.Contains("quest: refresh")) << "never the refresh video";
    EXPECT_EQ(DailyQuestData::DailyQuestCompleted, 5);
    EXPECT_EQ(DailyQuestData::BoxQuestOpened, 1);
    // The achievement count is back at 0 after five collects and one box, while the daily count
    // keeps its 5 and BoxQuestOpened records the box.
    EXPECT_EQ(AchievementData::AchievementCompleted, 0);
    EXPECT_FALSE(RewardController::Instance->IsShown());
    // Nothing left to do: it stays out of the way.
    log.Clear();
    hw.StepSeconds(5);
    EXPECT_FALSE(log.Contains("menu: panel quest"));
}

TEST_F(QuestTaskTest, LeavesThePanelClosedWhenNothingCanBeCollected) {
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    hw.StepSeconds(5);
    // The text stops before "open" or "close", so either line would fail the test.
    EXPECT_FALSE(log.Contains("menu: panel quest"));
}

}  // namespace
