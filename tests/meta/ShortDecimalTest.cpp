/*
 * Checks the text made for numbers with at most two decimals: 2.125 goes up to 2.13, and 1.5999999
 * reads 1.6.
 */
#include "meta/ShortDecimal.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDecimalTest, AtMostTwoDecimalsAndNoTrailingZeros) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{4.5, "4.5"},   {6.0, "6"},    {0, "0"},         {1.5999999f, "1.6"},
                 {1.55f, "1.55"}, {2.125, "2.13"}, {12.0f - 0.75f * 3, "9.75"}, {0.2f, "0.2"}};
    for (const Case& c : cases) EXPECT_EQ(ShortDecimal(c.v), c.text) << c.v;
}

}  // namespace
