/*
 * Checks the ship hangar's rules on a fresh save with 200 coins and ship 1 in use. PanelOf and
 * ButtonsOf work out what a ship's page shows; UpLevel, RankUp, Unlock and Use change the save and
 * report Done, Refused or NotEnoughCoins. Each ship has its own level, rank, stats and price keys,
 * while the equipped ship and the free offer are shared. The rank gates are applied by ButtonsOf,
 * so a caller has to ask it before levelling up.
 */
#include "meta/hangar/MainShipHangar.h"

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"
#include "meta/hangar/MainShipTable.h"
#include "tests/support/HangarFixture.h"

namespace {

using namespace hangar;
using hangartest::HangarTest;

// The highest values over the ships, used after the slash; ship 1 reaches both at level 100.
constexpr float kMaxHp = 8175, kMaxDmg = 595;

// Writes only the level. Stats and price keep their old values, so tests that jump this way check
// buttons and counters, not hp.
void SetLevel(int id, int level) { eng::Prefs::SetInt(MainShipData::LevelKey(id), level); }
void SetRank(int id, int rank) { eng::Prefs::SetInt(MainShipData::RankKey(id), rank); }

TEST_F(HangarTest, FreshInstallShowsTheFireShipInUseAndTheOthersLocked) {
    const Panel fire = PanelOf(1, kMaxHp, kMaxDmg);
    EXPECT_EQ(fire.name, "S-40 Fire");
    EXPECT_TRUE(fire.selectShown);
    // The ship in use keeps its select button, labelled "Used", but it can't be pressed.
    EXPECT_FALSE(fire.selectEnabled);
    EXPECT_EQ(fire.selectLabel, "Used");
    EXPECT_EQ(fire.levelText, "1/100");
    EXPECT_EQ(fire.rankText, "1/5");
    // The level button shows the price of the next level in coins.
    EXPECT_EQ(fire.levelButtonText, "100");
    EXPECT_EQ(fire.hpText, "750/8175");
    EXPECT_EQ(fire.dmgText, "100/595");
    EXPECT_EQ(fire.stars, 1);
    EXPECT_TRUE(fire.buttons.levelUp);
    EXPECT_FALSE(fire.buttons.rankUp);
    for (int id : {0, 2, 3, 4}) {
        const Panel p = PanelOf(id, kMaxHp, kMaxDmg);
        EXPECT_EQ(p.name, "Locked") << id;
        EXPECT_EQ(p.levelText, "N/A");
        EXPECT_EQ(p.hpText, "N/A");
        EXPECT_EQ(p.stars, 0);
        EXPECT_FALSE(p.selectShown);
        EXPECT_TRUE(p.unlockShown);
        EXPECT_FALSE(p.unlockEnabled);
        EXPECT_EQ(p.unlockLabel, "0/5");
        EXPECT_FALSE(p.buttons.levelUp || p.buttons.rankUp);
    }
}

TEST_F(HangarTest, FirstPaidLevelUpWritesLevelStatsPriceAndCounters) {
    const LevelUp up = UpLevel(1, false);
    ASSERT_EQ(up.outcome, Outcome::Done);
    EXPECT_TRUE(log.Contains("hangar: level ship=1 level=2 paid=100 next=150 free=0"));
    EXPECT_EQ(eng::Prefs::GetInt("Fire_level"), 2);
    // A level adds 75 hp and 5 damage to ship 1's 750 and 100.
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("MsFireHp"), 825);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("MsFireDmg"), 105);
    EXPECT_EQ(eng::Prefs::GetInt("CoinFire"), 150);
    // 200 coins at the start less the price of 100.
    EXPECT_EQ(PlayerData::Coin.Get(), 100);
    EXPECT_EQ(GameData::HighestLevelShip.Get(), 2);
    EXPECT_EQ(DailyQuestData::UpgradeMainShip.Get(), 1);
    // Coins spent count towards both the daily quest and the achievement.
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 100);
    EXPECT_EQ(AchievementData::GoldSpend.Get(), 100);
    EXPECT_EQ(AchievementData::AnyShipLevel.Get(), 2);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0], "upgrade_ship_level_2");
}

