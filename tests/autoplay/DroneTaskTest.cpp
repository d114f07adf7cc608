// The built-in player in the drone hangar: what its pieces pay for, then a
// drone onto each side that has none, and back to the main page.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/DroneTask.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/QuietMenu.h"

namespace {

class DroneTaskTest : public ::testing::Test {
protected:
    void Play(int seconds) {
        test::QuietMenu();
        ui.AttachInput(input);
        hw.BuildScene("GameMenu", [] {
            scenes::BuildGameMenu();
            autoplay::Start({autoplay::MakeDroneTask()});
        });
        hw.StepSeconds(seconds);
    }
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    eng::LogCapture log;
};

TEST_F(DroneTaskTest, UnlocksTheMedicAndFliesItOnTheLeft) {
    GameData::PieceOfMedic = 5;
    Play(8);
    EXPECT_EQ(log.Count("drone: unlock id=0"), 1);
    EXPECT_EQ(DroneData::SPLeft.Get(), 0);
    EXPECT_TRUE(log.Contains("drone: side left id=0"));
    EXPECT_EQ(ButtonManager::Instance->page(), 1);  // back on the main page
    EXPECT_TRUE(log.Contains("menu: panel drones close"));
    EXPECT_EQ(log.Count("menu: panel drones open"), 1);  // and it stays there
}

// Unlocked on the card the left list opens on, the drone is not yet saved
// onto the left: the player pages away and back, which saves it.
TEST_F(DroneTaskTest, ADroneUnlockedWhereTheListOpensIsSavedOntoThatSide) {
    GameData::PieceOfShadow = 5;
    Play(8);
    EXPECT_EQ(log.Count("drone: unlock id=7"), 1);
    EXPECT_EQ(DroneData::SPLeft.Get(), 7);
    EXPECT_EQ(ButtonManager::Instance->page(), 1);
    EXPECT_EQ(log.Count("menu: panel drones open"), 1);
}

TEST_F(DroneTaskTest, RanksADroneAsFarAsItsPiecesGoAndFillsTheOtherSide) {
    eng::Prefs::SetInt("Ward_unlocked", 1);
    eng::Prefs::SetInt("Ward_rank", 1);
    DroneData::SPLeft = 1;
    GameData::PieceOfWarder = 10 + 20 + 5;  // ranks 2 and 3, five left over
    GameData::PieceOfShadow = 5;
    Play(15);
    EXPECT_EQ(eng::Prefs::GetInt("Ward_rank", 0), 3);
    EXPECT_EQ(GameData::PieceOfWarder.Get(), 5);
    EXPECT_EQ(log.Count("drone: unlock id=7"), 1);
    // Both sides fly an unlocked drone, never the same one.
    const int left = DroneData::SPLeft, right = DroneData::SPRight;
    EXPECT_NE(left, right);
    for (int side : {left, right}) {
        ASSERT_TRUE(DroneData::ValidId(side));
        EXPECT_EQ(eng::Prefs::GetInt(DroneData::UnlockedKey(side), 0), 1) << side;
    }
    EXPECT_EQ(ButtonManager::Instance->page(), 1);
}

}  // namespace
