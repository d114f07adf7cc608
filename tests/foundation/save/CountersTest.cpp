/*
 * Checks the saved counters of GameData, PlayerData, DailyQuestData and AchievementData, static
 * properties that are used like plain numbers but keep their values in Prefs. Writing through a
 * property stores the value and raises its event if it has one, while writing to Prefs directly
 * skips the event, which is how the tests plant damaged values. Whole-number counters wrap at
 * their limits; amounts, stored as floats, stop there.
 */
#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "engine/store/Prefs.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/SaveFixture.h"

namespace {

class CountersTest : public savetest::SaveTest {};

TEST_F(CountersTest, DestroyBotInOneRunKeepsItsHighestValue) {
    // Each increment is a write through the property, and each write lifts the maximum when the
    // new value is higher.
    for (int i = 0; i < 37; ++i) ++DailyQuestData::DestroyBotInOneRun;
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 37);
    DailyQuestData::DestroyBotInOneRun = 0;
    EXPECT_EQ(DailyQuestData::DestroyBotInOneRun.Get(), 0);
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 37);
    // 12 is below the kept 37 and changes nothing; 40 is above it and becomes the new maximum.
    DailyQuestData::DestroyBotInOneRun = 12;
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 37);
    DailyQuestData::DestroyBotInOneRun = 40;
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 40);
    // A direct write may lower the maximum; only writes to DestroyBotInOneRun are limited to
    // raising it.
    DailyQuestData::MaxBotDestroyedInOneRun = 0;  // the daily reset
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun.Get(), 0);
}

// Every property with a change event raises it on each write, whatever the
// value: the same value again, a reset to 0 and an increment each count.
TEST_F(CountersTest, EveryEventPropertyRaisesOnEveryWrite) {
    // The properties differ in type, so each row hides its own behind a function that takes no
    // arguments.
    struct Case {
        const char* name;
        eng::Event<>& event;
        std::function<void()> writeOnce;  // rewrites what is stored
    };
    // Assigning the value just read goes through the property's setter without changing what is
    // stored. The lambda keeps a reference, which stays valid after this call because the
    // properties are static.
    auto same = [](auto& p) { return [&p] { p = p.Get(); }; };
    const Case cases[] = {
        {"PlayerLevel", GameData::OnPlayerLevelInGameChanged, same(GameData::PlayerLevel)},
        {"PieceWater", GameData::OnPieceOfMainShipChanged, same(GameData::PieceWater)},
        {"PieceFire", GameData::OnPieceOfMainShipChanged, same(GameData::PieceFire)},
        {"PieceThunder", GameData::OnPieceOfMainShipChanged, same(GameData::PieceThunder)},
        {"PiecePoison", GameData::OnPieceOfMainShipChanged, same(GameData::PiecePoison)},
        {"PieceIce", GameData::OnPieceOfMainShipChanged, same(GameData::PieceIce)},
        {"CoinRequireToUpMainShipLevel", GameData::OnPieceOfMainShipChanged,
         same(GameData::CoinRequireToUpMainShipLevel)},
        {"GameWave", GameData::OnGameWaveChanged, same(GameData::GameWave)},
        {"Energy", PlayerData::OnEnergyChange, same(PlayerData::Energy)},
        {"Music", PlayerData::OnMusicChange, same(PlayerData::Music)},
        {"Coin", PlayerData::OnCoinChanged, same(PlayerData::Coin)},
        {"Gem", PlayerData::OnGemChanged, same(PlayerData::Gem)},
        {"BoxOpen", DailyQuestData::OnBoxOpenCompleted, same(DailyQuestData::BoxOpen)},
        {"VideoRewardClaim", DailyQuestData::OnVideoRewardClaimCompleted, same(DailyQuestData::VideoRewardClaim)},
        {"UpgradeMainShip", DailyQuestData::OnUpgradeMainShipCompleted, same(DailyQuestData::UpgradeMainShip)},
        {"UpgradeMasteries", DailyQuestData::OnUpgradeMasteriesClaimCompleted,
         same(DailyQuestData::UpgradeMasteries)},
        {"GoldDeal", DailyQuestData::OnGoldDealCompleted, same(DailyQuestData::GoldDeal)},
        {"CrystalSpend", DailyQuestData::OnCrystalSpendCompleted, same(DailyQuestData::CrystalSpend)},
        {"OpenDroneBox", DailyQuestData::OnOpenDroneBoxCompleted, same(DailyQuestData::OpenDroneBox)},
        {"OpenVesselBox", DailyQuestData::OnOpenVesselBoxCompleted, same(DailyQuestData::OpenVesselBox)},
        {"OpenFreeBox", DailyQuestData::OnOpenFreeBoxCompleted, same(DailyQuestData::OpenFreeBox)},
        {"DailyQuestCompleted", DailyQuestData::OnDailyQuestCompleted, same(DailyQuestData::DailyQuestCompleted)},
        {"AnyShipLevel", AchievementData::OnAnyShipLevelChanged, same(AchievementData::AnyShipLevel)},
        {"MasteriesUpgraded", AchievementData::OnMasteriesUpgradeChanged, same(AchievementData::MasteriesUpgraded)},
        {"AnyBoxOpened", AchievementData::OnAnyBoxOpenChanged, same(AchievementData::AnyBoxOpened)},
        {"GoldSpend", AchievementData::OnGoldSpendChanged, same(AchievementData::GoldSpend)},
        {"AnyShipRank", AchievementData::OnAnyShipRankChanged, same(AchievementData::AnyShipRank)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row, because several rows share an event: the five pieces and
        // the coin requirement all raise OnPieceOfMainShipChanged.
        auto raised = Record(c.event);
        c.writeOnce();
        c.writeOnce();
        // Both writes store the value that was already there, so a setter that skipped equal
        // values would give 0 here.
        EXPECT_EQ(raised->size(), 2u);
    }
}

TEST_F(CountersTest, IncrementsAndResetsToZeroRaiseToo) {
    auto boxes = Record(DailyQuestData::OnBoxOpenCompleted);
    auto gold = Record(DailyQuestData::OnGoldDealCompleted);
    auto spent = Record(AchievementData::OnGoldSpendChanged);
    DailyQuestData::BoxOpen = 0;
    ++DailyQuestData::BoxOpen;
    DailyQuestData::BoxOpen += 2;
    DailyQuestData::GoldDeal += 16'777'000;
    // The sum is 16'777'216, or 2 to the power of 24, the end of the range in which a float holds
    // every whole number, so the result must be exact.
    DailyQuestData::GoldDeal += 216;
    AchievementData::GoldSpend += 16'777'216;
    // The reset to 0, the increment and the addition raise once each, even though the reset finds
    // the counter at 0.
    EXPECT_EQ(boxes->size(), 3u);
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), 3);
    EXPECT_EQ(gold->size(), 2u);
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), 16'777'216);
    EXPECT_EQ(spent->size(), 1u);
    EXPECT_EQ(AchievementData::GoldSpend.Get(), 16'777'216);
}

