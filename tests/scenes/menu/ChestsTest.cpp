// The timed chests on the menu's main page, in the whole menu scene.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/DateTime.h"
#include "engine/ui/Ui.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestTimerData.h"
#include "meta/chest/OpenChest.h"
#include "meta/chest/RewardController.h"
#include "meta/energy/TimeManager.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/Scenes.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/QuietMenu.h"

namespace {

constexpr const char* kFree = "RegularBoxFreeButton";
constexpr const char* kDroneFree = "DroneBoxFreeButton";

// Time runs on two tracks here: stepping the world moves frames and animations, while the wall
// clock behind the chest timers moves only when a test advances or sets it.
class ChestsTest : public ::testing::Test {
protected:
    // Stamps and other saved values have to be set before this call if the menu is to open with
    // them.
    void Open() {
        test::QuietMenu();
        hw.BuildScene(scenes::kGameMenu, [] { scenes::BuildGameMenu(); });
        hw.Step(2);
        tm = TimeManager::Instance.Get();
        ASSERT_NE(tm, nullptr);
    }
    // A missing label gives a text of its own, so it cannot pass for a label that is merely blank.
    std::string Label(const eng::Handle<eng::Label>& l) const { return l ? l->text : "<none>"; }
    // An empty handle counts as inactive, so a false result does not prove that the object exists.
    bool Active(const eng::Handle<eng::GameObject>& g) const { return g && g->activeInHierarchy(); }
    float Music() const { return GameMenuController::Instance->bgAudioSource->volume; }
    // The overlay's close, once the items are out.
    void Close() {
        // The close button is tapped only after the items have settled, and the thirty steps that
        // follow let the overlay finish closing and the music come back.
        ASSERT_TRUE(hw.StepUntil([] { return RewardController::Instance->openChest->IsSettled(); }, 300));
        ASSERT_TRUE(ui.Tap("RewardOverlay/Panel/Content/CloseButton"));
        hw.Step(30);
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    TimeManager* tm = nullptr;
};

TEST_F(ChestsTest, TheFirstVisitHasTheFreeChestOpenAndTheOthersCountingFromNow) {
    Open();
    EXPECT_TRUE(Active(tm->regularBoxFreeButton));
    EXPECT_FALSE(Active(tm->regularBoxButton));
    EXPECT_EQ(Label(tm->regularTime), "Free Open!");
    EXPECT_TRUE(Active(tm->warningFreeChest));
    EXPECT_FALSE(Active(tm->droneBoxFreeButton));
    EXPECT_TRUE(Active(tm->droneBoxButton));
    // With no stamp saved, these two chests count their full wait from the first visit: three days
    // are 72 hours, seven days are 168.
    EXPECT_EQ(Label(tm->droneTime), "Free in: 72:00:00");
    EXPECT_EQ(Label(tm->veselTime), "Free in: 168:00:00");
}

TEST_F(ChestsTest, ClaimingTheFreeChestCountsStampsAndOpensItWithTheMusicLowered) {
    Open();
    // Started after the menu is open, so lines from building it are left out.
    eng::LogCapture log;
    ASSERT_TRUE(ui.Tap(kFree));
    // The claim, then its opening.
    std::vector<std::string> chestLines;
    for (const std::string& l : log.Lines())
        if (l.rfind("chest: ", 0) == 0) chestLines.push_back(l);
    ASSERT_EQ(chestLines.size(), 2u);
    EXPECT_EQ(chestLines[0], "chest: timer kind=free claimed");
    EXPECT_EQ(chestLines[1].rfind("chest: open kind=free items=", 0), 0u);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 1);
    EXPECT_EQ(DailyQuestData::OpenFreeBox.Get(), 1);
    EXPECT_EQ(DailyQuestData::OpenDroneBox.Get(), 0);
    EXPECT_EQ(AchievementData::AnyBoxOpened.Get(), 1);
    // The stamp is the claim's moment in clock ticks, written as text, and the 24 hours are
    // counted from it.
    EXPECT_EQ(ChestTimerData::LastTimeRegularChest.Get(), eng::FormatTicks(hw.clock().Now().ticks));
    EXPECT_FALSE(Active(tm->warningFreeChest));
    EXPECT_FALSE(Active(tm->regularBoxFreeButton));
    EXPECT_EQ(Label(tm->regularTime), "Free in: 24:00:00");
    EXPECT_FLOAT_EQ(Music(), 0.15f);
    EXPECT_EQ(RewardController::Instance->openChest->Items().size(),
              RewardController::Instance->openChest->rewardList.size());

