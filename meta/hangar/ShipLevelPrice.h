#pragma once
// What a main ship's level-ups cost and give. The price of the next level-up
// is saved per ship and grows by a step at each new level; HP and damage grow
// by a fixed amount per level.
#include <cstdint>

namespace hangar {

constexpr int kMaxLevel = 100;
constexpr int kMaxRank = 5;
constexpr int kFirstPrice = 100;
constexpr float kHpPerLevel = 75;
constexpr float kDmgPerLevel = 5;

// What the price rises by once a ship reaches newLevel (0 from level 100 on).
int PriceStep(int newLevel);
// The price of the level-up from `level` for a ship that started at level 1
// with the first price.
int PriceAt(int level);
// Coins to go from level `from` to level `to` (0 when to <= from).
std::int64_t CostBetween(int from, int to);

// Levels at which a rank-up is due before the next level-up: 20, 40, ..., 100.
inline bool IsRankGate(int level) { return level >= 20 && level % 20 == 0; }
// Pieces for the rank-up from `rank` (1..4); 0 at rank 5 or outside.
int PiecesToRankUp(int rank);

}  // namespace hangar
