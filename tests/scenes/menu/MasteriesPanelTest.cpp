/*
 * Buys, refuses and offers masteries through the window opened from the main menu, comparing slot
 * labels and buttons with the saved balances and levels. Saves are seeded before StartMenu.
 * MasteriesLevel reads and writes the level of whichever mastery MasteriesId names, so the id has
 * to be set before the level is touched.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/mastery/MasteryTable.h"
#include "tests/support/MenuScreenFixture.h"

namespace {

constexpr const char* kList = "Menu/Masteries/Window/Content/List/";

using MasteriesPanelTest = menutest::MenuScreenTest;

TEST_F(MasteriesPanelTest, ACoinMasteryBoughtWithExactlyItsPriceAndTheBadgeFollows) {
    // The first price is 200, so the purchase leaves 0 coins. The next price, 400, is then out of
    // reach, and the warnings on the slot and on the main page both go out.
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
    // The level is read through the selected id. Without this line the check below could look at
    // another mastery and pass for the wrong reason.
    GameData::MasteriesId = 4;
    EXPECT_EQ(GameData::MasteriesLevel.Get(), 0);
    EXPECT_EQ(PlayerData::Gem.Get(), 24);
}

TEST_F(MasteriesPanelTest, AtTheMaximumTheSlotReadsMaxGreyAndTakesNoFreeOffer) {
    for (const MasteryRow& r : MasteryTable()) {
        // Selecting the row first sends each maximum to its own mastery; otherwise the writes
        // would all land on one.
        GameData::MasteriesId = r.id;
        GameData::MasteriesLevel = r.maxLevel;
    }
    GameData::WatchFreeUpgradeMasteries = 1;  // whichever slot the hub draws
    StartMenu();
    Open("Masteries");
    const std::string slot = std::string(kList) + "Slot5/";
    EXPECT_EQ(ui.Text(slot + "UpLevel/Text"), "MAX");
    EXPECT_EQ(ui.Text(slot + "Benefit"), "3");
    EXPECT_EQ(ui.ColorOf(slot + "UpLevel"), eng::Button::kDisabledTint);
    EXPECT_FALSE(ui.Visible(slot + "WatchFree"));
}

}  // namespace

namespace {

TEST_F(MasteriesPanelTest, TheHubsFreeOfferSwapsOneSlotsBuyButtonForTheVideo) {
    GameData::WatchFreeUpgradeMasteries = 1;
    StartMenu();
    Open("Masteries");
    int offers = 0;
    for (int id = 0; id < 8; ++id) {
        const std::string slot = std::string(kList) + "Slot" + std::to_string(id) + "/";
        const bool offered = ui.Visible(slot + "WatchFree");
        // Comparing the two flags for inequality demands exactly one of the buttons in each slot:
        // neither both nor none.
        EXPECT_NE(offered, ui.Visible(slot + "UpLevel")) << id;
        offers += offered ? 1 : 0;
    }
    // The drawn slot may be any of the eight, so the offers are counted instead of naming an id.
    EXPECT_EQ(offers, 1);
}

}  // namespace
