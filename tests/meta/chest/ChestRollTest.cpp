/*
 * Rolls chests of each kind over many fixed seeds and checks both what comes out and what reaches
 * the save. A roll depends on the random state alone, so the tests set the seed first and then
 * hold each item against a table of allowed kinds, ids and amounts. The later tests open chests in
 * a headless world and compare the coins, gems and piece counters before and after. This ties the
 * items that are shown to the amounts that are granted.
 */
#include "meta/chest/ChestRoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestGrant.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using chest::ChestGrant;
using chest::ChestItem;
using chest::ChestItems;
using chest::ChestKind;
using chest::ChestRoll;
using chest::ItemKind;

// The seeds are fixed, so a run gives the same result each time. Lowering the count may leave a
// rare end of a range unseen and fail the checks for it.
constexpr int kSeeds = 400;

bool IsPiece(const ChestItem& i) { return i.kind == ItemKind::DronePiece || i.kind == ItemKind::ShipPiece; }
// Accepts whole steps only, with both ends included. With step 100 and 2 to 5, the values 200,
// 300, 400 and 500 pass, while 250 and 600 don't.
bool MultipleIn(int v, int step, int lo, int hi) { return v % step == 0 && v / step >= lo && v / step <= hi; }

// Whether one item is one the kind's table can give.
bool Allowed(ChestKind kind, const ChestItem& i) {
    // Ids count from zero: eight drones, 0 to 7, and five ships, 0 to 4.
    const bool drone = i.kind == ItemKind::DronePiece && i.id >= 0 && i.id < 8;
    const bool ship = i.kind == ItemKind::ShipPiece && i.id >= 0 && i.id < 5;
    switch (kind) {
        case ChestKind::Free:
            return (i.kind == ItemKind::Coin && MultipleIn(i.value, 100, 2, 5)) ||
                   (i.kind == ItemKind::Gem && i.value >= 2 && i.value <= 5);
        case ChestKind::Silver:
            // That is 750 to 1500 coins, 6 to 15 gems, or 3 to 7 pieces of a drone. Ship pieces
            // don't belong in this chest.
            return (i.kind == ItemKind::Coin && MultipleIn(i.value, 250, 3, 6)) ||
                   (i.kind == ItemKind::Gem && MultipleIn(i.value, 3, 2, 5)) ||
                   (drone && i.value >= 3 && i.value <= 7);
        case ChestKind::Golden:
            return (i.kind == ItemKind::Coin && MultipleIn(i.value, 250, 5, 8)) ||
                   (i.kind == ItemKind::Gem && MultipleIn(i.value, 5, 2, 5)) || (ship && i.value >= 3 && i.value <= 7);
        // The quest chest is the one kind that mixes drone and ship pieces, in small lots of 1 to
        // 3.
        case ChestKind::Quest:
            return (i.kind == ItemKind::Coin && MultipleIn(i.value, 250, 2, 5)) ||
                   (i.kind == ItemKind::Gem && MultipleIn(i.value, 2, 2, 5)) ||
                   ((drone || ship) && i.value >= 1 && i.value <= 3);
    }
    // Reached only by a kind that has no case above, which then fails for every item.
    return false;
}

// What one chest kind promises: its number of items, both ends included, and the piece it must
// contain.
struct Table {
    ChestKind kind;
    size_t minItems, maxItems;
    ItemKind pieceKind;  // the kind of the two guaranteed items (Coin: none)
};

class ChestRollTest : public ::testing::TestWithParam<Table> {};

TEST_P(ChestRollTest, EverySeedGivesItemsOfTheTableAndTheClosedEndsAreReached) {
    const Table t = GetParam();
    std::set<size_t> counts;
    std::set<int> ids, values;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Seeding inside the loop makes each roll independent of the ones before, so a seed named
        // in a failure can be replayed alone.
        eng::Random::InitState(static_cast<uint64_t>(seed));
        const ChestItems items = ChestRoll::Roll(t.kind);
        counts.insert(items.size());
        ASSERT_GE(items.size(), t.minItems) << "seed " << seed;
        ASSERT_LE(items.size(), t.maxItems) << "seed " << seed;
        for (const ChestItem& i : items) {
            EXPECT_TRUE(Allowed(t.kind, i)) << "seed " << seed << " " << chest::Describe(i);
            if (IsPiece(i)) ids.insert(i.id);
            values.insert(i.value);
        }
        // Coin stands for "no guarantee" here, so the free and quest chests skip this check.
        if (t.pieceKind != ItemKind::Coin) {
            EXPECT_GE(std::count_if(items.begin(), items.end(), [&](const ChestItem& i) { return i.kind == t.pieceKind; }), 2)
                << "seed " << seed;
        }
    }
    // Closed ranges: the top of each range comes up too.
    EXPECT_EQ(*counts.begin(), t.minItems);
    // A set is sorted, so its first and last entries are the smallest and largest counts seen. An
    // upper end that is never rolled shows up here.
    EXPECT_EQ(*counts.rbegin(), t.maxItems);
    if (t.kind == ChestKind::Silver) {
        EXPECT_EQ(*ids.rbegin(), 7);
    }
    if (t.kind == ChestKind::Golden) {
        EXPECT_EQ(*ids.rbegin(), 4);
    }
    if (t.kind == ChestKind::Free) {
        // Coins and gems share one set of values. That works because their ranges don't meet: 200
        // and 500 can only be coins, 2 and 5 only gems.
        EXPECT_TRUE(values.count(500) && values.count(5) && values.count(200) && values.count(2));
    }
}

