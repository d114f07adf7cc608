/*
 * Checks FormatNumber against a table of values, pictures and expected texts.
 */
#include <gtest/gtest.h>

#include "engine/ui/NumberFormat.h"

using eng::FormatNumber;

struct FormatCase {
    double value;
    const char* picture;
    const char* text;
};

class NumberFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTable, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.picture), c.text) << c.value << " as " << c.picture;
}

// Halves round away from zero, so -2.5 gives -3, and -0.2 rounds to 0 without a minus sign. The
// double nearest 2.675 lies just below it, yet 2.68 is expected. The percent sign is only
// appended: 45.6 is not multiplied by 100.
INSTANTIATE_TEST_SUITE_P(
    Pictures, NumberFormatTable,
    ::testing::Values(FormatCase{9.4, "0", "9"}, FormatCase{9.5, "0", "10"}, FormatCase{2.5, "0", "3"},
                      FormatCase{-2.5, "0", "-3"}, FormatCase{-0.2, "0", "0"}, FormatCase{0, "0", "0"},
                      FormatCase{7, "00", "07"}, FormatCase{167, "00", "167"}, FormatCase{3.14159, "0.00", "3.14"},
                      FormatCase{2.675, "0.00", "2.68"}, FormatCase{1.5, "0.#", "1.5"}, FormatCase{2, "0.#", "2"},
                      FormatCase{1234567, "#,0", "1,234,567"}, FormatCase{999, "#,0", "999"},
                      FormatCase{45.6, "0%", "46%"}, FormatCase{3, "x0", "x3"}));
