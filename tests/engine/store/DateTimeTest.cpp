/*
 * Pins down the calendar arithmetic and text forms of DateTime, which counts ticks from 1 January
 * of year 1, ten million to the second. Known tick values fix the scale, and a walk over all
 * supported days checks that the conversion back to year, month and day has no gaps. The rest
 * covers rejected parts, strict parsing and sums that stop at the ends of the range. Most expected
 * dates come from the Make helper, so a broken FromParts shows up in several tests at once.
 */
#include "engine/store/DateTime.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstdint>

namespace eng {
namespace {

// Impossible parts fail the test but still give a default DateTime, so the remaining checks run
// instead of reading an empty optional.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    auto t = DateTime::FromParts(y, mo, d, h, mi, s);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime());
}

// The values can be checked by hand: 1970 is 719,162 days after year 1, times 864,000,000,000
// ticks a day. From there to 2000 are 10,957 days, 30 years of 365 plus 7 leap days.
TEST(DateTime, KnownTickValues) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    } const cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 0, DateTime::TicksPerDay},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2001, 1, 1, 0, 0, 0, 631'139'040'000'000'000},
        {2024, 2, 29, 13, 45, 30, 638'448'111'300'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
        DateTime t = Make(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
}

// Walks every day of the supported range and checks each is the calendar
// successor of the one before, so no day is skipped or repeated anywhere.
TEST(DateTime, EveryDayFollowsThePreviousOne) {
    // The expected date is advanced by hand, apart from the tick arithmetic under test. After
    // 2/28/2023, d becomes 29, which exceeds 28, so it turns into 3/1; after 12/31, mo reaches 13
    // and the year moves on.
    int y = 1, mo = 1, d = 1;
    for (int64_t day = 0; day * DateTime::TicksPerDay <= DateTime::MaxTicks; ++day) {
        DateTime t(day * DateTime::TicksPerDay);
        // The first mismatch ends the test, since one skipped day would make the millions after it
        // fail too.
        if (t.Year() != y || t.Month() != mo || t.Day() != d) {
            FAIL() << "day " << day << " is " << t.Year() << "-" << t.Month() << "-" << t.Day()
                   << ", expected " << y << "-" << mo << "-" << d;
        }
        if (++d > DateTime::DaysInMonth(y, mo)) {
            d = 1;
            if (++mo > 12) mo = 1, ++y;
        }
    }
    EXPECT_EQ(y, 10000);  // the walk ended right after 12/31/9999
}

// The bad parts sit just past a limit, such as hour 24 or second 60. February 29 is refused for
// 2023 and also for 1900, which divides by 100 but not by 400.
TEST(DateTime, FromPartsRejectsOutOfRange) {
    struct Case {
        int y, mo, d, h, mi, s;
    } const bad[] = {
        {0, 1, 1, 0, 0, 0},      {10000, 1, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0},   {2024, 1, 32, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
        {2024, 1, 1, -1, 0, 0},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s))
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));  // divisible by 400
}

