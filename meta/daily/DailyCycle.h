#pragma once
// The seven days of the login reward: what each day gives, plainly and
// doubled by a video, and the slot's label.
#include <array>
#include <string>

#include "foundation/save/Saved.h"
#include "meta/daily/DailyRewardText.h"

namespace daily {

enum class RewardKind { Coin, Gem, FirePieces, GoldenChest };

struct DayReward {
    RewardKind kind;
    Amount amount;   // plain claim (0 for the chest)
    Amount doubled;  // claim by video
};

const std::array<DayReward, kCycleDays>& DailyCycle();
// The reward of a cycle index, taken modulo the cycle.
const DayReward& RewardOf(int whichDay);
// "Day 1" to "Day 7" for 0 to 6; empty for any other value.
std::string GetDay(int dayInfo);
// "daily:" and tests name kinds by these: "coin", "gem", "fire", "golden".
const char* RewardKindName(RewardKind kind);

}  // namespace daily
