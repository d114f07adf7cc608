/*
 * Checks the ship level price curve, the totals summed over it, and the ranks at which levelling
 * pauses for pieces. The price table samples both sides of several step changes, and the totals
 * then catch a wrong price between the samples.
 */
#include "meta/hangar/ShipLevelPrice.h"

#include <gtest/gtest.h>

namespace {

TEST(ShipLevelPriceTest, PriceOfEachLevelUpFollowsTheSteps) {
    const struct {
        int level, price;
    } cases[] = {{1, 100}, {2, 150}, {9, 500}, {10, 600}, {19, 1500}, {20, 1700},
                 {40, 6000}, {60, 16500}, {80, 37500}, {99, 75500}, {100, 75500}};
    for (const auto& c : cases) EXPECT_EQ(hangar::PriceAt(c.level), c.price) << "level " << c.level;
}

TEST(ShipLevelPriceTest, TotalsToTheMilestones) {
    // The end level is excluded: levels 1 to 9 sum to 2700 and 10 to 19 to 10500, giving 13200
    // without level 20's 1700.
    EXPECT_EQ(hangar::CostBetween(1, 20), 13200);
    EXPECT_EQ(hangar::CostBetween(1, 40), 85200);
    EXPECT_EQ(hangar::CostBetween(1, 70), 510200);
    EXPECT_EQ(hangar::CostBetween(1, 100), 1950200);
    EXPECT_EQ(hangar::CostBetween(5, 5), 0);
}

TEST(ShipLevelPriceTest, RankGatesAndPieces) {
    for (int level : {1, 19, 21, 39, 99}) EXPECT_FALSE(hangar::IsRankGate(level)) << level;
    for (int level : {20, 40, 60, 80, 100}) EXPECT_TRUE(hangar::IsRankGate(level)) << level;
    EXPECT_EQ(hangar::PiecesToRankUp(1) + hangar::PiecesToRankUp(2) + hangar::PiecesToRankUp(3) +
                  hangar::PiecesToRankUp(4),
              115);
    EXPECT_EQ(hangar::PiecesToRankUp(5), 0);
}

}  // namespace
