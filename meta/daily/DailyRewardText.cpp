#include "meta/daily/DailyRewardText.h"

namespace daily {

std::optional<DailyRewardState> ParseDailyReward(std::string_view text) {
    if (text.size() < 3 || text[1] != ':' || text[0] < '0' || text[0] >= '0' + kCycleDays) return std::nullopt;
    auto date = eng::ParseDate(text.substr(2));
    if (!date) return std::nullopt;
    return DailyRewardState{text[0] - '0', date->Date()};
}

std::string FormatDailyReward(int whichDay, eng::DateTime date) {
    const int day = ((whichDay % kCycleDays) + kCycleDays) % kCycleDays;
    return std::to_string(day) + ":" + std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" +
           std::to_string(date.Year());
}

}  // namespace daily
