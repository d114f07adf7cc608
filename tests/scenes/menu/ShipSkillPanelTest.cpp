/*
 * Drives the ship-skill window the way a player would and checks what it shows and saves. Saved
 * values are set before the menu starts, then the window is opened, slots and buttons are tapped
 * by widget path, and texts, marks, log lines and PlayerData are compared. Tapping a slot picks
 * the skill that the shared Info area describes, so the order of taps matters. The last link is
 * the saved skill id, cooldown and damage, written on equip.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/shipskill/ShipSkillShop.h"
#include "tests/support/MenuScreenFixture.h"

namespace {

constexpr const char* kContent = "Menu/Skill/Window/Content/";

using ShipSkillPanelTest = menutest::MenuScreenTest;

TEST_F(ShipSkillPanelTest, AFreshSaveShowsDashEquippedAndTheOthersLocked) {
    StartMenu();
    Open("Skill");
    const std::string info = std::string(kContent) + "Info/";
    EXPECT_EQ(ui.Text(info + "Name"), "Dash");
    EXPECT_EQ(ui.Text(info + "CoolDown"), "Cool Down: 2s");
    EXPECT_EQ(ui.Text(info + "Damage"), "");
    EXPECT_TRUE(ui.Visible(std::string(kContent) + "Skills/Slot0/Equipped"));
    EXPECT_FALSE(ui.Visible(std::string(kContent) + "Skills/Slot0/Lock"));
    // Slot 0 holds the skill a new save already owns, so the loop starts at 1 and ends at 7.
    for (int id = 1; id < 8; ++id) EXPECT_TRUE(ui.Visible(std::string(kContent) + "Skills/Slot" + std::to_string(id) + "/Lock"));
    EXPECT_EQ(ui.ColorOf(info + "Unlocked/Equip"), eng::Button::kDisabledTint);
}

TEST_F(ShipSkillPanelTest, UnlockUpgradeAndEquipTheThunderWriteWhatTheRunReads) {
    // Both amounts are exact: 30000 is the unlock price shown and 120 is what the upgrade spends,
    // so each purchase is made with nothing to spare.
    PlayerData::Coin = 30000;
    PlayerData::Gem = 120;
    StartMenu();
    Open("Skill");
    const std::string info = std::string(kContent) + "Info/";
    Tap(std::string(kContent) + "Skills/Slot6");
    EXPECT_EQ(ui.Text(info + "Name"), "Thunder Discharge");
    EXPECT_TRUE(ui.Visible(info + "Locked/UnlockCoin"));
    EXPECT_EQ(ui.Text(info + "Locked/UnlockCoin/Text"), "30000");
    Tap(info + "Locked/UnlockCoin");
    EXPECT_TRUE(log.Contains("shipskill: unlock id=6 by=coin"));
    EXPECT_EQ(PlayerData::Coin.Get(), 0);
    EXPECT_TRUE(ui.Visible(info + "Unlocked/Upgrade"));
    EXPECT_FALSE(ui.Visible(std::string(kContent) + "Skills/Slot6/Lock"));
    Tap(info + "Unlocked/Upgrade");
    EXPECT_TRUE(log.Contains("shipskill: rank id=6 rank=2 cooldown=11.3 damage=72"));
    EXPECT_EQ(ui.Text(info + "CoolDown"), "Cool Down: 11.3s");
    EXPECT_EQ(ui.Text(info + "Damage"), "Damage: 72% Base Damage Each!");
    EXPECT_EQ(ui.Text(info + "RankText"), "2/5");
    // The button has moved on to the next rank's price, which differs from the 120 just spent.
    EXPECT_EQ(ui.Text(info + "Unlocked/Upgrade/Text"), "162");
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 120);
    Tap(info + "Unlocked/Equip");
    EXPECT_TRUE(log.Contains("shipskill: equip id=6 cooldown=11.3 damage=72"));
    EXPECT_EQ(PlayerData::ShipButtonSkillId.Get(), 6);
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillCoolDown.Get(), 11.3f);
    // The panel and the log speak in percent, the save in a fraction: 72 becomes 0.72.
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.72f);
    EXPECT_TRUE(ui.Visible(std::string(kContent) + "Skills/Slot6/Equipped"));
    EXPECT_FALSE(ui.Visible(std::string(kContent) + "Skills/Slot0/Equipped"));
}

TEST_F(ShipSkillPanelTest, TheLaserOffersOnlyItsVideosWithTheCountSoFar) {
    PlayerData::LazerCanonWatchToUnlockCount = 2;
    StartMenu();
    Open("Skill");
    const std::string info = std::string(kContent) + "Info/";
    Tap(std::string(kContent) + "Skills/Slot3");
    EXPECT_EQ(ui.Text(info + "Name"), "Lazer Canon");
    EXPECT_TRUE(ui.Visible(info + "Locked/UnlockVideo"));
    EXPECT_FALSE(ui.Visible(info + "Locked/UnlockCoin"));
    EXPECT_FALSE(ui.Visible(info + "Locked/UnlockGem"));
    // The saved count of 2 must be set before the menu starts to be read here as two of three
    // videos.
    EXPECT_EQ(ui.Text(info + "Locked/UnlockVideo/Text"), "2/3");
}

}  // namespace
