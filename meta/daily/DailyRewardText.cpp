#include "meta/daily/DailyRewardText.h"

namespace daily {

namespace {
// A field of 1 to maxDigits decimal digits up to the next '/' (or the end).
bool Field(std::string_view& text, size_t maxDigits, bool last, int& out) {
    size_t n = 0;
    out = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9') out = out * 10 + (text[n++] - '0');
    if (n == 0) return false;
    text.remove_prefix(n);
    if (last) return text.empty();
    if (text.empty() || text[0] != '/') return false;
    text.remove_prefix(1);
    return true;
}
}  // namespace

std::optional<DailyRewardState> ParseDailyReward(std::string_view text) {
    if (text.size() < 3 || text[1] != ':' || text[0] < '0' || text[0] >= '0' + kCycleDays) return std::nullopt;
    const int index = text[0] - '0';
    text.remove_prefix(2);
    // Month and day of one or two digits, the year of one to four, as written.
    int month = 0, day = 0, year = 0;
    if (!Field(text, 2, false, month) || !Field(text, 2, false, day) || !Field(text, 4, true, year))
        return std::nullopt;
    auto date = eng::DateTime::FromParts(year, month, day);
    if (!date) return std::nullopt;
    return DailyRewardState{index, *date};
}

std::string FormatDailyReward(int whichDay, eng::DateTime date) {
    const int day = ((whichDay % kCycleDays) + kCycleDays) % kCycleDays;
    return std::to_string(day) + ":" + std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" +
           std::to_string(date.Year());
}

}  // namespace daily