    // The clock moves by one second, then the world steps a little over a second so that the label
    // is refreshed. Both are needed: 24:00:00 less one second reads 23:59:59.
    hw.clock().Advance(1);
    hw.StepSeconds(1.05);
    EXPECT_EQ(Label(tm->regularTime), "Free in: 23:59:59");
    EXPECT_FLOAT_EQ(Music(), 0.15f);
    Close();
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    EXPECT_TRUE(log.Contains("chest: closed"));
}

TEST_F(ChestsTest, ADroneChestClaimedNowIsFreeAgainSeventyTwoHoursLater) {
    // The stamp is a tick count, so 1 lies at the very start of the calendar and the 72 hours are
    // long over.
    ChestTimerData::LastTimeDroneChest = "1";  // long free
    Open();
    ASSERT_TRUE(Active(tm->droneBoxFreeButton));
    eng::LogCapture log;
    ASSERT_TRUE(ui.Tap(kDroneFree));
    EXPECT_TRUE(log.Contains("chest: timer kind=drone claimed"));
    // The drone timer opens a chest of the silver kind, so the claim line and the open line name
    // different kinds.
    EXPECT_TRUE(log.Contains("chest: open kind=silver items=drone"));
    EXPECT_EQ(DailyQuestData::OpenDroneBox.Get(), 1);
    Close();
    hw.clock().Advance(1);
    hw.StepSeconds(1.05);
    EXPECT_EQ(Label(tm->droneTime), "Free in: 71:59:59");
    // One second has already passed, so this completes exactly 72 hours, and the chest has to be
    // free at that very moment.
    hw.clock().Advance(72 * 3600 - 1);
    hw.StepSeconds(1.05);
    EXPECT_EQ(Label(tm->droneTime), "Free Open!");
    EXPECT_TRUE(Active(tm->droneBoxFreeButton));
}

TEST_F(ChestsTest, AQuitOneFrameAfterAClaimKeepsTheStampTheCountersAndTheItems) {
    Open();
    const Amount gems = PlayerData::Gem, coins = PlayerData::Coin;
    ASSERT_TRUE(ui.Tap(kFree));
    // Copied before the restart, so that the sums below do not depend on the overlay.
    const chest::ChestItems items = RewardController::Instance->openChest->Items();
    const std::string stamp = ChestTimerData::LastTimeRegularChest;
    hw.Step();
    // The overlay was never closed, so what the store reads back shows that the rewards, the stamp
    // and the counters are saved at the claim and not at the close.
    hw.RestartStore();  // killed here; the next launch reads the file
    Amount c = 0, g = 0;
    // Coins go to one sum and every other kind to the gems, so a third kind of item in this chest
    // would make the gem check fail.
    for (const auto& i : items) (i.kind == chest::ItemKind::Coin ? c : g) += i.value;
    EXPECT_EQ(PlayerData::Coin.Get(), coins + c);
    EXPECT_EQ(PlayerData::Gem.Get(), gems + g);
    EXPECT_EQ(ChestTimerData::LastTimeRegularChest.Get(), stamp);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 1);
    EXPECT_EQ(AchievementData::AnyBoxOpened.Get(), 1);
}

TEST_F(ChestsTest, TheBadgeIsShownOnlyWhileTheFreeChestIsFree) {
    Open();
    ASSERT_TRUE(ui.Tap(kFree));
    Close();
    EXPECT_FALSE(Active(tm->warningFreeChest));
    hw.clock().AdvanceDays(1);
    hw.StepSeconds(1.05);
    EXPECT_TRUE(Active(tm->warningFreeChest));
    // The device clock goes back past the stamp: locked again for a day at most, badge off.
    ChestTimerData::LastTimeRegularChest = eng::FormatTicks(hw.clock().Now().ticks);
    // The clock now stands ten years of 365 days before the stamp. Taken as it is, the wait would
    // be 3651 days; the timer caps it at one full period, so the label reads 24:00:00.
    hw.clock().Set(eng::DateTime(hw.clock().Now().ticks - 3650 * eng::DateTime::TicksPerDay));
    hw.StepSeconds(1.05);
    EXPECT_FALSE(Active(tm->warningFreeChest));
    EXPECT_EQ(Label(tm->regularTime), "Free in: 24:00:00");
}

}  // namespace