TEST(DateTime, TextRoundTrips) {
    struct Case {
        DateTime t;
        const char* dateTime;
        const char* date;
    } const cases[] = {
        {Make(1, 1, 1), "01/01/0001 00:00:00", "01/01/0001"},
        {Make(2024, 2, 29, 7, 5, 9), "02/29/2024 07:05:09", "02/29/2024"},
        {Make(2017, 12, 20, 12, 0, 0), "12/20/2017 12:00:00", "12/20/2017"},
        {Make(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59", "12/31/9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dateTime);
        EXPECT_EQ(FormatDateTime(c.t), c.dateTime);
        EXPECT_EQ(ParseDateTime(c.dateTime), c.t);
        EXPECT_EQ(FormatDate(c.t), c.date);
        // A date alone parses to midnight, so it is compared with the day part of c.t and not with
        // c.t itself.
        EXPECT_EQ(ParseDate(c.date), c.t.Date());
        EXPECT_EQ(ParseTicks(FormatTicks(c.t.ticks)), c.t.ticks);
    }
    // Sub-second parts are not part of the text form.
    EXPECT_EQ(FormatDateTime(Make(2024, 1, 1, 10).AddSeconds(0.999)), "01/01/2024 10:00:00");

    // The month comes first, so 1/5 is January 5. ParseDate takes one or two digits for month and
    // day, while ParseDateTime insists on two.
    EXPECT_EQ(ParseDate("1/5/2024"), Make(2024, 1, 5));
    EXPECT_EQ(ParseDate("01/05/2024"), Make(2024, 1, 5));
    EXPECT_EQ(ParseDate("12/5/2024"), Make(2024, 12, 5));
    EXPECT_EQ(ParseDate("2/29/2024"), Make(2024, 2, 29));
}

TEST(DateTime, ParseDateTimeIsStrict) {
    // The whole text must match: a missing zero, a stray space or newline, a sign, a fraction or
    // another separator is enough for a refusal, as are impossible dates and times.
    for (const char* bad : {
             "", "13/01/2024 00:00:00", "00/01/2024 00:00:00", "02/30/2023 10:00:00",
             "02/29/2023 10:00:00", "1/1/2024 10:00:00", "01/1/2024 10:00:00", "12/20/2017 12:00",
             "12/20/2017", "12/20/2017 12:00:00 ", " 12/20/2017 12:00:00", "12/20/2017 12:00:00x",
             "12/20/2017 12:00:00.5", "12/20/2017T12:00:00", "12-20-2017 12:00:00", "12/20/17 12:00:00",
             "12/20/02017 12:00:00", "12/20/2017 24:00:00", "12/20/2017 23:60:00", "12/20/2017 23:59:60",
             "12/20/2017 1:00:00", "+1/20/2017 12:00:00", "12/20/0000 12:00:00",
             "12/20/2017 12:00:00\n",
         }) {
        EXPECT_EQ(ParseDateTime(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(DateTime, ParseDateIsStrict) {
    // One-digit months and days are fine here, but three digits, a two-digit or five-digit year,
    // an empty field or a trailing time are not.
    for (const char* bad : {
             "", "1/5/24", "001/05/2024", "1/005/2024", "1/5/2024 ", " 1/5/2024", "13/1/2024", "0/1/2024",
             "2/29/2023", "1//2024", "a/5/2024", "1/5/20245", "+1/5/2024", "1-5-2024", "1/5/2024 10:00:00",
             "1/5", "1/5/",
         }) {
        EXPECT_EQ(ParseDate(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(DateTime, ParseTicksIsStrictDecimal) {
    EXPECT_EQ(ParseTicks("0"), 0);
    EXPECT_EQ(ParseTicks("-0"), 0);
    EXPECT_EQ(ParseTicks("-15"), -15);
    EXPECT_EQ(ParseTicks("630822816000000000"), 630822816000000000);
    // Both ends of int64_t must parse. The smallest value has no positive counterpart, so parsing
    // the digits first and negating afterwards would overflow.
    EXPECT_EQ(ParseTicks("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseTicks("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(FormatTicks(INT64_MIN), "-9223372036854775808");
    // The last three numbers lie outside int64_t, the first two by exactly one, and must be
    // refused rather than wrapped or clamped.
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "1e3", "0x10", "1.0", "--1", "-+1", "12a",
                            "9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
        EXPECT_EQ(ParseTicks(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(DateTime, Arithmetic) {
    DateTime t = Make(2024, 2, 28, 23, 59, 30);
    // 23:59:30 plus 45 seconds passes midnight by 15 seconds, and 2024 being a leap year makes the
    // next day February 29.
    EXPECT_EQ(t.AddSeconds(45), Make(2024, 2, 29, 0, 0, 15));
    EXPECT_EQ(t.AddDays(2), Make(2024, 3, 1, 23, 59, 30));
    EXPECT_EQ(Make(2023, 12, 31, 12).AddDays(1), Make(2024, 1, 1, 12));
    // The 365 days back to February 28, 2023 cross no leap day, so the date stays the same.
    EXPECT_EQ(t.AddDays(-365), Make(2023, 2, 28, 23, 59, 30));
    EXPECT_EQ(t.Date(), Make(2024, 2, 28));

    DateTime ms = t.AddSeconds(1.234);
    EXPECT_EQ(ms.Second(), 31);
    EXPECT_EQ(ms.Millisecond(), 234);
    // 1.234 has no exact binary form, yet the result must be the exact tick count, not one below
    // it.
    EXPECT_EQ(ms - t, 12'340'000);
    EXPECT_EQ(t - ms, -12'340'000);
    EXPECT_LT(t, ms);
    EXPECT_GT(ms, t);
    EXPECT_NE(t, ms);

    // The ends of the range saturate instead of wrapping.
    EXPECT_EQ(Make(9999, 12, 31).AddDays(5).ticks, DateTime::MaxTicks);
    EXPECT_EQ(Make(1, 1, 1).AddSeconds(-1).ticks, 0);
    // 1e300 seconds fits no integer type, so it has to be caught before the conversion, which
    // would be undefined.
    EXPECT_EQ(t.AddSeconds(1e300).ticks, DateTime::MaxTicks);
    EXPECT_EQ(t.AddTicks(INT64_MIN).ticks, 0);
    // Day counts whose ticks leave int64_t (past about 10,675,199 days) too.
    EXPECT_EQ(t.AddDays(10'675'200).ticks, DateTime::MaxTicks);
    EXPECT_EQ(t.AddDays(INT_MAX).ticks, DateTime::MaxTicks);
    EXPECT_EQ(t.AddDays(-10'675'200).ticks, 0);
    EXPECT_EQ(t.AddDays(INT_MIN).ticks, 0);
}

}  // namespace
}  // namespace eng