// An edited or damaged store can hold any value; bumping it must wrap as
// two's-complement does, never overflow (the sanitizer build catches that).
TEST_F(CountersTest, IncrementsAtTheLimitWrapInsteadOfOverflowing) {
    auto boxes = Record(DailyQuestData::OnBoxOpenCompleted);
    // Goes straight to the store under the property's key and raises nothing, so the count of 2
    // below comes from the increment and the subtraction alone.
    eng::Prefs::SetInt("BoxOpen", INT_MAX);
    ++DailyQuestData::BoxOpen;
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), INT_MIN);
    // Wraps back the other way: INT_MIN - 1 is INT_MAX.
    DailyQuestData::BoxOpen -= 1;
    EXPECT_EQ(DailyQuestData::BoxOpen.Get(), INT_MAX);
    EXPECT_EQ(boxes->size(), 2u);

    // The coin requirement is stored per ship. With ship 1 selected the property uses the key
    // "CoinFire", so the id must be set before the value planted there can be read.
    GameData::CurrentMainShipId = 1;
    eng::Prefs::SetInt("CoinFire", INT_MIN);
    GameData::CoinRequireToUpMainShipLevel -= 1;
    EXPECT_EQ(GameData::CoinRequireToUpMainShipLevel.Get(), INT_MAX);

    // An infinite float reads as the largest amount; an amount, a float in the
    // store, stops at the ends instead of wrapping.
    eng::Prefs::SetFloat("GoldDeal", std::numeric_limits<float>::infinity());
    // The infinite value is read as the maximum first, and adding 1 leaves it there.
    DailyQuestData::GoldDeal += 1;
    EXPECT_EQ(DailyQuestData::GoldDeal.Get(), std::numeric_limits<Amount>::max());
}

// A damaged store with the most coins there can be: a reward keeps them there,
// and nothing added or taken runs through either end of the range.
TEST_F(CountersTest, AmountsStopAtTheEndsOfTheRange) {
    constexpr Amount kMax = std::numeric_limits<Amount>::max(), kMin = std::numeric_limits<Amount>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float stored;
        bool add;
        Amount by, expected;
    };
    // Infinity stands for a stored value beyond the range and reads as the nearest end.
    // Subtracting kMin is the hard case: its positive counterpart is kMax + 1, which does not fit,
    // so 0 - kMin must stop at kMax and the amount cannot simply be negated and added. The last
    // row is plain arithmetic, 500 - 200 = 300, to show that values inside the range are left
    // alone.
    for (const Case& c : {Case{kInf, true, 100, kMax}, Case{-kInf, true, kMin, kMin}, Case{-kInf, false, 100, kMin},
                          Case{kInf, false, kMin, kMax}, Case{0.0f, false, kMin, kMax},
                          Case{500.0f, false, 200, 300}}) {
        eng::Prefs::SetFloat("Coin", c.stored);
        if (c.add) PlayerData::Coin += c.by;
        else PlayerData::Coin -= c.by;
        // The result has been through the store as a float, so this also checks that an end of the
        // range reads back as exactly that end.
        EXPECT_EQ(PlayerData::Coin.Get(), c.expected) << c.stored << (c.add ? " + " : " - ") << c.by;
    }
}

}  // namespace
