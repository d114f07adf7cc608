#pragma once
// The designer's table of the eight masteries: the maximum level, the price
// of level 0 (doubling with every level) and the currency, beside the benefit
// per level that the screen shows (the run's bonus per level).
#include <array>
#include <string>

struct MasteryRow {
    int id;
    int maxLevel;
    int baseCost;
    bool upByCoin;          // coins, else gems; also how the spend counters count it
    bool pulse;             // the benefit reads as a plain count
    float benefitPerLevel;  // percent per level, or nodes per level when pulse
};

constexpr int kMasteryCount = 8;
const std::array<MasteryRow, kMasteryCount>& MasteryTable();

// Checked when the game starts: ids in order, positive maxima and prices, the
// coin masteries 0-3 and 7, only mastery 5 a count, and every percentage bonus
// below 100 % at its maximum.
bool CheckMasteryTable(std::string* why);
