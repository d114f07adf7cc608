/*
 * Holds the achievement rules as a table of plain function pointers over the saved values. Text,
 * progress and target are read at the moment of the call, so once a step function moves a target,
 * the row reports the new tier. Defs and infos are separate arrays paired by index, and
 * CheckAchievementTables tests that pairing along with the conditions a row must meet.
 */
#include "meta/achievement/AchievementTable.h"

#include <array>
#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/GameData.h"

namespace {

using A = AchievementData;

template <auto& Value>
int64_t Read() {
    // Widening to int64_t gives the table one signature whatever type the saved value has.
    return static_cast<int64_t>(Value.Get());
}

template <auto& Target, int64_t By>
void Add() {
    Target += static_cast<std::remove_cvref_t<decltype(Target.Get())>>(By);
}

// A damaged store can hold a target at either end of its range.
template <auto& Target>
void Double() {
    using T = std::remove_cvref_t<decltype(Target.Get())>;
    // Doubling in 64 bits keeps a large value from wrapping before the clamp. For a 32-bit target,
    // 2,000,000,000 becomes 4,000,000,000 here and is stored as 2,147,483,647.
    const int64_t next = SaturatingMul(static_cast<int64_t>(Target.Get()), 2);
    Target = static_cast<T>(std::clamp<int64_t>(next, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

std::string N(int64_t v) { return std::to_string(v); }

// Progress follows the targeted chapter, so when StepWave moves from chapter 1 to 2 the count
// switches to the second chapter's saved wave. A chapter outside 1 to 4 reads as 0, which covers
// the state after chapter 4 is finished.
int64_t BestWaveOfTargetChapter() {
    switch (A::ChapterTarget.Get()) {
        case 1: return GameData::HighestLevelWorld1;
        case 2: return GameData::HighestLevelWorld2;
        case 3: return GameData::HighestLevelWorld3;
        case 4: return GameData::HighestLevelWorld4;
        default: return 0;
    }
}

void StepWave() {
    // A target of 30 becomes 40, and 40 becomes 10 in the next chapter. From chapter 4, wave 40,
    // the step gives chapter 5, wave 10, where WavesExhausted turns true.
    if (A::WaveClearTarget >= 40) {
        A::WaveClearTarget = 10;
        A::ChapterTarget += 1;
    } else {
        A::WaveClearTarget += 10;
    }
}

// Past the last wave of the last chapter there is nothing left to clear.
bool WavesExhausted() { return A::ChapterTarget > kAchievementChapters; }

// Row order must match id, because the gem rows are found by index. A row closes through its final
// target and flag, as row 0 does at level 100, or has final 0 and no flag. Row 2 is of the second
// sort and ends through WavesExhausted; row 3 has neither way to close. Change final and flag
// together, or the table check fails.
const std::array<AchievementDef, kAchievementCount> kDefs{{
    {0, [] { return "Upgrade Any Ship To Level " + N(A::AnyShipLevelTarget); }, &Read<A::AnyShipLevel>,
     &Read<A::AnyShipLevelTarget>, &Add<A::AnyShipLevelTarget, 10>, 100, &A::AnyShipLevelDone, nullptr,
     ReachedShows::TargetOfTarget},
    {1, [] { return "Upgrade Masteries " + N(A::MasteriesUpgradeTarget) + " times"; },
     &Read<A::MasteriesUpgraded>, &Read<A::MasteriesUpgradeTarget>, &Add<A::MasteriesUpgradeTarget, 5>, 65,
     &A::MasteriesUpgradeDone, nullptr, ReachedShows::TargetOfTarget},
    {2, [] { return "Clear Chapter " + N(A::ChapterTarget) + " - Wave " + N(A::WaveClearTarget); },
     &BestWaveOfTargetChapter, &Read<A::WaveClearTarget>, &StepWave, 0, nullptr, &WavesExhausted,
     ReachedShows::ProgressOfTarget},
    {3, [] { return "Clear Chapter " + N(A::ChapterClearTarget); }, &Read<A::ChapterClear>,
     &Read<A::ChapterClearTarget>, &Add<A::ChapterClearTarget, 1>, 0, nullptr, nullptr,
     ReachedShows::ProgressOfProgress},
    {4, [] { return "Open Any Box " + N(A::AnyBoxOpenTarget) + " time"; }, &Read<A::AnyBoxOpened>,
     &Read<A::AnyBoxOpenTarget>, &Add<A::AnyBoxOpenTarget, 5>, 500, &A::AnyBoxOpenDone, nullptr,
     ReachedShows::TargetOfTarget},
    {5, [] { return "Spend " + N(A::GoldSpendTarget) + " Gold"; }, &Read<A::GoldSpend>, &Read<A::GoldSpendTarget>,
     &Double<A::GoldSpendTarget>, 5'120'000, &A::GoldSpendDone, nullptr, ReachedShows::TargetOfTarget},
    {6, [] { return "Destroy " + N(A::BotDestroyTarget) + " enemy ship"; }, &Read<A::BotDestroyed>,
     &Read<A::BotDestroyTarget>, &Double<A::BotDestroyTarget>, 256'000, &A::BotDestroyedDone, nullptr,
     ReachedShows::TargetOfTarget},
    {7, [] { return "Promote any Ship to rank " + N(A::AnyShipRankTarget); }, &Read<A::AnyShipRank>,
     &Read<A::AnyShipRankTarget>, &Add<A::AnyShipRankTarget, 1>, 5, &A::AnyShipRankDone, nullptr,
     ReachedShows::TargetOfTarget},
    {8, [] { return "Promote any Drone to rank " + N(A::AnyDroneRankTarget); }, &Read<A::AnyDroneRank>,
     &Read<A::AnyDroneRankTarget>, &Add<A::AnyDroneRankTarget, 1>, 5, &A::AnyDroneRankDone, nullptr,
     ReachedShows::ProgressOfTarget},
    {9, [] { return "Get " + N(A::MainShipGotTarget) + " Main Ship"; }, &Read<A::MainShipGot>,
     &Read<A::MainShipGotTarget>, &Add<A::MainShipGotTarget, 1>, 5, &A::MainShipGotDone, nullptr,
     ReachedShows::ProgressOfTarget},
    {10, [] { return "Get " + N(A::DroneGotTarget) + " Drone"; }, &Read<A::DroneGot>, &Read<A::DroneGotTarget>,
     &Add<A::DroneGotTarget, 2>, 8, &A::DroneGotDone, nullptr, ReachedShows::ProgressOfTarget},
}};

// Designer's rows: gems per tier, more for the slower climbs.
constexpr std::array<AchievementInfo, kAchievementCount> kInfos{{
    {"Ship level", 10},
    {"Masteries", 10},
    {"Chapter waves", 15},
    {"Chapters cleared", 30},
    {"Boxes opened", 5},
    {"Gold spent", 10},
    {"Enemies destroyed", 10},
    {"Ship rank", 25},
    {"Drone rank", 20},
    {"Main ships", 25},
    {"Drones", 20},
}};

// Returns false so a check can log and leave in one statement; the first failure is the one
// reported.
bool Fail(const std::string& why) {
    eng::Log::Error("achievement table: " + why);
    return false;
}

}  // namespace

std::span<const AchievementDef> AchievementDefs() { return kDefs; }
std::span<const AchievementInfo> AchievementInfos() { return kInfos; }

bool CheckAchievementTables(std::span<const AchievementDef> defs, std::span<const AchievementInfo> infos) {
    if (defs.size() != static_cast<size_t>(kAchievementCount))
        return Fail(std::to_string(defs.size()) + " achievements, expected " + std::to_string(kAchievementCount));
    // Equal sizes are settled before the loop because it uses one index for both spans.
    if (infos.size() != defs.size())
        return Fail(std::to_string(infos.size()) + " gem rows for " + std::to_string(defs.size()) +
                    " achievements");
    for (size_t i = 0; i < defs.size(); ++i) {
        const std::string row = "row " + std::to_string(i);
        const AchievementDef& d = defs[i];
        if (d.id != static_cast<int>(i)) return Fail(row + " holds id " + std::to_string(d.id));
        if (!d.text || !d.progress || !d.target || !d.step) return Fail(row + " is incomplete");
        // Works both ways: a positive final needs a flag, and a flag needs a positive final.
        if ((d.final > 0) != (d.finishedFlag != nullptr)) return Fail(row + " has a final tier without a flag");
        // Gems are paid as an integer, so 0.5 would pay nothing. The negated comparison also
        // rejects NaN, which reward < 1 would let through.
        if (!(infos[i].reward >= 1)) return Fail(row + " pays no gems");
    }
    return true;
}
