#pragma once
// A point in local time as 100-ns ticks since 0001-01-01 00:00:00 on the
// proleptic Gregorian calendar. The value carries no time zone: it is what the
// clock reported. Text forms are fixed (month/day/year) whatever the locale, so
// saved files read back the same on every machine.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct DateTime {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr int64_t MinTicks = 0;
    // 12/31/9999 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t t) : ticks(t) {}

    // Year 1..9999, month 1..12, day 1..days in that month, time of day in range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 when month is out of range

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTime Date() const;  // midnight of the same day

    // Results are clamped to [MinTicks, MaxTicks] instead of wrapping.
    DateTime AddTicks(int64_t delta) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    // Signed distance a - b in ticks.
    friend constexpr int64_t operator-(DateTime a, DateTime b) { return a.ticks - b.ticks; }
};

// "MM/dd/yyyy HH:mm:ss", zero-padded, 24-hour.
std::string FormatDateTime(DateTime t);
// Exactly the pattern above, with valid calendar and clock ranges.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "MM/dd/yyyy".
std::string FormatDate(DateTime t);
// M/d/yyyy: one or two digits for month and day, four for the year.
std::optional<DateTime> ParseDate(std::string_view text);

// Plain decimal: an optional '-', then digits only, within int64_t.
std::optional<int64_t> ParseTicks(std::string_view text);
std::string FormatTicks(int64_t ticks);

}  // namespace eng
