/*
 * Holds the reward table of the login cycle and turns day indexes and reward kinds into text. An
 * index counts from 0, while the label shown to the player counts from 1.
 */
#include "meta/daily/DailyCycle.h"

namespace daily {

const std::array<DayReward, kCycleDays>& DailyCycle() {
    static const std::array<DayReward, kCycleDays> cycle{{
        {RewardKind::Gem, 20, 40},
        {RewardKind::Coin, 2000, 4000},
        {RewardKind::Gem, 30, 60},
        {RewardKind::FirePieces, 5, 10},
        {RewardKind::Coin, 5000, 10000},
        {RewardKind::Gem, 50, 100},
        {RewardKind::GoldenChest, 0, 0},
    }};
    return cycle;
}

const DayReward& RewardOf(int whichDay) {
    // The second remainder lifts negative values into range: -1 % 7 is -1, plus 7 gives 6, the
    // last day; 7 itself gives 0.
    return DailyCycle()[static_cast<size_t>(((whichDay % kCycleDays) + kCycleDays) % kCycleDays)];
}

std::string GetDay(int dayInfo) {
    if (dayInfo < 0 || dayInfo >= kCycleDays) return "";
    return "Day " + std::to_string(dayInfo + 1);
}

const char* RewardKindName(RewardKind kind) {
    switch (kind) {
        case RewardKind::Coin: return "coin";
        case RewardKind::Gem: return "gem";
        case RewardKind::FirePieces: return "fire";
        case RewardKind::GoldenChest: return "golden";
    }
    return "";
}

}  // namespace daily
