// The shop's rules without the menu: the gem chests, the starter pack's grant
// and purchases through the store.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"
#include "meta/shop/ChestShop.h"
#include "meta/shop/PackSaved.h"
#include "meta/shop/PackStore.h"
#include "meta/shop/ShopProducts.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/FakeServices.h"

namespace {
using services::PurchaseResult;
using shop::ChestShop;

// Calls the shop's functions directly and reads the result back from the static save fields, the
// prefs, the captured log and the recorded events. Chests go through ChestShop::BuyWithGems, which
// reports its outcome as a return value. Packs go through PackStore::Buy to a fake store, whose
// answer is either preset in autoAnswer or given by hand with Answer. PackStore's record of
// transactions is shared static state, so it is reset before each test.
class ShopRulesTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Without this, a transaction id granted in an earlier test of the same process could
        // count as already delivered, and a purchase here would grant nothing.
        shop::PackStore::ResetTransactions();
    }
    test::FakeServices fakes;
    eng::LogCapture log;
};

// Pins the silver price at its boundary, then the golden price. 80 gems leave 80 - 80 = 0, while
// 79 are refused and stay 79.
TEST_F(ShopRulesTest, EightyGemsOpenTheSilverChestAndSeventyNineOpenNothing) {
    PlayerData::Gem = 80;
    EXPECT_EQ(ChestShop::BuyWithGems(chest::ChestKind::Silver), ChestShop::Buy::Opened);
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 1);
    EXPECT_EQ(DailyQuestData::OpenDroneBox.Get(), 1);
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 80);
    EXPECT_EQ(AchievementData::AnyBoxOpened.Get(), 1);
    EXPECT_TRUE(log.Contains("chest: open kind=silver"));
    // The shop's line reports the balance left after the payment, not the price.
    EXPECT_TRUE(log.Contains("shop: chest kind=silver gems=0"));
    // The event name ends in the chest's price, 80 here and 150 for the golden one below.
    EXPECT_EQ(sink.events.back(), "open_shop_chest80");

    PlayerData::Gem = 79;
    // The first opening already logged "chest: open", so the check for its absence needs an empty
    // log.
    log.Clear();
    EXPECT_EQ(ChestShop::BuyWithGems(chest::ChestKind::Silver), ChestShop::Buy::TooPoor);
    EXPECT_EQ(PlayerData::Gem.Get(), 79);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 1);
    EXPECT_FALSE(log.Contains("chest: open"));

    PlayerData::Gem = 150;
    EXPECT_EQ(ChestShop::BuyWithGems(chest::ChestKind::Golden), ChestShop::Buy::Opened);
    EXPECT_EQ(DailyQuestData::OpenVesselBox.Get(), 1);
    // The daily total adds up over both chests, 80 + 150 = 230; the refused attempt added nothing.
    EXPECT_EQ(DailyQuestData::CrystalSpend.Get(), 230);
    EXPECT_EQ(sink.events.back(), "open_shop_chest150");
}

