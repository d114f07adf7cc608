#pragma once
// The saved text of the login reward: the index (0 to 6) of the next day to
// claim, ":", and the date of the last claim as month/day/year in decimal
// without leading zeros ("3:7/4/2026"). Read strictly: anything else is not
// a state.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/DateTime.h"

namespace daily {

constexpr int kCycleDays = 7;
constexpr const char* kDefaultDailyReward = "0:12/20/2017";

struct DailyRewardState {
    int whichDay = 0;        // the cycle index of the next claim
    eng::DateTime lastClaim;  // midnight of the last claim's date
};

std::optional<DailyRewardState> ParseDailyReward(std::string_view text);
// whichDay is taken modulo the cycle.
std::string FormatDailyReward(int whichDay, eng::DateTime date);

}  // namespace daily
