// The world map in the menu: locks, the preselected world, the details
// panel and Play with its energy and counters.
#include <gtest/gtest.h>

#include "foundation/save/DailyQuestData.h"
#include "meta/map/WorldMapList.h"
#include "tests/support/MenuFixture.h"

namespace {

using menutest::MenuTest;

// The saved chapter counts from zero while the log and the object names count from one.
// HighestChapter 1 therefore opens World1 and World2, preselects world 2 and leaves the locks on
// World3 and World4.
TEST_F(MenuTest, LockedWorldsShowTheirLocksAndCannotBePressedInTheMiddle) {
    GameData::HighestChapter = 1;
    Build();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Play", 1.0);
    EXPECT_TRUE(log.Contains("map: open highest=1 world=2"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui.Find("Menu/WorldMap/List/World" + std::to_string(i + 1) + "/Lock")->activeSelf(), i > 1);
    // Bring locked world 3 to the middle: it grows but stays off.
    auto* list = ui.Find("Menu/WorldMap/List")->GetComponent<WorldMapList>();
    list->centerOnChild->CenterOn(ui.Find("Menu/WorldMap/List/World3"));
    // The list needs time to scroll before the scale is read. At the exact middle a planet is 1.2
    // times its size, so more than 1.1 shows that World3 really arrived there.
    hw.StepSeconds(1.5);
    auto* world3 = ui.Find("Menu/WorldMap/List/World3");
    EXPECT_GT(world3->transform().localScale.x, 1.1f);
    EXPECT_FALSE(world3->GetComponent<eng::Button>()->interactable());
    // The tap itself may or may not land. The test fails only when it lands and the details panel
    // has also begun to fade in.
    EXPECT_FALSE(ui.Tap("Menu/WorldMap/List/World3") && details().detailTweenAlpha->tweenFactor() > 0);
}

// HighestChapter 4 is one past the last index, so the selection is held at 3, the fourth world.
// Play then stores 3 and logs chapter=4.
TEST_F(MenuTest, EveryWorldClearedPreselectsAndPlaysTheLast) {
    GameData::HighestChapter = 4;
    GameData::HighestLevelWorld4 = 40;
    Build();
    OpenDetails();
    EXPECT_EQ(details().idMap, 3);
    EXPECT_EQ(ui.Text("Menu/WorldMap/Details/Stage/TopStage"), "Top Stage: 40/40");
    EXPECT_EQ(ui.Text("Menu/WorldMap/Details/Info/PlanetName").substr(0, 3), "4. ");
    TapAndSettle("Menu/WorldMap/Details/Play");
    EXPECT_EQ(GameData::Chapter.Get(), 3);
    EXPECT_TRUE(log.Contains("map: play chapter=4 energy=15"));
}

TEST_F(MenuTest, PlayWithExactlyFiveStartsOneRunEvenWhenPressedTwice) {
    PlayerData::Energy = 5;
    GameData::DieCounterCount = 2;
    GameData::BossKilled = 3;
    DailyQuestData::DestroyBotInOneRun = 30;
    Build();
    OpenDetails();
    // The counter is read before Play, so the check below measures only what this attempt adds.
    const int played = DailyQuestData::CampaignPlayed;
    ASSERT_TRUE(ui.Tap("Menu/WorldMap/Details/Play"));
    // The result of the second tap is ignored on purpose: what counts is that energy, log and
    // counters show a single run.
    ui.Tap("Menu/WorldMap/Details/Play");
    hw.Step(2);
    // This call goes past the button and its collider, so the handler itself has to refuse a
    // second run.
    details().OnButtonPlay();  // even a direct second call
    EXPECT_EQ(PlayerData::Energy.Get(), 0);
    EXPECT_EQ(log.Count("map: play chapter=1 energy=0"), 1);
    EXPECT_EQ(DailyQuestData::CampaignPlayed.Get(), played + 1);
    EXPECT_EQ(GameData::PlayButtonClicked.Get(), 1);
    EXPECT_EQ(GameData::TapPlayGame.Get(), 1);
    EXPECT_EQ(GameData::DieCounterCount.Get(), 0);
    EXPECT_EQ(GameData::BossKilled.Get(), 0);
    EXPECT_EQ(DailyQuestData::DestroyBotInOneRun.Get(), 0);
    // The 30 bots of the previous run must reach the record before the per-run count is cleared.
    // In the opposite order the record would miss them.
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 30);
    EXPECT_FALSE(details().buttonColliders[0]->enabled());
    // The floating "-5" rises from the counter and goes.
    EXPECT_NE(ui.Find("Menu/TopBar/Energy/EnergySpent"), nullptr);
    hw.StepSeconds(1.5);
    EXPECT_EQ(ui.Find("Menu/TopBar/Energy/EnergySpent"), nullptr);
}

// One energy short of the price of five, the attempt still stores the chapter, counts as a
// campaign played and clears the death counter. It takes no energy, leaves PlayButtonClicked at 0
// and keeps the button live, so the player can press again after a refill.
TEST_F(MenuTest, PlayWithFourOpensTheEnergyPanelAndStillCountsTheAttempt) {
    PlayerData::Energy = 4;
    GameData::HighestChapter = 2;
    GameData::DieCounterCount = 1;
    Build();
    OpenDetails();
    TapAndSettle("Menu/WorldMap/Details/Play");
    EXPECT_TRUE(Open("Energy"));
    EXPECT_TRUE(log.Contains("map: no energy chapter=3 energy=4"));
    EXPECT_EQ(PlayerData::Energy.Get(), 4);
    EXPECT_EQ(GameData::Chapter.Get(), 2);
    EXPECT_EQ(DailyQuestData::CampaignPlayed.Get(), 1);
    EXPECT_EQ(GameData::DieCounterCount.Get(), 0);
    EXPECT_EQ(GameData::PlayButtonClicked.Get(), 0);
    EXPECT_TRUE(details().buttonColliders[0]->enabled());
}

// Twenty gems buy twenty energy, so 20 becomes 40 and the gems drop to 0. The second try has no
// gems left: energy stays as it was and the gem panel opens instead.
TEST_F(MenuTest, BuyingEnergyNeedsTwentyGems) {
    PlayerData::Energy = 20;
    PlayerData::Gem = 20;
    Build();
    hub().OnButtonEnergyOn();
    hw.StepSeconds(0.5);
    TapAndSettle("Menu/Energy/Window/Content/Buy");
    EXPECT_EQ(PlayerData::Energy.Get(), 40);  // no cap on a purchase
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
    EXPECT_FALSE(Open("Energy"));
    EXPECT_TRUE(log.Contains("energy: bought energy=40 gems=0"));
    hub().OnButtonEnergyOn();
    hw.StepSeconds(0.5);
    TapAndSettle("Menu/Energy/Window/Content/Buy");
    EXPECT_EQ(PlayerData::Energy.Get(), 40);
    EXPECT_TRUE(Open("Gem"));
}

TEST_F(MenuTest, AWatchedVideoGivesFive) {
    PlayerData::Energy = 2;
    Build();
    fakes.ads.CompleteInitOnWorker();
    hw.Step(3);
    hub().OnButtonEnergyOn();
    hw.StepSeconds(0.5);
    // Nothing loaded: nothing happens.
    TapAndSettle("Menu/Energy/Window/Content/Watch");
    EXPECT_EQ(PlayerData::Energy.Get(), 2);
    // The ad becomes ready only now, so the same button is tried first without a video and then
    // with one.
    fakes.ads.rewarded.loaded = true;
    TapAndSettle("Menu/Energy/Window/Content/Watch");
    fakes.ads.rewarded.FinishOnWorker(true);
    // The reward isn't expected on the very next frame, so the test steps up to 120 times until 2
    // + 5 shows as 7.
    ASSERT_TRUE(hw.StepUntil([] { return PlayerData::Energy == 7; }, 120));
    EXPECT_FALSE(Open("Energy"));
    EXPECT_TRUE(log.Contains("energy: video energy=7"));
}

}  // namespace