// The last argument turns the kind's name into the test's suffix, so those names must be unique
// and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Kinds, ChestRollTest,
                         ::testing::Values(Table{ChestKind::Free, 2, 3, ItemKind::Coin},
                                           Table{ChestKind::Silver, 2, 4, ItemKind::DronePiece},
                                           Table{ChestKind::Golden, 2, 4, ItemKind::ShipPiece},
                                           Table{ChestKind::Quest, 2, 4, ItemKind::Coin}),
                         [](const auto& info) { return std::string(chest::ChestKindName(info.param.kind)); });

TEST(ChestRoll, GoldenCoinItemsAreTheFourSteps) {
    std::set<int> coins;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        eng::Random::InitState(static_cast<uint64_t>(seed));
        for (const ChestItem& i : ChestRoll::RewardVesel())
            if (i.kind == ItemKind::Coin) coins.insert(i.value);
    }
    // Five to eight steps of 250. Comparing the whole set proves that each step comes up and that
    // nothing else does.
    EXPECT_EQ(coins, (std::set<int>{1250, 1500, 1750, 2000}));
}

TEST(ChestRoll, ATwoItemSilverChestIsTwoDronePieceItems) {
    int seen = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        eng::Random::InitState(static_cast<uint64_t>(seed));
        const ChestItems items = ChestRoll::RewardDrone();
        // Two of the items are always drone pieces, so a chest of two has no room for coins or
        // gems. Larger chests are skipped.
        if (items.size() != 2) continue;
        ++seen;
        for (const ChestItem& i : items) {
            EXPECT_EQ(i.kind, ItemKind::DronePiece);
            EXPECT_TRUE(i.value >= 3 && i.value <= 7);
        }
    }
    // Without this the test would pass even if no seed ever gave a chest of two.
    EXPECT_GT(seen, 0);
}

TEST(ChestRoll, TheSameSeedRollsTheSameItemsInTheSameOrder) {
    eng::Random::InitState(7);
    const ChestItems a = ChestRoll::RewardQuest();
    eng::Random::InitState(7);
    EXPECT_EQ(ChestRoll::RewardQuest(), a);
}

TEST(ChestItem, DescribeNamesKindIdAndAmount) {
    // An item is written as kind, amount, id, but its text puts the id first: amount 5 of drone 3
    // becomes drone3:5.
    const ChestItems items{{ItemKind::Coin, 300, 0}, {ItemKind::Gem, 4, 0}, {ItemKind::DronePiece, 5, 3},
                           {ItemKind::ShipPiece, 7, 1}};
    EXPECT_EQ(chest::Describe(items), "coin:300,gem:4,drone3:5,ship1:7");
}

// Everything a piece counter, coins and gems hold, as one comparable list.
std::vector<long long> Wallet() {
    std::vector<long long> w{PlayerData::Coin.Get(), PlayerData::Gem.Get()};
    // The order matters: coins and gems take slots 0 and 1, the eight drones 2 to 9 and the five
    // ships 10 to 14, each in the order of their ids. The grant test finds its slot by that sum.
    for (const Saved<int>* p : {&GameData::PieceOfMedic, &GameData::PieceOfWarder, &GameData::PieceOfCrusher,
                                &GameData::PieceOfFixer, &GameData::PieceOfDefender, &GameData::PieceOfPhantom,
                                &GameData::PieceOfFrontLine, &GameData::PieceOfShadow, &GameData::PieceWater,
                                &GameData::PieceFire, &GameData::PieceThunder, &GameData::PiecePoison, &GameData::PieceIce})
        w.push_back(p->Get());
    return w;
}

TEST(ChestGrant, AnOpeningGrantsExactlyWhatItsItemsShowAndLogsThem) {
    for (ChestKind kind : {ChestKind::Free, ChestKind::Silver, ChestKind::Golden, ChestKind::Quest}) {
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            // Each opening gets its own world with its own seed, and the wallet is read before the
            // chest opens.
            test::HeadlessWorld w(seed);
            std::vector<long long> expected = Wallet();
            eng::LogCapture log;
            const ChestItems items = ChestGrant::Open(kind);
            for (const ChestItem& i : items) {
                const size_t slot = i.kind == ItemKind::Coin  ? 0
                                    : i.kind == ItemKind::Gem ? 1
                                    : i.kind == ItemKind::DronePiece ? 2 + static_cast<size_t>(i.id)
                                                                     : 10 + static_cast<size_t>(i.id);
                // Added rather than set, since one chest can hold several items of the same kind
                // and id. Ship 1 with 7 pieces, for example, adds 7 to slot 11.
                expected[slot] += i.value;
            }
            // The whole list is compared, so a piece credited to the wrong ship or drone fails as
            // well as a wrong amount.
            EXPECT_EQ(Wallet(), expected) << chest::ChestKindName(kind) << " seed " << seed;
            EXPECT_TRUE(log.Contains(std::string("chest: open kind=") + chest::ChestKindName(kind) +
                                     " items=" + chest::Describe(items)));
        }
    }
}

// The ids tried are the first ones past each end, 8 and -1 for drones and 5 for ships. The last
// valid ones, 7 and 4, follow to show that the limit isn't drawn too tight.
TEST(ChestGrant, PieceIdsOutsideTheHangarsGrantNothing) {
    test::HeadlessWorld w;
    const std::vector<long long> before = Wallet();
    ChestGrant::SetPieceOfSpShip(8, 5);
    ChestGrant::SetPieceOfSpShip(-1, 5);
    ChestGrant::SetPieceOfMainShip(5, 5);
    EXPECT_EQ(Wallet(), before);
    ChestGrant::SetPieceOfMainShip(4, 5);
    ChestGrant::SetPieceOfSpShip(7, 2);
    EXPECT_EQ(GameData::PieceIce.Get(), 5);
    EXPECT_EQ(GameData::PieceOfShadow.Get(), 2);
}

}  // namespace
