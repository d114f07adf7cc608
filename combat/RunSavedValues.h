#pragma once
// The saved values a run depends on, checked once as the run scene is built.
// A damaged or edited store can hold anything: a value outside what a run can
// hold is replaced in the store by the nearest sound one (or the key's default
// where there is no nearest, as for NaN), with one warning naming the key.
namespace runvalues {

// Bounds of the counters and tallies: what one run can reach, with room.
constexpr int kLastWave = 40;
constexpr int kLastChapter = 3;
constexpr int kMaxBossesPaid = 3;   // the bosses of waves 10, 20 and 30
constexpr int kMaxContinues = 1;    // one continue per run
constexpr int kMaxNodesFromBots = 10;
constexpr long long kMaxRunCoins = 100'000'000;
constexpr long long kMaxRunGems = 1'000'000;

// Checks and repairs; returns how many values were replaced.
int CheckAtRunStart();

}  // namespace runvalues
