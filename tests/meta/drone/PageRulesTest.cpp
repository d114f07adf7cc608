/*
 * Checks the paging arithmetic without a scene. A step takes the list, the current page and the
 * drone held by the other side, and returns the new page, the list's x for it and whether it
 * moved. The other side's saved value must first go through OtherDroneForLeft or
 * OtherDroneForRight, which replace a value that is no drone by that side's default. Two tests try
 * every combination, the rest pin down single positions and steps.
 */
#include "meta/drone/PageRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using pages::List;

// Pairs a list with the function that reads the opposite side's saved drone, so one loop can test
// both sides.
struct Side {
    List list;
    int (*other)(int);
};
const Side kSides[] = {{List::Left, pages::OtherDroneForLeft}, {List::Right, pages::OtherDroneForRight}};

TEST(PageRulesTest, EveryStepLandsOnAPageThatIsNotTheOtherSidesDroneAtItsX) {
    for (const Side& side : kSides) {
        for (int cur = 0; cur <= pages::kDroneLastPage; ++cur) {
            // Starts at -1 to include a side with nothing saved.
            for (int saved = -1; saved <= pages::kDroneLastPage; ++saved) {
                const int other = side.other(saved);
                for (auto step : {pages::NextDronePage, pages::PrevDronePage}) {
                    const pages::PageStep s = step(side.list, cur, other, pages::kDroneLastPage);
                    SCOPED_TRACE(testing::Message() << "side " << int(side.list) << " cur " << cur << " other " << saved);
                    ASSERT_TRUE(s.moved);
                    EXPECT_GE(s.page, 0);
                    EXPECT_LE(s.page, pages::kDroneLastPage);
                    EXPECT_NE(s.page, other);
                    // A skip must not wrap so far that it ends where it began.
                    EXPECT_NE(s.page, cur);
                    EXPECT_EQ(s.x, pages::PageX(side.list, s.page, pages::kDroneLastPage));
                }
            }
        }
    }
}

// Next walks the seven pages that are free round and round; previous walks back
// the same way. A case applied twice in one step would skip a page or jump.
TEST(PageRulesTest, NextCyclesThroughEveryFreePageAndPreviousUndoesIt) {
    for (const Side& side : kSides) {
        for (int other = 0; other <= pages::kDroneLastPage; ++other) {
            // The walk has to start on a free page, so it begins at 1 when the other side holds 0.
            int start = other == 0 ? 1 : 0;
            std::set<int> seen;
            int cur = start;
            // The last page index, 7, is also the number of free pages, eight less the one held,
            // so this makes exactly one round.
            for (int i = 0; i < pages::kDroneLastPage; ++i) {
                const int next = pages::NextDronePage(side.list, cur, other).page;
                EXPECT_EQ(pages::PrevDronePage(side.list, next, other).page, cur) << "other " << other << " from " << cur;
                seen.insert(next);
                cur = next;
            }
            EXPECT_EQ(cur, start) << "other " << other;
            EXPECT_EQ(seen.size(), 7u);
        }
    }
}

TEST(PageRulesTest, PositionsOfBothDroneListsAndTheShipList) {
    // The left list's x is 6240 - 960 * page, so page 7 gives 6240 - 6720 = -480.
    EXPECT_EQ(pages::PageX(List::Left, 0, 7), 6240);
    EXPECT_EQ(pages::PageX(List::Left, 1, 7), 5280);
    EXPECT_EQ(pages::PageX(List::Left, 6, 7), 480);
    EXPECT_EQ(pages::PageX(List::Left, 7, 7), -480);
    // The right list's x is -480 - 960 * page: it starts where the left one ends.
    EXPECT_EQ(pages::PageX(List::Right, 0, 7), -480);
    EXPECT_EQ(pages::PageX(List::Right, 1, 7), -1440);
    EXPECT_EQ(pages::PageX(List::Right, 6, 7), -6240);
    EXPECT_EQ(pages::PageX(List::Right, 7, 7), -7200);
    EXPECT_EQ(pages::PageX(List::Ships, 4, 4), -7680);
}

TEST(PageRulesTest, ExamplesOfThePagers) {
    // Right holds drone 3: the left list from page 2 skips it, two pages on.
    pages::PageStep s = pages::NextDronePage(List::Left, 2, 3);
    EXPECT_EQ(s.page, 4);
    EXPECT_EQ(pages::PageX(List::Left, 2, 7) - s.x, 2 * pages::kPageWidth);
    // Right holds drone 0 (or none).
    EXPECT_EQ(pages::NextDronePage(List::Left, 7, pages::OtherDroneForLeft(0)).x, 5280);
    EXPECT_EQ(pages::NextDronePage(List::Left, 7, pages::OtherDroneForLeft(-1)).page, 1);
    s = pages::PrevDronePage(List::Left, 1, 0);
    // Page 0 is held, so going back from 1 wraps round to the last page.
    EXPECT_EQ(s.page, 7);
    EXPECT_EQ(s.x, -480);
    // From page 1 with the right side elsewhere, previous stops at page 0
    // instead of wrapping on.
    EXPECT_EQ(pages::PrevDronePage(List::Left, 1, 5).page, 0);
    EXPECT_EQ(pages::PrevDronePage(List::Left, 2, 1).page, 0);
    // Left holds drone 7 (or none).
    EXPECT_EQ(pages::NextDronePage(List::Right, 6, pages::OtherDroneForRight(-1)).page, 0);
    s = pages::PrevDronePage(List::Right, 0, 7);
    // Back from 0 would be 7, which is held, so it lands on 6 at -480 - 5760 = -6240.
    EXPECT_EQ(s.page, 6);
    EXPECT_EQ(s.x, -6240);
    // Below page 0 nothing moves.
    EXPECT_FALSE(pages::PrevDronePage(List::Left, -1, 3).moved);
}

TEST(PageRulesTest, ShipListWrapsBothWays) {
    EXPECT_EQ(pages::NextShipPage(3).page, 4);
    EXPECT_EQ(pages::NextShipPage(4).page, 0);
    EXPECT_EQ(pages::NextShipPage(4).x, 0);
    EXPECT_EQ(pages::PrevShipPage(0).page, 4);
    EXPECT_EQ(pages::PrevShipPage(0).x, -7680);
    EXPECT_EQ(pages::PrevShipPage(2).x, -1920);
    EXPECT_FALSE(pages::PrevShipPage(-1).moved);
    // A page beyond the last one also wraps to 0 instead of counting on to 10.
    EXPECT_EQ(pages::NextShipPage(9).page, 0);
}

TEST(PageRulesTest, ASavedSideThatIsNoDroneOpensOnTheListsDefault) {
    EXPECT_EQ(pages::StartPageLeft(-1), 7);
    // Too large a value is treated like a missing one; it isn't cut down to the nearest page.
    EXPECT_EQ(pages::StartPageLeft(12), 7);
    EXPECT_EQ(pages::StartPageLeft(2), 2);
    EXPECT_EQ(pages::StartPageRight(-1), 0);
    EXPECT_EQ(pages::StartPageRight(-4), 0);
    EXPECT_EQ(pages::OtherDroneForRight(9), 7);
}

}  // namespace
