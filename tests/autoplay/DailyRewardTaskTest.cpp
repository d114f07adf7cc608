// The built-in player at the daily reward, in the whole menu scene.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/DailyRewardTask.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/Scenes.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// SetUp only registers the menu scene and starts the player with a single task. Nothing is built
// until a test activates the scene, so the log member captures the visit from its start.
class DailyRewardTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AttachInput(input);
        GameData::TutorialPlay = 0;
        hw.world().RegisterScene(scenes::kGameMenu, [] { scenes::BuildGameMenu(); });
        autoplay::Start({autoplay::MakeDailyRewardTask()});
    }
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    eng::LogCapture log;
};

TEST_F(DailyRewardTaskTest, ClaimsTheDayPlainlyAndClosesThePanelOnEachNewDay) {
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("menu: panel daily close"); }, 60 * 10));
    EXPECT_EQ(log.Count("daily: claim day=1 video=0"), 1);
    EXPECT_EQ(PlayerData::Gem.Get(), 20);

    hw.clock().AdvanceDays(1);
    // Cleared between the two days, so the counts below cover the second visit alone.
    log.Clear();
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("menu: panel daily close"); }, 60 * 10));
    EXPECT_EQ(log.Count("daily: claim day=2 video=0"), 1);
    // Two more seconds give the player time to claim or open again. The shorter text "daily:
    // claim" matches a claim of any day, so a count of 1 leaves room only for the day=2 line.
    hw.StepSeconds(2);
    EXPECT_EQ(log.Count("daily: claim"), 1);
    EXPECT_EQ(log.Count("menu: panel daily open"), 1);
}

}  // namespace
