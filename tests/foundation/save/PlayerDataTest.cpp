/*
 * Checks the writes to player state that do more than store: coins and gems raise two events in a
 * fixed order, a new energy maximum can refill the energy, and skill calls ignore ids out of
 * range. It also pins down how amounts, whole numbers in code, pass through the float they are
 * stored as. Some event counts run on over several writes, so adding a write in the middle of a
 * test shifts the numbers after it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/SaveFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Pair = std::tuple<Amount, Amount>;

class PlayerDataTest : public savetest::SaveTest {};

TEST_F(PlayerDataTest, CoinAndGemRaiseThePlainEventThenNewAmountAndDifference) {
    auto coinPlain = Record(PlayerData::OnCoinChanged, "plain");
    auto coinBy = Record(PlayerData::OnCoinChange, "by");
    ASSERT_EQ(PlayerData::Coin.Get(), 200);
    PlayerData::Coin = 150;
    EXPECT_EQ(PlayerData::Coin.Get(), 150);
    EXPECT_EQ(trace, (Strings{"plain", "by 150 -50"}));
    EXPECT_EQ(coinPlain->size(), 1u);
    EXPECT_EQ(*coinBy, (std::vector<Pair>{{150, -50}}));

    trace.clear();
    auto gemPlain = Record(PlayerData::OnGemChanged, "gem");
    auto gemBy = Record(PlayerData::OnDiamondChange, "diamond");
    PlayerData::Gem += 30;
    PlayerData::Gem = 30;  // the same value still raises both
    EXPECT_EQ(trace, (Strings{"gem", "diamond 30 30", "gem", "diamond 30 0"}));
    EXPECT_EQ(coinPlain->size(), 1u);  // coins untouched
}

// Just above 2 to the power of 24 floats are 2 apart, so an odd amount is a tie and goes to the
// neighbour with the even mantissa: 16,777,217 goes down to 16,777,216 and 16,777,219 goes up to
// 16,777,220. From 2 to the power of 40 the step is 131,072, so the extra 1 is lost.
TEST_F(PlayerDataTest, AmountsAreExactUpToTwoToThe24) {
    struct Case {
        Amount written, read;
    };
    const Case cases[] = {
        {0, 0},
        {-5, -5},
        {5000, 5000},
        {16'777'215, 16'777'215},
        {16'777'216, 16'777'216},
        {16'777'217, 16'777'216},        // the nearest float
        {16'777'219, 16'777'220},
        {(Amount{1} << 40) + 1, Amount{1} << 40},
    };
    Saved<Amount>* amounts[] = {&PlayerData::Coin, &PlayerData::Gem, &PlayerData::CoinClear,
                                &DailyQuestData::GoldDeal, &AchievementData::GoldSpend,
                                &AchievementData::GoldSpendTarget};
    for (Saved<Amount>* p : amounts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(p->Key() + " " + std::to_string(c.written));
            *p = c.written;
            EXPECT_EQ(p->Get(), c.read);
            EXPECT_EQ(eng::Prefs::GetFloat(p->Key(), -1.0f), static_cast<float>(c.read));
        }
    }
}

// Fractions are cut toward zero, not floored, so -2.75 reads as -2. Converting a NaN, an infinity
// or 1e30 straight to an integer type is undefined in C++, so the read has to handle these first:
// NaN gives 0 and the others stop at the limits of Amount.
TEST_F(PlayerDataTest, StoredAmountsDropTheFractionAndSurviveDamagedFloats) {
    struct Case {
        float stored;
        Amount read;
    };
    const Case cases[] = {
        {2.75f, 2},
        {-2.75f, -2},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<Amount>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<Amount>::min()},
        {1e30f, std::numeric_limits<Amount>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::Prefs::SetFloat("Coin", c.stored);
        EXPECT_EQ(PlayerData::Coin.Get(), c.read);
    }
}

TEST_F(PlayerDataTest, MaxEnergyChangeRaisesEnergyBelowItAndNeverLowersIt) {
    auto energy = Record(PlayerData::OnEnergyChange);
    PlayerData::Energy = 5;
    energy->clear();

    PlayerData::MaxEnergy = 60;  // what it holds already (the default)
    EXPECT_EQ(PlayerData::Energy.Get(), 5);
    // Writing the maximum already held stores nothing and skips the refill, so energy stays at 5
    // although it is below 60.
    EXPECT_FALSE(eng::Prefs::HasKey("MaxEnergy"));
    EXPECT_TRUE(energy->empty());

    PlayerData::MaxEnergy = 20;  // down, above the energy held: refilled to the cap
    EXPECT_EQ(PlayerData::MaxEnergy.Get(), 20);
    EXPECT_EQ(PlayerData::Energy.Get(), 20);
    EXPECT_EQ(energy->size(), 1u);

    PlayerData::MaxEnergy = 30;  // up
    EXPECT_EQ(PlayerData::Energy.Get(), 30);
    EXPECT_EQ(energy->size(), 2u);

    PlayerData::MaxEnergy = 10;  // down below the energy held: nothing is taken away
    EXPECT_EQ(PlayerData::MaxEnergy.Get(), 10);
    EXPECT_EQ(PlayerData::Energy.Get(), 30);
    EXPECT_EQ(energy->size(), 2u);

    PlayerData::Energy = 40;
    energy->clear();
    PlayerData::MaxEnergy = 40;  // a new maximum the energy already matches
    EXPECT_EQ(PlayerData::MaxEnergy.Get(), 40);
    EXPECT_TRUE(energy->empty());
}

TEST_F(PlayerDataTest, MusicAndEnergyRaiseOnEveryWrite) {
    auto music = Record(PlayerData::OnMusicChange);
    auto energy = Record(PlayerData::OnEnergyChange);
    PlayerData::Music = 1;
    PlayerData::Music = 0;
    // 20 is the default energy and the write still raises the event, unlike an unchanged
    // MaxEnergy.
    PlayerData::Energy = 20;
    PlayerData::Energy -= 5;
    EXPECT_EQ(music->size(), 2u);
    EXPECT_EQ(energy->size(), 2u);
    EXPECT_EQ(PlayerData::Energy.Get(), 15);
}

// An invalid id reads rank 0, while a valid skill that was never written reads its default rank 1,
// as skill 2 shows at the end.
TEST_F(PlayerDataTest, SkillStateAndRankOutsideZeroToSevenReadZeroAndWriteNothing) {
    for (int id : {-1, 8, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(PlayerData::GetShipButtonSkillState(id), 0);
        EXPECT_EQ(PlayerData::GetShipButtonSkillRank(id), 0);
        // Commits first, so a dirty entry found after the two setters can come only from them.
        hw.Step();
        PlayerData::SetShipButtonSkillState(id, 1);
        PlayerData::SetShipButtonSkillRank(id, 5);
        EXPECT_EQ(hw.store().DirtyCount(), 0u);
    }
    PlayerData::SetShipButtonSkillState(3, 1);
    PlayerData::SetShipButtonSkillRank(3, 4);
    EXPECT_EQ(PlayerData::GetShipButtonSkillState(3), 1);
    EXPECT_EQ(PlayerData::GetShipButtonSkillRank(3), 4);
    EXPECT_EQ(PlayerData::GetShipButtonSkillState(2), 0);
    EXPECT_EQ(PlayerData::GetShipButtonSkillRank(2), 1);
}

}  // namespace