TEST_F(HangarTest, TooFewCoinsChangesNothing) {
    // One coin short of the first price.
    PlayerData::Coin = 99;
    EXPECT_EQ(UpLevel(1, false).outcome, Outcome::NotEnoughCoins);
    EXPECT_EQ(PlayerData::Coin.Get(), 99);
    EXPECT_EQ(MainShipData::Level(1), 1);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(HangarTest, LevellingAllTheWayCostsTheTableAndStopsAtTheCap) {
    PlayerData::Coin = 2000000;
    // From level 1 to 100 in 99 steps. The rank stays at 1 throughout, because UpLevel itself
    // doesn't stop at the rank gates.
    for (int i = 0; i < 99; ++i) ASSERT_EQ(UpLevel(1, false).outcome, Outcome::Done) << i;
    // The starting sum is larger than the total price, so the cap ends the climb and not a lack of
    // coins.
    EXPECT_EQ(PlayerData::Coin.Get(), 2000000 - 1950200);
    const ShipStats s = ReadStats(1);
    EXPECT_EQ(s.level, 100);
    // 750 + 99 * 75 = 8175, and below 100 + 99 * 5 = 595.
    EXPECT_FLOAT_EQ(s.hp, 8175);
    EXPECT_FLOAT_EQ(s.dmg, 595);
    EXPECT_EQ(s.price, 75500);
    EXPECT_EQ(UpLevel(1, false).outcome, Outcome::Refused);
    // A free level-up is held by the same cap.
    EXPECT_EQ(UpLevel(1, true).outcome, Outcome::Refused);
    EXPECT_EQ(MainShipData::Level(1), 100);
}

TEST_F(HangarTest, RankGateWaitsForThePiecesAndOpensTheNextGateAtForty) {
    // Level 20 is the gate for rank 1: levelling stops until the ship is ranked up.
    SetLevel(1, 20);
    GameData::PieceFire = 9;
    Panel p = PanelOf(1, kMaxHp, kMaxDmg);
    EXPECT_FALSE(p.buttons.levelUp);
    // One piece short, neither button works; the player has to collect pieces first.
    EXPECT_FALSE(p.buttons.rankUp);
    EXPECT_EQ(p.rankButtonText, "9/10");
    GameData::PieceFire = 10;
    p = PanelOf(1, kMaxHp, kMaxDmg);
    EXPECT_FALSE(p.buttons.levelUp);
    EXPECT_TRUE(p.buttons.rankUp);

    ASSERT_EQ(RankUp(1), Outcome::Done);
    EXPECT_TRUE(log.Contains("hangar: rank ship=1 rank=2"));
    EXPECT_EQ(GameData::PieceFire.Get(), 0);
    EXPECT_EQ(AchievementData::AnyShipRank.Get(), 2);
    p = PanelOf(1, kMaxHp, kMaxDmg);
    EXPECT_TRUE(p.buttons.levelUp);
    EXPECT_FALSE(p.buttons.rankUp);
    // The 10 pieces are spent and the target is now rank 2's price of 20.
    EXPECT_EQ(p.rankButtonText, "0/20");

    PlayerData::Coin = 1000000;
    // The pieces for the next rank are there from the start, so the loop shows that the rank
    // button waits for level 40 and not for pieces.
    GameData::PieceFire = 20;
    for (int level = 20; level < 40; ++level) {
        EXPECT_FALSE(ButtonsOf(1).rankUp) << level;
        ASSERT_TRUE(ButtonsOf(1).levelUp) << level;
        UpLevel(1, false);
    }
    EXPECT_FALSE(ButtonsOf(1).levelUp);
    EXPECT_TRUE(ButtonsOf(1).rankUp);
}

TEST_F(HangarTest, LevelCapHoldsWhateverTheSharedRankFlag) {
    SetLevel(1, 100);
    SetRank(1, 4);
    GameData::AllowUpRankMainShip = 0;  // left by a rank-up of another ship
    EXPECT_FALSE(ButtonsOf(1).levelUp);
    SetRank(1, 5);
    EXPECT_FALSE(ButtonsOf(1).levelUp);
    // Rank 5 is the last, so at level 100 both buttons stay off.
    EXPECT_FALSE(ButtonsOf(1).rankUp);
}

TEST_F(HangarTest, FreeLevelUpTakesNoCoinsButCountsThePrice) {
    SetLevel(1, 19);
    GameData::CurrentMainShipId = 1;
    GameData::CoinRequireToUpMainShipLevel = 1500;
    const LevelUp up = UpLevel(1, true);
    ASSERT_EQ(up.outcome, Outcome::Done);
    EXPECT_EQ(up.paid, 0);
    EXPECT_EQ(PlayerData::Coin.Get(), 200);
    // The price still counts as gold spent, although the balance above is unchanged.
    EXPECT_EQ(AchievementData::GoldSpend.Get(), 1500);
    EXPECT_TRUE(log.Contains("paid=0 next=1700 free=1"));
    // Landed on a gate: the button rule applies as after any level-up.
    EXPECT_FALSE(ButtonsOf(1).levelUp);

    SetLevel(1, 99);
    EXPECT_EQ(UpLevel(1, true).outcome, Outcome::Done);
    EXPECT_FALSE(ButtonsOf(1).levelUp);
    EXPECT_EQ(UpLevel(1, true).outcome, Outcome::Refused);
}

TEST_F(HangarTest, FreeOfferRollsOnlyAfterARunAndFromLevelThree) {
    // The roll of 0 would win, so only the missing run can refuse it.
    EXPECT_FALSE(FreeOfferShown(5, 0.0f));  // no run ended yet
    GameData::WatchFreeUpgradeShip = 1;
    EXPECT_FALSE(FreeOfferShown(2, 0.0f));
    // Level 3 is enough, but this roll is too high; 0.1 below wins.
    EXPECT_FALSE(FreeOfferShown(3, 0.5f));
    EXPECT_TRUE(FreeOfferShown(3, 0.1f));
    EXPECT_EQ(GameData::ActiveWatchFreeUpgradeShip.Get(), 1);
    // A roll of 0.9 would lose, but the win was saved and is read before rolling again.
    EXPECT_TRUE(FreeOfferShown(3, 0.9f));  // stays on
    EndFreeOffer();
    // Ending the offer clears the saved win and the run flag, so another run has to end before a
    // new roll.
    EXPECT_FALSE(FreeOfferShown(3, 0.9f));
    EXPECT_EQ(GameData::WatchFreeUpgradeShip.Get(), 0);
}

TEST_F(HangarTest, UnlockNeedsFivePiecesAndUseEquipsExactlyTheShownShip) {
    GameData::PieceWater = 4;
    EXPECT_EQ(PanelOf(0, kMaxHp, kMaxDmg).unlockLabel, "4/5");
    EXPECT_EQ(Unlock(0), Outcome::Refused);
    GameData::PieceWater = 6;
    const Panel offer = PanelOf(0, kMaxHp, kMaxDmg);
    EXPECT_TRUE(offer.unlockEnabled);
    EXPECT_EQ(offer.unlockLabel, "Tap To Unlock");
    ASSERT_EQ(Unlock(0), Outcome::Done);
    EXPECT_EQ(GameData::WaterState.Get(), kOwned);
    // Five of the six pieces are spent; the one left over is kept.
    EXPECT_EQ(GameData::PieceWater.Get(), 1);
    // The ship owned from the start is counted too.
    EXPECT_EQ(AchievementData::MainShipGot.Get(), 2);
    // Unlocking makes the ship owned but doesn't equip it.
    EXPECT_EQ(PanelOf(0, kMaxHp, kMaxDmg).selectLabel, "Use");

    EXPECT_EQ(Use(2), Outcome::Refused);  // still locked
    ASSERT_EQ(Use(0), Outcome::Done);
    EXPECT_EQ(GameData::WaterState.Get(), kInUse);
    // The ship that was in use drops back to owned, so one ship at a time is in use; locked ships
    // stay locked.
    EXPECT_EQ(GameData::FireState.Get(), kOwned);
    EXPECT_EQ(GameData::ThunderState.Get(), kLocked);
    // The saved ship, skin and current id must agree after Use.
    EXPECT_EQ(MainShipData::MainShip.Get(), 0);
    EXPECT_EQ(GameData::CurrentSkinId.Get(), 0);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 0);
    EXPECT_TRUE(log.Contains("hangar: use ship=0"));
}

TEST_F(HangarTest, ShowingShipsLeavesTheSelectorOnTheEquippedShip) {
    // A value unlike the ship's usual damage shows that the read comes from ship 2's own key.
    eng::Prefs::SetFloat("MsThunderDmg", 999);
    GameData::ThunderState = kOwned;
    EXPECT_FLOAT_EQ(ReadStats(2).dmg, 999);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 1);  // not water's 0, not the shown 2
    // The shared damage still belongs to the equipped ship, although another one was just read.
    EXPECT_FLOAT_EQ(GameData::MainShipDmg, 100);
    PanelOf(2, kMaxHp, kMaxDmg);
    UpLevel(2, false);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 1);
    EXPECT_EQ(eng::Prefs::GetInt("CoinThunder"), 150);
    // The fallback of -1 shows that ship 1's price key was not written while ship 2 levelled up.
    EXPECT_EQ(eng::Prefs::GetInt("CoinFire", -1), -1);
}

}  // namespace
