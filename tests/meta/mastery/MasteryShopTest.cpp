/*
 * Exercises the mastery shop against a test save: what a slot displays, what a level costs, and
 * which balances and counters a purchase moves. Tests set a mastery's level and the player's money
 * directly, call the shop, then read the save back. Paid and free levels share the same price and
 * the same spending counters, but a free one leaves the balance alone and uses up the video offer.
 */
#include "meta/mastery/MasteryShop.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/mastery/MasteryTable.h"
#include "tests/support/SaveFixture.h"

namespace {

using MasteryShopTest = savetest::SaveTest;

// Puts a mastery at a level without paying. The id is selected before the level is written, and
// the shop then reports that level for that id.
void SetLevel(int id, int level) {
    GameData::MasteriesId = id;
    GameData::MasteriesLevel = level;
}

TEST_F(MasteryShopTest, TheTableHoldsAndEveryBonusStaysBelowAHundredPercent) {
    std::string why;
    EXPECT_TRUE(CheckMasteryTable(&why)) << why;
}

TEST_F(MasteryShopTest, LevelZeroTextsAndThePriceDoubling) {
    for (const MasteryRow& r : MasteryTable()) {
        const MasterySlotView v = MasteryShop::Describe(r.id);
        EXPECT_EQ(v.levelText, "Level 0");
        // Pulse masteries show a plain number and the rest a percentage, so their zero texts
        // differ too.
        EXPECT_EQ(v.benefitText, r.pulse ? "0" : "0%") << r.id;
        EXPECT_EQ(v.costText, std::to_string(r.baseCost));
        // The price doubles with the level, so level 3 costs 2 x 2 x 2 = 8 times the base. A
        // mastery whose maximum is 3 has no next level there and costs 0, hence the guard.
        if (r.maxLevel > 3) {
            EXPECT_EQ(MasteryShop::Cost(r.id, 3), 8 * r.baseCost);
        }
        EXPECT_EQ(MasteryShop::Cost(r.id, r.maxLevel), 0);
    }
    SetLevel(3, 3);
    // Three levels at 1.5% each; the text keeps the half percent.
    EXPECT_EQ(MasteryShop::Describe(3).benefitText, "4.5%");
    SetLevel(5, 2);
    EXPECT_EQ(MasteryShop::Describe(5).benefitText, "2");
    SetLevel(0, 2);
    EXPECT_EQ(MasteryShop::Describe(0).benefitText, "6%");
}

TEST_F(MasteryShopTest, BuyingWithExactlyTheCostLeavesNothingAndCountsCoins) {
    eng::LogCapture log;
    SetLevel(2, 1);
    const Amount cost = MasteryShop::Cost(2, 1);
    PlayerData::Coin = cost;
    // A balance equal to the cost is enough, so the comparison must not be strict.
    ASSERT_EQ(MasteryShop::BuyLevel(2), MasteryShop::Buy::Bought);
    EXPECT_EQ(PlayerData::Coin.Get(), 0);
    EXPECT_EQ(MasteryShop::Level(2), 2);
    // One coin purchase feeds both the daily quest and the achievement counter with the full cost,
    // while the gem counter stays at zero.
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), cost);
    EXPECT_EQ(AchievementData::GoldSpend.Get(), cost);
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 0);
    EXPECT_EQ(DailyQuestData::UpgradeMasteries.Get(), 1);
    EXPECT_EQ(AchievementData::MasteriesUpgraded.Get(), 1);
    EXPECT_TRUE(log.Contains("mastery: up id=2 level=2 cost=" + std::to_string(cost) + " currency=coin free=0"));
    // One coin short: nothing changes.
    PlayerData::Coin = MasteryShop::Cost(2, 2) - 1;
    EXPECT_EQ(MasteryShop::BuyLevel(2), MasteryShop::Buy::TooPoor);
    EXPECT_EQ(MasteryShop::Level(2), 2);
    EXPECT_EQ(PlayerData::Coin.Get(), MasteryShop::Cost(2, 2) - 1);
}

TEST_F(MasteryShopTest, AGemMasteryCountsInGemsOnly) {
    SetLevel(5, 1);
    ASSERT_EQ(MasteryShop::Cost(5, 1), 250);
    PlayerData::Gem = 300;
    // A large coin balance would hide a charge in the wrong currency if it were not checked below;
    // 300 - 250 leaves 50 gems.
    PlayerData::Coin = 100000;
    ASSERT_EQ(MasteryShop::BuyLevel(5), MasteryShop::Buy::Bought);
    EXPECT_EQ(PlayerData::Gem.Get(), 50);
    EXPECT_EQ(PlayerData::Coin.Get(), 100000);
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 250);
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 0);
    EXPECT_EQ(AchievementData::GoldSpend.Get(), 0);
}

TEST_F(MasteryShopTest, AtTheMaximumTheSlotReadsMaxAndOffersNothing) {
    // The row's position doubles as the mastery id here, so the table must stay in id order.
    const MasteryRow& r = MasteryTable()[6];
    SetLevel(6, r.maxLevel);
    // With this many gems a refusal can only come from the level cap, not from the price.
    PlayerData::Gem = 1000000;
    const MasterySlotView v = MasteryShop::Describe(6);
    EXPECT_EQ(v.costText, "MAX");
    EXPECT_FALSE(v.buyEnabled);
    EXPECT_FALSE(MasteryShop::CanAfford(6));
    EXPECT_EQ(MasteryShop::BuyLevel(6), MasteryShop::Buy::AtMax);
    EXPECT_FALSE(MasteryShop::GrantFreeLevel(6));
    EXPECT_EQ(MasteryShop::Level(6), r.maxLevel);
}

TEST_F(MasteryShopTest, TheFreeLevelCountsItsPriceAsSpentAndEndsTheOffer) {
    eng::LogCapture log;
    SetLevel(0, 2);
    GameData::WatchFreeUpgradeMasteries = 1;
    GameData::WatchFreeUpgradeMasteriesCount = 1;
    PlayerData::Coin = 0;
    // Going from level 2 to 3 is priced at 800. With no coins at all the grant must still succeed,
    // and the spending counter still rises by 800.
    ASSERT_TRUE(MasteryShop::GrantFreeLevel(0));
    EXPECT_EQ(MasteryShop::Level(0), 3);
    EXPECT_EQ(PlayerData::Coin.Get(), 0);
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 800);
    // The grant clears the pending offer and raises the count of offers used from 1 to 2.
    EXPECT_EQ(GameData::WatchFreeUpgradeMasteries.Get(), 0);
    EXPECT_EQ(GameData::WatchFreeUpgradeMasteriesCount.Get(), 2);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0], "watch_rewardedvideo_upgrademasteries");
    EXPECT_TRUE(log.Contains("mastery: up id=0 level=3 cost=800 currency=coin free=1"));
}

}  // namespace
