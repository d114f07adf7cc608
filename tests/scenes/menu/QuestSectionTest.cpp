// The quest panel inside the menu: built with the menu, checking the day at
// every start, reached by the hub's transitions, and quiet while closed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/RewardController.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "meta/quest/DailyQuestSlot.h"
#include "meta/quest/Quest.h"
#include "scenes/Scenes.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/QuietMenu.h"

namespace {

constexpr const char* kRows = "Menu/Quest/Window/Pages/DailyQuest/Rows/";
constexpr const char* kBox = "Menu/Quest/Window/Pages/DailyQuest/Box/";

// Runs the quest panel inside the full menu scene, with fake services standing in for things such
// as ads. Saves and the board go in before StartMenu, because the menu checks the day while it
// starts; a counter changed later is noticed at the next transition.
class QuestSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::QuietMenu();
    }
    // Runs before the members are destroyed, so the run instances are reset while the world still
    // exists.
    void TearDown() override { test::ResetRunInstances(); }
    // A failed ASSERT in a helper returns from the helper alone; the test that called it goes on,
    // so look at the first failure in the output.
    void StartMenu() {
        scenes::RegisterAll(hw.world());
        ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
        hw.StepSeconds(1.5);  // the fader has uncovered the menu
    }
    // Searches the live scene, since the menu builds the panel itself and hands no list of rows to
    // the test. Gives null when no row shows the id.
    DailyQuestSlot* RowOf(int id) {
        for (DailyQuestSlot* s : eng::FindObjectsOfType<DailyQuestSlot>())
            if (s->questId == id) return s;
        return nullptr;
    }
    // Stamps the board with the world's own clock so that it belongs to the current day when the
    // menu checks it. Call it before StartMenu.
    void Board(std::vector<int> ids) {
        JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, ids);
        GameData::DayOnDaily = eng::FormatDateTime(hw.clock().Now());
    }

    // Declared before the world, so the fakes outlive it when the members are destroyed.
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    eng::LogCapture log;
};

TEST_F(QuestSectionTest, EveryMenuStartChecksTheDayWithThePanelClosed) {
    StartMenu();
    EXPECT_TRUE(log.Contains("quest: board ids="));
    // The stamp was written during StartMenu and is compared after frames have been stepped, so
    // the clock has to give the same text at both moments.
    EXPECT_EQ(GameData::DayOnDaily.Get(), eng::FormatDateTime(hw.clock().Now()));
    Quest* quest = eng::FindObjectOfType<Quest>();
    ASSERT_NE(quest, nullptr);
    // The object holding Quest stays active while the panel is closed; being closed shows in the
    // refused tap and the back key instead.
    EXPECT_TRUE(quest->gameObject()->activeInHierarchy());
    // Closed, it takes no taps and leaves the back key to the main page.
    EXPECT_FALSE(ui.Tap("Menu/Quest/Window/DailyQuestButton"));
    ASSERT_NE(ButtonMobile::Topmost(), nullptr);
    EXPECT_EQ(ButtonMobile::Topmost()->gameObject()->name, ButtonMobile::kMainMenu);
}

TEST_F(QuestSectionTest, AQuestReachedSinceTheStartShowsCollectAtTheNextTransition) {
    Board({15, 1, 2, 3, 4});
    StartMenu();
    DailyQuestSlot* row = RowOf(15);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isCompleted);
    // Set after the start, so the check made by StartMenu has already passed over this quest.
    DailyQuestData::Revive = 1;  // as a revive in a run would

    // The tap leads to the settings, not to the quest panel: a transition elsewhere in the menu is
    // enough to check the rows again and light the badge.
    ASSERT_TRUE(ui.Tap("Menu/TopBar/Settings"));
    hw.StepSeconds(0.5);
    EXPECT_TRUE(row->isCompleted);
    EXPECT_TRUE(eng::FindObjectOfType<Quest>()->questMenuWarning->activeSelf());
}

TEST_F(QuestSectionTest, CollectFromTheOpenedPanelThenOpenTheBoxAndRefreshByVideo) {
    // Each of the five ids is brought to its target by a counter below; the 200 destroyed enemies,
    // for instance, complete quest 0.
    Board({13, 14, 15, 19, 0});
    DailyQuestData::OpenDroneBox = 1;
    DailyQuestData::OpenVesselBox = 1;
    DailyQuestData::Revive = 1;
    DailyQuestData::OpenFreeBox = 1;
    DailyQuestData::TotalEnemyDestroyed = 200;
    StartMenu();
    ASSERT_TRUE(ui.Tap("Menu/Carousel/Main/TitleMenu/Quest"));
    hw.StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("menu: panel quest open"));
    const Amount coins = PlayerData::Coin;
    for (int i = 0; i < 5; ++i) {
        // Collecting has to clear isCompleted, since a collected row could otherwise be picked
        // again and the box would not reach 5/5. With several candidates the last one found wins,
        // and the order does not matter.
        DailyQuestSlot* next = nullptr;
        for (DailyQuestSlot* s : eng::FindObjectsOfType<DailyQuestSlot>())
            if (s->isCompleted) next = s;
        ASSERT_NE(next, nullptr) << i;
        // Rows are sorted anew after a collect, so the path uses the object's name instead of its
        // place.
        ASSERT_TRUE(ui.Tap(std::string(kRows) + next->gameObject()->name + "/CollectButton")) << i;
        hw.StepSeconds(0.5);
        ASSERT_TRUE(ui.Tap("Menu/Quest/RewardPanel/Background/CloseButton")) << i;
        hw.StepSeconds(0.5);
    }
    EXPECT_GT(PlayerData::Coin, coins);
    EXPECT_EQ(ui.Text(std::string(kBox) + "Count"), "5/5");
    ASSERT_TRUE(ui.Tap(std::string(kBox) + "OpenBoxButton"));
    hw.Step();
    EXPECT_TRUE(log.Contains("quest: box open"));
    EXPECT_TRUE(log.Contains("chest: open kind=quest"));
    hw.StepSeconds(4);
    // Opening the quest box also starts a chest opening. Its overlay is hidden, if one exists, so
    // that it does not lie over the video button.
    if (RewardController* overlay = RewardController::Instance.Get()) overlay->Hide();
    hw.StepSeconds(1);

    // The fake reports from a worker thread, and the following step lets the main thread take the
    // result in. Only then is a loaded video announced and the button tapped.
    fakes.ads.CompleteInitOnWorker();
    hw.Step();
    fakes.ads.rewarded.loaded = true;
    ASSERT_TRUE(ui.Visible(std::string(kBox) + "WatchVideoButton"));
    ASSERT_TRUE(ui.Tap(std::string(kBox) + "WatchVideoButton"));
    hw.Step();
    // True means the video was watched to the end. The refresh shows up after further frames, not
    // inside this call.
    fakes.ads.rewarded.FinishOnWorker(true);
    hw.StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("quest: refresh"));
    EXPECT_EQ(DailyQuestData::BoxQuestOpened, 0);
    // The refresh clears progress along with the box. With 200 still stored, quest 0 would count
    // as reached again as soon as it was drawn.
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 0);
    EXPECT_EQ(ui.Text(std::string(kBox) + "Count"), "0/5");
    EXPECT_FALSE(ui.Find(std::string(kBox) + "WatchVideoButton")->activeSelf());
    EXPECT_EQ(ui.Text(std::string(kBox) + "InfoLabel"), "Clear all daily mission to unlock");
    EXPECT_EQ(GameData::DayOnDaily.Get(), eng::FormatDateTime(hw.clock().Now()));
}

}  // namespace
