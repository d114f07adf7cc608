/*
 * Tests the shop for the ship's button skills: figures by rank, upgrades with gems, unlocks by
 * coins, gems or videos, and equipping. The caller holds a slot of figures that an upgrade both
 * charges from and moves on to the next rank. Equipping copies a skill's figures into the saved
 * values that a run reads, so those must be rewritten whenever the equipped skill's rank changes.
 * A final sync repairs saves where the two disagree.
 */
#include "meta/shipskill/ShipSkillShop.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/ShortDecimal.h"
#include "tests/support/SaveFixture.h"

namespace {

using ShipSkillShopTest = savetest::SaveTest;

TEST_F(ShipSkillShopTest, TheTableHolds) {
    std::string why;
    EXPECT_TRUE(CheckShipSkillTable(&why)) << why;
    EXPECT_EQ(GetSkillName(6), "Thunder Discharge");
    // Ids outside the table give an empty string instead of failing.
    EXPECT_EQ(GetSkillInfo(8), "");
    EXPECT_EQ(GetSkillName(-1), "");
}

// Every rank's figures come from the rank rule; shown to two decimals they
// read as the designer wrote them, with no float noise.
TEST_F(ShipSkillShopTest, FiguresAtEveryRankAreExactToTwoDecimals) {
    const char* cooldown[] = {"12", "11.25", "10.5", "9.75", "9"};
    const char* damage[] = {"300", "350", "400", "450", "500"};
    // These match 100 x 1.35 per rank with the fraction dropped at the end: rank 4 is 246.04,
    // shown as 246, and rank 5 is 332.15, shown as 332.
    const int price[] = {100, 135, 182, 246, 332};
    for (int rank = 1; rank <= 5; ++rank) {
        const ShipSkillFigures f = FiguresAtRank(2, rank);
        // Compared as text because float arithmetic may leave a tail that the two-decimal form has
        // to hide.
        EXPECT_EQ(ShortDecimal(f.coolDown), cooldown[rank - 1]) << rank;
        EXPECT_EQ(ShortDecimal(f.damagePercent), damage[rank - 1]) << rank;
        EXPECT_EQ(f.price, price[rank - 1]) << rank;
    }
    EXPECT_EQ(ShortDecimal(FiguresAtRank(0, 5).coolDown), "1.6");
}

TEST_F(ShipSkillShopTest, UpgradingInOneVisitKeepsTheInVisitPriceAndTheRankRuleFigures) {
    eng::LogCapture log;
    PlayerData::SetShipButtonSkillState(2, 1);
    PlayerData::Gem = 1000;
    ShipSkillFigures slot = FiguresAtRank(2, 1);
    const int prices[] = {135, 182, 245, 330};
    int spent = 0;
    for (int i = 0; i < 4; ++i) {
        // Read before the call, because Upgrade replaces the price in the slot with the next one.
        spent += slot.price;
        ASSERT_EQ(ShipSkillShop::Upgrade(2, slot), ShipSkillShop::Result::Done);
        EXPECT_EQ(slot.price, prices[i]);
        const ShipSkillFigures rule = FiguresAtRank(2, i + 2);
        EXPECT_EQ(slot.coolDown, rule.coolDown);
        EXPECT_EQ(slot.damagePercent, rule.damagePercent);
    }
    // The last price, 330, is never charged: rank 5 is the top. The four payments come to 662 gems
    // and leave 338.
    EXPECT_EQ(spent, 100 + 135 + 182 + 245);
    EXPECT_EQ(PlayerData::Gem.Get(), 1000 - spent);
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), spent);
    EXPECT_EQ(PlayerData::GetShipButtonSkillRank(2), 5);
    // At the top rank the upgrade is refused as not offered, although 338 gems would cover the 330
    // still in the slot.
    EXPECT_EQ(ShipSkillShop::Upgrade(2, slot), ShipSkillShop::Result::NotOffered);
    EXPECT_TRUE(log.Contains("shipskill: rank id=2 rank=5 cooldown=9 damage=500"));
    // Skill 0 is equipped: its saved figures are untouched.
    EXPECT_EQ(PlayerData::ShipButtonSkillCoolDown.Get(), 2.0f);
    EXPECT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.0f);
}

TEST_F(ShipSkillShopTest, TooFewGemsForTheUpgradeChangesNothing) {
    PlayerData::SetShipButtonSkillState(5, 1);
    ShipSkillFigures slot = FiguresAtRank(5, 1);
    // One gem short, the closest balance that must fail; rank and slot both stay as they were.
    PlayerData::Gem = slot.price - 1;
    EXPECT_EQ(ShipSkillShop::Upgrade(5, slot), ShipSkillShop::Result::TooPoor);
    EXPECT_EQ(PlayerData::GetShipButtonSkillRank(5), 1);
    EXPECT_EQ(slot.price, FiguresAtRank(5, 1).price);
}

