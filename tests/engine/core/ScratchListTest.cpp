#include <gtest/gtest.h>

#include "engine/core/ScratchList.h"

using eng::ScratchList;

// A loan made while another is out gets its own list; a list given back is
// lent again empty, with the room it grew to.
TEST(ScratchList, NestedLoansAreApartAndAGivenBackListKeepsItsRoom) {
    {
        ScratchList<int> outer;
        outer->assign(100, 1);
        {
            ScratchList<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back(2);
            EXPECT_EQ(outer->size(), 100u);
        }
        EXPECT_EQ((*outer)[99], 1);
    }
    ScratchList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
}
