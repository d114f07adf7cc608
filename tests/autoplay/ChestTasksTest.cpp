// The built-in player at the timed chests and the reward overlay, in the
// whole menu scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "autoplay/ChestTasks.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestTimerData.h"
#include "meta/chest/RewardController.h"
#include "scenes/Scenes.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/QuietMenu.h"

namespace {

// Coins and gems named by "chest: open ... items=coin:300,gem:4,drone3:5".
void AddUp(const std::string& line, Amount& coins, Amount& gems) {
    // Skips the six characters of "items=" and splits the rest at commas. The example above adds
    // 300 coins and 4 gems, and drone3 is passed over because its name starts with neither word.
    std::stringstream items(line.substr(line.find("items=") + 6));
    for (std::string item; std::getline(items, item, ',');) {
        const auto colon = item.find(':');
        const Amount n = std::stoll(item.substr(colon + 1));
        if (item.rfind("coin", 0) == 0) coins += n;
        if (item.rfind("gem", 0) == 0) gems += n;
    }
}

// Sets up the menu scene with only the overlay and chest timer tasks. The input and ui are built
// from the world, so hw must stay declared before them.
class ChestTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AttachInput(input);
        test::QuietMenu();
        hw.world().RegisterScene(scenes::kGameMenu, [] { scenes::BuildGameMenu(); });
        autoplay::Start({autoplay::MakeRewardOverlayTask(), autoplay::MakeChestTimerTask()});
    }
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
};

TEST_F(ChestTasksTest, TheFirstVisitClaimsTheFreeChestAndClosesTheOverlayOnceItsItemsLanded) {
    // The amounts are compared as gains over these starting values, so the test does not depend on
    // what the save begins with.
    const Amount coins = PlayerData::Coin, gems = PlayerData::Gem;
    eng::LogCapture log;
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("chest: closed"); }, 60 * 10));
    // Five more seconds give a second claim or opening time to show up in the counts below.
    hw.StepSeconds(5);
    EXPECT_EQ(log.Count("chest: timer kind=free claimed"), 1);
    // This prefix matches a timer line of any kind, so a total of 1 proves that nothing but the
    // free chest was claimed.
    EXPECT_EQ(log.Count("chest: timer kind="), 1);  // the others are locked
    Amount addCoins = 0, addGems = 0;
    int opens = 0;
    for (const std::string& l : log.Lines())
        if (l.rfind("chest: open kind=free items=", 0) == 0) {
            AddUp(l, addCoins, addGems);
            ++opens;
        }
    EXPECT_EQ(opens, 1);
    // The balance must have grown by just what the log line announced, which ties the logged items
    // to those really paid out.
    EXPECT_EQ(PlayerData::Coin.Get(), coins + addCoins);
    EXPECT_EQ(PlayerData::Gem.Get(), gems + addGems);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 1);
    EXPECT_EQ(DailyQuestData::OpenFreeBox.Get(), 1);
    EXPECT_EQ(AchievementData::AnyBoxOpened.Get(), 1);
    EXPECT_FALSE(RewardController::Instance->IsShown());
}

TEST_F(ChestTasksTest, EveryFreeTimedChestIsClaimedInTurn) {
    // With these saved times the drone and vessel chests are ready at once, whereas the test above
    // finds them locked.
    ChestTimerData::LastTimeDroneChest = "1";
    ChestTimerData::LastTimeVeselChest = "1";
    eng::LogCapture log;
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
    // Each claim opens its own overlay, and the player has to close it before the next chest, so
    // three closings mean three finished claims.
    ASSERT_TRUE(hw.StepUntil([&] { return log.Count("chest: closed") == 3; }, 60 * 30));
    for (const char* kind : {"free", "drone", "vessel"})
        EXPECT_EQ(log.Count(std::string("chest: timer kind=") + kind + " claimed"), 1) << kind;
    // The opening line names the chest's contents, not its timer: the drone and vessel claims
    // appear here as one silver and one golden chest.
    EXPECT_EQ(log.Count("chest: open kind=silver"), 1);
    EXPECT_EQ(log.Count("chest: open kind=golden"), 1);
}

}  // namespace
