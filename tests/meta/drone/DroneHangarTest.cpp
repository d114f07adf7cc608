/*
 * Checks the drone cards and the two actions behind their buttons. DescribeDroneCard works out a
 * card from the saved unlock flag, the rank and the piece count; Unlock and RankUp test the same
 * conditions again, spend the pieces and save the result, which the next description shows. The
 * unlock flag is -1 for locked and 1 for unlocked.
 */
#include "meta/drone/DroneHangar.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "meta/drone/DroneTable.h"
#include "tests/support/SaveFixture.h"

namespace {

using DroneHangarTest = savetest::SaveTest;

TEST_F(DroneHangarTest, OnePieceCostRuleAndTheTierOfEachRank) {
    // Indexed by the current rank: entry 0 is the price of unlocking, entry 4 that of the last
    // step to rank 5, and the final 0 means there is nothing left to buy.
    const int cost[] = {5, 10, 20, 35, 50, 0};
    const int tier[] = {1, 1, 1, 2, 2, 3};
    for (int rank = 0; rank <= 5; ++rank) {
        EXPECT_EQ(DronePieceCost(rank), cost[rank]) << rank;
        EXPECT_EQ(DroneTier(rank), tier[rank]) << rank;
    }
}

TEST_F(DroneHangarTest, AFreshCardIsLockedAndWritesItsMissingKey) {
    GameData::PieceOfWarder = 3;
    const DroneCardView v = DescribeDroneCard(1);
    EXPECT_TRUE(v.shown);
    EXPECT_TRUE(v.locked);
    EXPECT_EQ(v.name, "Locked");
    EXPECT_EQ(v.rankText, "0/5");
    EXPECT_EQ(v.piecesText, "3/5");
    EXPECT_TRUE(v.darkModel);
    EXPECT_FALSE(v.rankButtonEnabled);
    EXPECT_FALSE(v.unlockButtonShown);
    EXPECT_EQ(v.stars, 0);
    // Describing a locked card also saves its missing flag. The fallback of 0 tells a saved -1
    // from a key that is still absent.
    EXPECT_EQ(eng::Prefs::GetInt("Ward_unlocked", 0), -1);
    EXPECT_FALSE(eng::Prefs::HasKey("Ward_rank"));

    GameData::PieceOfWarder = 5;
    // At exactly five pieces the unlock button takes the place of the rank button.
    const DroneCardView ready = DescribeDroneCard(1);
    EXPECT_TRUE(ready.unlockButtonShown);
    EXPECT_FALSE(ready.rankButtonShown);
}

TEST_F(DroneHangarTest, UnlockingWithExactlyFivePiecesGivesRankOne) {
    eng::LogCapture log;
    GameData::PieceOfMedic = 5;
    ASSERT_TRUE(DroneHangar::Unlock(0));
    EXPECT_EQ(GameData::PieceOfMedic.Get(), 0);
    EXPECT_EQ(AchievementData::DroneGot.Get(), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Med_unlocked", 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Med_rank", 0), 1);
    EXPECT_EQ(DroneData::Rank(0), 1);  // as the run reads it
    EXPECT_TRUE(log.Contains("drone: unlock id=0"));
    const DroneCardView v = DescribeDroneCard(0);
    EXPECT_EQ(v.name, "Medic");
    EXPECT_EQ(v.rankText, "1 / 5");
    EXPECT_EQ(v.effectText, "Heal 0.2% HP per second in combat");
    // At rank one the target on the card is the next price, 10, and the five spent pieces are
    // gone.
    EXPECT_EQ(v.piecesText, "0/10");
    EXPECT_EQ(v.unlockText, "In Battle");
    EXPECT_EQ(v.stars, 1);
    EXPECT_FALSE(v.rankButtonEnabled);
    // Not offered twice, and not with four pieces.
    GameData::PieceOfMedic = 5;
    // There are enough pieces again, so only the unlock flag can refuse this.
    EXPECT_FALSE(DroneHangar::Unlock(0));
    GameData::PieceOfShadow = 4;
    EXPECT_FALSE(DroneHangar::Unlock(7));
    EXPECT_EQ(AchievementData::DroneGot.Get(), 1);
}

TEST_F(DroneHangarTest, RankFourWithFiftyPiecesReachesMax) {
    eng::Prefs::SetInt("Pha_unlocked", 1);
    eng::Prefs::SetInt("Pha_rank", 4);
    GameData::PieceOfPhantom = 50;
    EXPECT_TRUE(DescribeDroneCard(5).rankButtonEnabled);
    ASSERT_TRUE(DroneHangar::RankUp(5));
    EXPECT_EQ(GameData::PieceOfPhantom.Get(), 0);
    const DroneCardView v = DescribeDroneCardAfterRankUp(5);
    EXPECT_EQ(v.piecesText, "MAX");
    EXPECT_TRUE(v.maxBadge);
    EXPECT_EQ(v.stars, 5);
    EXPECT_EQ(v.tier, 3);
    EXPECT_EQ(v.rankText, "5/5");
    EXPECT_FALSE(v.rankButtonEnabled);
    EXPECT_EQ(v.effectText, "Increase 15% critical chance and 14% critical DMG");
    GameData::PieceOfPhantom = 500;
    // The price at rank 5 is 0, which any number of pieces would cover, so the maximum rank has to
    // be tested by itself.
    EXPECT_FALSE(DescribeDroneCard(5).rankButtonEnabled);
    EXPECT_FALSE(DroneHangar::RankUp(5));
    // The refused attempt at rank 5 isn't counted.
    EXPECT_EQ(DailyQuestData::UpgradeDrone.Get(), 1);
}

TEST_F(DroneHangarTest, TheDroneRankAchievementFollowsTheBestRankEvenPastItsTarget) {
    // Target 2, but the first rank-up the player makes is 3 -> 4.
    eng::Prefs::SetInt("Crs_unlocked", 1);
    eng::Prefs::SetInt("Crs_rank", 3);
    // 35 is the price at rank 3, so this step uses up all the pieces.
    GameData::PieceOfCrusher = 35;
    ASSERT_TRUE(DroneHangar::RankUp(2));
    EXPECT_EQ(AchievementData::AnyDroneRank.Get(), 4);
    // A lower rank-up elsewhere never lowers it.
    eng::Prefs::SetInt("Def_unlocked", 1);
    GameData::PieceOfDefender = 10;
    // No rank was saved for this drone. Unlocked without a rank it counts as rank 1, so the price
    // is 10 and the result is rank 2.
    ASSERT_TRUE(DroneHangar::RankUp(4));
    EXPECT_EQ(AchievementData::AnyDroneRank.Get(), 4);
    EXPECT_EQ(eng::Prefs::GetInt("Def_rank", 0), 2);
}

TEST_F(DroneHangarTest, ADamagedUnlockValueShowsNothingAndTheTableIsWhole) {
    // Neither -1 nor 1, so the card is hidden and its rank can't be raised.
    eng::Prefs::SetInt("Fix_unlocked", 7);
    EXPECT_FALSE(DescribeDroneCard(3).shown);
    EXPECT_FALSE(DroneHangar::RankUp(3));
    std::string why;
    EXPECT_TRUE(CheckDroneTable(&why)) << why;
}

}  // namespace
