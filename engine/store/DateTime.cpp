/*
 * Converts between tick counts, calendar dates and text. Going in, parts are range-checked, turned
 * into a day number and scaled to ticks; going out, floor division splits ticks into a day number
 * and a time of day, and the day number is turned back into year, month and day. The add methods
 * saturate at the ends of the range.
 */
#include "engine/store/DateTime.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// Rounds toward negative infinity where plain division rounds toward zero, so ticks below zero
// still land on the right day: -1 / TicksPerDay is 0, but here it gives -1.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result lies in 0..b-1 even when a is negative: FloorMod(-1, 60) is 59.
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days from 0001-01-01 to the given valid date.
int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Whole years before this one, with their leap days: for 2000-03-01, py is 1999 and days is
    // 730119, then 59 and the leap day bring it to 730179.
    int64_t py = y - 1;
    int64_t days = py * 365 + py / 4 - py / 100 + py / 400;
    days += kDaysBeforeMonth[m - 1] + (d - 1);
    if (m > 2 && DateTime::IsLeapYear(y)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

// Inverse of DaysFromCivil, counting in 400-year eras that start on March 1st
// so the leap day falls at the end of each year.
Civil CivilFromDays(int64_t days) {
    int64_t z = days + 306;  // 0000-03-01 is day -306
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives a year of the era in
    // 0..399. On the era's last day doe is 146096, and (146096 - 100 + 4 - 1) / 365 is 399, not
    // 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March as 0, since lengths from there repeat every five months, or
    // 153 days. For 2000-02-29 doy is 365, mp is 11 and day is 365 - 337 + 1 = 29.
    int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

DateTime Clamp(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime(DateTime::MinTicks);
    if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks);
    return DateTime(ticks);
}

void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of 'min'..'max' digits starting at pos; advances pos.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
    // On failure pos may have moved and 'out' is untouched, so callers give up on the whole text.
    size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < maxDigits && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    size_t n = pos - start;
    if (n < minDigits) return false;
    // A digit right after the maximum means the field is too long.
    if (pos < text.size() && IsDigit(text[pos])) return false;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    // DaysFromCivil indexes a table by month and checks nothing, so bad input has to stop here.
    // Second 60 is refused too.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int64_t t = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                minute * TicksPerMinute + second * TicksPerSecond;
    return DateTime(t);
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(ticks, TicksPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ticks, TicksPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ticks, TicksPerDay)).day; }
int DateTime::Hour() const { return static_cast<int>(FloorMod(ticks, TicksPerDay) / TicksPerHour); }
// The remainder within the larger unit is cut into the smaller: at 01:02:03 the hour's remainder
// is 123 seconds, giving minute 2.
int DateTime::Minute() const { return static_cast<int>(FloorMod(ticks, TicksPerHour) / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(FloorMod(ticks, TicksPerMinute) / TicksPerSecond); }
int DateTime::Millisecond() const {
    return static_cast<int>(FloorMod(ticks, TicksPerSecond) / TicksPerMillisecond);
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(ticks, TicksPerDay) * TicksPerDay); }

DateTime DateTime::AddTicks(int64_t delta) const {
    int64_t out;
    // Overflow needs both operands on the same side of zero, so the sign of delta tells which end
    // was passed.
    if (__builtin_add_overflow(ticks, delta, &out)) return Clamp(delta < 0 ? MinTicks : MaxTicks);
    return Clamp(out);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would slip through both range checks below, as its comparisons are false, and reach the
    // cast.
    if (std::isnan(seconds)) return *this;
    double delta = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Anything beyond the whole range saturates; this also keeps the cast defined.
    constexpr double kSpan = static_cast<double>(MaxTicks);
    if (delta > kSpan) return Clamp(MaxTicks);
    if (delta < -kSpan) return Clamp(MinTicks);
    return AddTicks(static_cast<int64_t>(delta));
}

DateTime DateTime::AddDays(int days) const {
    // Beyond about 10.7 million days the product leaves int64_t: saturate like AddTicks.
    int64_t delta;
    if (__builtin_mul_overflow(static_cast<int64_t>(days), TicksPerDay, &delta))
        return Clamp(days < 0 ? MinTicks : MaxTicks);
    return AddTicks(delta);
}

std::string FormatDate(DateTime t) {
    Civil c = CivilFromDays(FloorDiv(t.ticks, DateTime::TicksPerDay));
    std::string out;
    out.reserve(10);
    AppendPadded(out, c.month, 2);
    out += '/';
    AppendPadded(out, c.day, 2);
    out += '/';
    AppendPadded(out, c.year, 4);
    return out;
}

// Fractions of a second are dropped, so parsing the text back gives the start of that second.
std::string FormatDateTime(DateTime t) {
    std::string out = FormatDate(t);
    out += ' ';
    AppendPadded(out, t.Hour(), 2);
    out += ':';
    AppendPadded(out, t.Minute(), 2);
    out += ':';
    AppendPadded(out, t.Second(), 2);
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    size_t pos = 0;
    int mo, d, y, h, mi, s;
    // Reading stops at the first mismatch, and the last test refuses trailing text. "3/7/2024
    // 10:00:00" fails on its one-digit month; "02/30/2024 10:00:00" fits the pattern and is
    // refused by FromParts.
    if (!ReadNumber(text, pos, 2, 2, mo) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 2, 2, d) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 4, 4, y) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, 2, h) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, mi) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, s) || pos != text.size())
        return std::nullopt;
    return DateTime::FromParts(y, mo, d, h, mi, s);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    size_t pos = 0;
    int mo, d, y;
    if (!ReadNumber(text, pos, 1, 2, mo) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 2, d) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 4, 4, y) || pos != text.size())
        return std::nullopt;
    // The time defaults to midnight. "3/7/2024" and "03/07/2024" give the same result, "3/7/24"
    // none.
    return DateTime::FromParts(y, mo, d);
}

std::optional<int64_t> ParseTicks(std::string_view text) {
    // from_chars already refuses '+', spaces and overflow; "-" alone and
    // trailing junk are caught by the checks around it.
    if (text.empty()) return std::nullopt;
    size_t firstDigit = text[0] == '-' ? 1 : 0;
    if (firstDigit >= text.size() || !IsDigit(text[firstDigit])) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatTicks(int64_t ticks) { return std::to_string(ticks); }

}  // namespace eng
