/*
 * Checks that a FakeClock moves only as told and can stand in for the global clock, and that the
 * system clock agrees with the C library's local time.
 */
#include "engine/store/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace eng {
namespace {

TEST(Clock, FakeClockIsDrivenByTheTest) {
    FakeClock fake(*DateTime::FromParts(2024, 1, 31, 23, 59, 0));
    // Crosses midnight and the end of the month at once, keeping the quarter second.
    fake.Advance(60.25);
    EXPECT_EQ(FormatDateTime(fake.Now()), "02/01/2024 00:00:00");
    EXPECT_EQ(fake.Now().Millisecond(), 250);
    // 2024 is a leap year, so 28 days after February 1 is still February.
    fake.AdvanceDays(28);
    EXPECT_EQ(FormatDate(fake.Now()), "02/29/2024");
    fake.Advance(-0.25);
    fake.Set(*DateTime::FromParts(2030, 6, 1));
    EXPECT_EQ(fake.Now(), *DateTime::FromParts(2030, 6, 1));

    Clock::Use(&fake);
    EXPECT_EQ(Clock::Now(), fake.Now());
    fake.AdvanceDays(1);
    EXPECT_EQ(Clock::Now(), *DateTime::FromParts(2030, 6, 2));
    // The fake is a local, so the global clock must let go of it before the test ends.
    Clock::Use(nullptr);
    EXPECT_NE(&Clock::Current(), &fake);
}

TEST(Clock, SystemClockGivesLocalTime) {
    std::time_t before = std::time(nullptr);
    DateTime now = SystemClock().Now();
    std::time_t after = std::time(nullptr);

    auto local = [](std::time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        return *DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                    tm.tm_sec > 59 ? 59 : tm.tm_sec);
    };
    EXPECT_GE(now, local(before));
    // The C time has whole seconds, so now may lie up to a second past the later reading.
    EXPECT_LT(now, local(after).AddSeconds(1));
    // Without a clock installed the global one is the system clock.
    EXPECT_LT(Clock::Now() - now, 5 * DateTime::TicksPerSecond);
    EXPECT_GE(Clock::Now(), now);
}

}  // namespace
}  // namespace eng
