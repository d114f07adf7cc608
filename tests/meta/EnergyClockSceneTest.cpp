// TimeManager's energy clock in the menu with the fake wall clock: the
// catch-up at start, the countdown, time away while hidden, a clock set back.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "meta/energy/EnergySaved.h"
#include "tests/support/MenuFixture.h"

namespace {

using menutest::MenuTest;

TEST_F(MenuTest, NinetyFiveMinutesAwayWithThreeGivesTwelveAndA0459Countdown) {
    PlayerData::Energy = 3;
    // The stamp has to be stored before Build, because the catch-up runs as the menu starts.
    EnergySaved::EnergyData = eng::FormatDateTime(hw.clock().Now().AddSeconds(-95 * 60));
    Build();
    // 95 minutes hold nine full ten-minute periods, so 3 becomes 12. The remaining 5 minutes stay
    // in the stamp, and the countdown shows 599 - 300 = 299 seconds.
    EXPECT_EQ(PlayerData::Energy.Get(), 12);
    EXPECT_EQ(ui.Text("Menu/TopBar/Energy/Value"), "12/20");
    EXPECT_EQ(ui.Text("Menu/TopBar/Energy/EnergyTime"), "04:59");
    EXPECT_EQ(EnergySaved::EnergyData.Get(), eng::FormatDateTime(hw.clock().Now().AddSeconds(-5 * 60)));
    EXPECT_TRUE(log.Contains("energy: catch-up away=5700 gained=9 energy=12/20"));
}

TEST_F(MenuTest, FirstStartStampsNowAndTheTickAddsAtTheBoundary) {
    PlayerData::Energy = 19;
    Build();
    EXPECT_TRUE(log.Contains("energy: stamp reset reason=missing"));
    EXPECT_EQ(ui.Text("Menu/TopBar/Energy/EnergyTime"), "09:59");
    // The boundary comes at 599 seconds, when the countdown would reach zero. The step that
    // follows lets the per-second tick notice it.
    hw.clock().Advance(599);
    hw.StepSeconds(1.05);
    EXPECT_EQ(PlayerData::Energy.Get(), 20);
    EXPECT_TRUE(log.Contains("energy: +1 energy=20/20"));
    // At 20 there is nothing left to wait for, so the countdown is hidden.
    EXPECT_FALSE(ui.Find("Menu/TopBar/Energy/EnergyTime")->activeSelf());
}

TEST_F(MenuTest, TimeHiddenAtScaleZeroStillCounts) {
    PlayerData::Energy = 3;
    Build();
    // Scale zero holds back the tick but not the wall clock. The first tick afterwards finds an
    // hour gone and adds six periods: 3 + 6 = 9.
    hw.world().SetTimeScale(0);  // the window was hidden
    hw.clock().Advance(3600);
    hw.StepSeconds(1);
    hw.world().SetTimeScale(1);
    hw.StepSeconds(1.1);
    EXPECT_EQ(PlayerData::Energy.Get(), 9);
}

TEST_F(MenuTest, AClockSetBackNeverLowersEnergy) {
    PlayerData::Energy = 40;  // bought above the cap
    EnergySaved::EnergyData = eng::FormatDateTime(hw.clock().Now().AddDays(3650));
    Build();
    EXPECT_EQ(PlayerData::Energy.Get(), 40);
    EXPECT_TRUE(log.Contains("energy: stamp reset reason=future"));
    EXPECT_EQ(EnergySaved::EnergyData.Get(), eng::FormatDateTime(hw.clock().Now()));
    // The stamp written at start now lies ten years ahead, so the running tick meets a future
    // stamp as well.
    hw.clock().Advance(-3600 * 24.0 * 365 * 10);  // and back again mid-visit
    hw.StepSeconds(1.1);
    EXPECT_EQ(PlayerData::Energy.Get(), 40);
    hw.clock().Advance(3600);
    hw.StepSeconds(1.1);
    EXPECT_EQ(PlayerData::Energy.Get(), 40);  // at 20 or more the tick adds nothing
}

TEST_F(MenuTest, ADamagedStampIsReplaced) {
    PlayerData::Energy = 5;
    EnergySaved::EnergyData = "yesterday";
    Build();
    EXPECT_EQ(PlayerData::Energy.Get(), 5);
    EXPECT_TRUE(log.Contains("energy: stamp reset reason=damaged"));
    EXPECT_EQ(EnergySaved::EnergyData.Get(), eng::FormatDateTime(hw.clock().Now()));
}

}  // namespace
