#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/scenes/menu/MenuScreenFixture.h"

namespace {

constexpr const char* kList = "Menu/Masteries/Window/Content/List/";

using MasteriesPanelTest = menutest::MenuScreenTest;

TEST_F(MasteriesPanelTest, ACoinMasteryBoughtWithExactlyItsPriceAndTheBadgeFollows) {
    PlayerData::Coin = 200;
    StartMenu();
    EXPECT_TRUE(ui.Visible("Menu/Carousel/Main/TitleMenu/Masteries/Warning"));
    Open("Masteries");
    const std::string slot = std::string(kList) + "Slot0/";
    EXPECT_EQ(ui.Text(slot + "Level"), "Level 0");
    EXPECT_EQ(ui.Text(slot + "Benefit"), "0%");
    EXPECT_EQ(ui.Text(slot + "UpLevel/Text"), "200");
    Tap(slot + "UpLevel");
    EXPECT_TRUE(log.Contains("mastery: up id=0 level=1 cost=200 currency=coin free=0"));
    EXPECT_EQ(PlayerData::Coin.Get(), 0);
    EXPECT_EQ(ui.Text(slot + "Benefit"), "3%");
    EXPECT_EQ(ui.Text(slot + "UpLevel/Text"), "400");
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 200);
    EXPECT_FALSE(ui.Visible(slot + "Warning"));
    EXPECT_FALSE(ui.Visible("Menu/Carousel/Main/TitleMenu/Masteries/Warning"));
}

TEST_F(MasteriesPanelTest, TooFewGemsOpenTheGemShopAndChangeNothing) {
    PlayerData::Gem = 24;
    StartMenu();
    Open("Masteries");
    Tap(std::string(kList) + "Slot4/UpLevel");
    EXPECT_TRUE(log.Contains("menu: panel gem open"));
    GameData::MasteriesId = 4;
    EXPECT_EQ(GameData::MasteriesLevel.Get(), 0);
    EXPECT_EQ(PlayerData::Gem.Get(), 24);
}

TEST_F(MasteriesPanelTest, AtTheMaximumTheSlotReadsMaxGreyAndTakesNoFreeOffer) {
    GameData::MasteriesId = 5;
    GameData::MasteriesLevel = 3;
    StartMenu();
    Open("Masteries");
    const std::string slot = std::string(kList) + "Slot5/";
    EXPECT_EQ(ui.Text(slot + "UpLevel/Text"), "MAX");
    EXPECT_EQ(ui.Text(slot + "Benefit"), "3");
    EXPECT_EQ(ui.ColorOf(slot + "UpLevel"), eng::Button::kDisabledTint);
    EXPECT_FALSE(ui.Visible(slot + "WatchFree"));
}

}  // namespace