TEST_F(ShopRulesTest, TheStarterPackOnAFreshSaveGrantsThePartsItems) {
    // With the answer preset, the grant has already happened when Buy returns, so the checks can
    // follow at once.
    fakes.store.autoAnswer = PurchaseResult::Granted;
    // The counters are compared as differences, so the test does not depend on their starting
    // values.
    const int shipsGot = AchievementData::MainShipGot, dronesGot = AchievementData::DroneGot;
    shop::PackStore::Buy(shop::kStarterProduct);
    EXPECT_EQ(GameData::IceState.Get(), 1);
    EXPECT_EQ(GameData::FireState.Get(), 0);
    EXPECT_EQ(GameData::WaterState.Get(), -1);
    EXPECT_EQ(MainShipData::MainShip.Get(), 4);
    EXPECT_EQ(GameData::CurrentSkinId.Get(), 4);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 4);
    EXPECT_EQ(eng::Prefs::GetInt("Frt_unlocked", 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Frt_rank", 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Med_unlocked", 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Med_rank", 0), 1);
    EXPECT_EQ(DroneData::SPLeft.Get(), 6);
    EXPECT_EQ(DroneData::SPRight.Get(), 0);
    EXPECT_EQ(PackSaved::Starter.Get(), 0);
    EXPECT_EQ(AchievementData::MainShipGot - shipsGot, 1);
    EXPECT_EQ(AchievementData::DroneGot - dronesGot, 2);
    EXPECT_TRUE(log.Contains("shop: purchase product=starter_pack result=granted"));
}

TEST_F(ShopRulesTest, TheStarterPackKeepsWhatIsOwnedAndCountsOnlyNewItems) {
    // 0 already counts as having the ship, unlike the -1 of a fresh save: the pack still raises
    // the state to 1, but MainShipGot does not move.
    GameData::IceState = 0;
    eng::Prefs::SetInt("Frt_unlocked", 1);
    // A rank above the pack's own 1 shows whether the grant overwrites it; it must still be 3
    // afterwards.
    eng::Prefs::SetInt("Frt_rank", 3);
    fakes.store.autoAnswer = PurchaseResult::Granted;
    const int shipsGot = AchievementData::MainShipGot, dronesGot = AchievementData::DroneGot;
    shop::PackStore::Buy(shop::kStarterProduct);
    EXPECT_EQ(GameData::IceState.Get(), 1);
    EXPECT_EQ(MainShipData::MainShip.Get(), 4);
    EXPECT_EQ(eng::Prefs::GetInt("Frt_rank", 0), 3);
    EXPECT_EQ(eng::Prefs::GetInt("Med_rank", 0), 1);
    EXPECT_EQ(AchievementData::MainShipGot - shipsGot, 0);
    // Only Med is new here, so the counter rises by 1 rather than the 2 of a fresh save.
    EXPECT_EQ(AchievementData::DroneGot - dronesGot, 1);
    // Bought again (a store that lets it through): nothing more.
    shop::PackStore::Buy(shop::kStarterProduct);
    EXPECT_EQ(AchievementData::DroneGot - dronesGot, 1);
}

TEST_F(ShopRulesTest, DeclinedAndUnavailablePurchasesGrantNothing) {
    const Amount coins = PlayerData::Coin, gems = PlayerData::Gem;
    fakes.store.autoAnswer = PurchaseResult::Declined;
    shop::PackStore::Buy("coin_pack_2");
    shop::PackStore::Buy(shop::kStarterProduct);
    EXPECT_TRUE(log.Contains("shop: purchase product=coin_pack_2 result=declined"));
    fakes.store.available = false;
    // Starts at a value the callback must replace, so a callback that is never called fails the
    // test.
    PurchaseResult heard = PurchaseResult::Granted;
    shop::PackStore::Buy("gem_pack_4", [&heard](PurchaseResult r) { heard = r; });
    EXPECT_EQ(heard, PurchaseResult::Unavailable);
    EXPECT_TRUE(log.Contains("shop: purchase product=gem_pack_4 result=unavailable"));
    // The two requests are the declined ones, coin_pack_2 and the starter pack.
    EXPECT_EQ(fakes.store.requests.size(), 2u);  // an unavailable store is not asked
    EXPECT_EQ(PlayerData::Coin.Get(), coins);
    EXPECT_EQ(PlayerData::Gem.Get(), gems);
    // Starter goes to 0 only with a grant, so 1 means the pack can still be bought.
    EXPECT_EQ(PackSaved::Starter.Get(), 1);
    EXPECT_EQ(GameData::IceState.Get(), -1);
}

TEST_F(ShopRulesTest, EachPackGrantsItsAmountOncePerTransaction) {
    Amount coins = 0, gems = 0;
    for (const shop::CurrencyPack& p : shop::CurrencyPacks()) {
        shop::PackStore::Buy(p.productId);
        // No answer is preset in this test, so each purchase waits until it is answered here.
        ASSERT_TRUE(fakes.store.Answer(PurchaseResult::Granted)) << p.productId;
        (p.currency == shop::PackCurrency::Coin ? coins : gems) += p.amount;
    }
    EXPECT_EQ(coins, 4000 + 25000 + 60000 + 150000);
    EXPECT_EQ(gems, 40 + 250 + 600 + 1500);
    // The save starts with 200 coins and no gems: 200 + 239000 = 239200 coins, and 2390 gems.
    EXPECT_EQ(PlayerData::Coin.Get(), 200 + coins);
    EXPECT_EQ(PlayerData::Gem.Get(), gems);
    // The same transaction reported again grants nothing more.
    EXPECT_FALSE(shop::PackStore::Deliver({"gem_pack_1", PurchaseResult::Granted, "fake-5"}));
    EXPECT_FALSE(shop::PackStore::Deliver({"gem_pack_1", PurchaseResult::Granted, ""}));
    EXPECT_EQ(PlayerData::Gem.Get(), gems);
}

}  // namespace