// Skill 1 sells for 5000 coins and skill 2 for 150 gems. Each unlock starts with an exact balance
// or one short of it, and the spending lands in the counter of its own currency.
TEST_F(ShipSkillShopTest, UnlockByCoinsAndByGemsCountsEachInItsCurrency) {
    PlayerData::Coin = 5000;
    PlayerData::Gem = 149;
    ASSERT_EQ(ShipSkillShop::UnlockWithCurrency(1), ShipSkillShop::Result::Done);
    EXPECT_TRUE(ShipSkillShop::Unlocked(1));
    EXPECT_EQ(PlayerData::Coin.Get(), 0);
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 5000);
    EXPECT_EQ(AchievementData::GoldSpend.Get(), 5000);
    EXPECT_EQ(ShipSkillShop::UnlockWithCurrency(2), ShipSkillShop::Result::TooPoor);
    EXPECT_FALSE(ShipSkillShop::Unlocked(2));
    PlayerData::Gem = 150;
    ASSERT_EQ(ShipSkillShop::UnlockWithCurrency(2), ShipSkillShop::Result::Done);
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 150);
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 5000);
    // The skill unlocked by videos has no price, so the currency path turns it down whatever the
    // balance.
    EXPECT_EQ(ShipSkillShop::UnlockWithCurrency(3), ShipSkillShop::Result::NotOffered);
}

TEST_F(ShipSkillShopTest, TheThirdVideoUnlocksTheLaser) {
    eng::LogCapture log;
    // The first two views are counted and reported as such; the third returns Done and unlocks.
    EXPECT_EQ(ShipSkillShop::VideoWatched(3), ShipSkillShop::Result::VideoCounted);
    EXPECT_EQ(ShipSkillShop::VideoCount(3), 1);
    EXPECT_EQ(ShipSkillShop::VideoWatched(3), ShipSkillShop::Result::VideoCounted);
    EXPECT_EQ(ShipSkillShop::VideoCount(3), 2);
    EXPECT_FALSE(ShipSkillShop::Unlocked(3));
    EXPECT_EQ(ShipSkillShop::VideoWatched(3), ShipSkillShop::Result::Done);
    EXPECT_TRUE(ShipSkillShop::Unlocked(3));
    EXPECT_TRUE(log.Contains("shipskill: unlock id=3 by=video"));
    // Skills without a video unlock read a count of 0, and a view for one is refused instead of
    // stored.
    EXPECT_EQ(ShipSkillShop::VideoCount(7), 0);
    EXPECT_EQ(ShipSkillShop::VideoWatched(5), ShipSkillShop::Result::NotOffered);
}

TEST_F(ShipSkillShopTest, EquipWritesTheThreeValuesTheRunReads) {
    eng::LogCapture log;
    PlayerData::SetShipButtonSkillState(6, 1);
    PlayerData::SetShipButtonSkillRank(6, 3);
    const ShipSkillFigures f = FiguresAtRank(6, 3);
    // Refused while locked, even with valid figures in hand.
    EXPECT_FALSE(ShipSkillShop::Equip(4, FiguresAtRank(4, 1)));  // locked
    ASSERT_TRUE(ShipSkillShop::Equip(6, f));
    EXPECT_EQ(PlayerData::ShipButtonSkillId.Get(), 6);
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillCoolDown.Get(), 10.6f);
    // The save holds the share as a fraction while the figures and the log use percent: 84 is
    // stored as 0.84.
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.84f);
    EXPECT_TRUE(log.Contains("shipskill: equip id=6 cooldown=10.6 damage=84"));
    // The equipped skill's upgrade carries its figures to the run.
    PlayerData::Gem = 1000;
    // A copy, because the upgrade changes the slot it is given.
    ShipSkillFigures slot = f;
    ASSERT_EQ(ShipSkillShop::Upgrade(6, slot), ShipSkillShop::Result::Done);
    // Rank 4 adds 12 points, 84 to 96. Without this write the run would keep striking with the
    // rank 3 share until the skill was equipped again.
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.96f);
    EXPECT_EQ(PlayerData::ShipButtonSkillCoolDown.Get(), FiguresAtRank(6, 4).coolDown);
}

TEST_F(ShipSkillShopTest, TheEquippedSkillsSavedFiguresFollowItsRank) {
    // A save that equipped the vortex but never wrote its figures.
    PlayerData::SetShipButtonSkillState(5, 1);
    PlayerData::SetShipButtonSkillRank(5, 2);
    PlayerData::ShipButtonSkillId = 5;
    // True means the saved figures were out of step with the rank and have been rewritten; rank 2
    // of this skill gives 48%, stored as 0.48.
    ASSERT_TRUE(ShipSkillShop::SyncEquipped());
    EXPECT_EQ(PlayerData::ShipButtonSkillCoolDown.Get(), FiguresAtRank(5, 2).coolDown);
    EXPECT_FLOAT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.48f);
    // A second call finds nothing to change, so it can run at every menu start.
    EXPECT_FALSE(ShipSkillShop::SyncEquipped());
    // A fresh save already holds Dash's figures.
    PlayerData::ShipButtonSkillId = 0;
    PlayerData::ShipButtonSkillCoolDown = 2.0f;
    PlayerData::ShipButtonSkillDamagePercent = 0.0f;
    EXPECT_FALSE(ShipSkillShop::SyncEquipped());
}

}  // namespace
