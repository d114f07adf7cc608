#pragma once
// The saved values a run depends on, checked once as the run scene is built.
// A damaged or edited store can hold anything: a value outside what a run can
// hold is replaced in the store by the nearest sound one (or the key's default
// where there is no nearest, as for NaN), with one warning naming the key.
#include <optional>
#include <string>

namespace runvalues {

// Bounds of the counters and tallies: what one run can reach, with room.
constexpr int kLastWave = 40;
constexpr int kLastChapter = 3;
constexpr int kMaxBossesPaid = 3;   // the bosses of waves 10, 20 and 30
constexpr int kMaxContinues = 1;    // one continue per run
constexpr int kMaxNodesFromBots = 10;
constexpr long long kMaxRunCoins = 100'000'000;
constexpr long long kMaxRunGems = 1'000'000;
constexpr int kMaxShipLevel = 100;
constexpr int kMaxShipRank = 5;

// The values a saved key may hold, for the keys that have a range: the run's
// own (wave, chapter, level, ship, its HP and damage, counters, tallies) and
// the ships' levels and ranks. `--set` refuses a value outside it.
struct Range {
    double lo, hi;
    bool loOpen = false;  // (lo, hi] instead of [lo, hi]
    bool Holds(double v) const { return (loOpen ? v > lo : v >= lo) && v <= hi; }
    std::string Text() const;
};
std::optional<Range> RangeOf(const std::string& key);

// Checks and repairs; returns how many values were replaced.
int CheckAtRunStart();

}  // namespace runvalues
