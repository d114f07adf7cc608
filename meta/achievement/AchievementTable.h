#pragma once
// The eleven achievements: how each reads its progress and current target,
// how a collected tier moves the target on, and which target closes it. The
// gem rewards are the designer's table. Both are checked when the menu starts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/save/Saved.h"

// What the count label shows once a tier is reached.
enum class ReachedShows { TargetOfTarget, ProgressOfTarget, ProgressOfProgress };

struct AchievementDef {
    int id;
    std::string (*text)();  // the row's goal, built from the current target
    int64_t (*progress)();
    int64_t (*target)();
    void (*step)();          // moves the saved target to the next tier
    int64_t final;           // the target whose collection closes it; 0: none
    Saved<int>* finishedFlag;  // nullptr: never closes by a flag
    // True when there is no further tier to reach (for rules that would step
    // past what the game holds); nullptr: never.
    bool (*exhausted)();
    ReachedShows shows;
};

// One designer row (row index = the row's achievement id).
struct AchievementInfo {
    std::string_view questName;  // not shown: the row builds its own text
    float reward;                // gems per tier, paid as an integer
};

inline constexpr int kAchievementCount = 11;
// Chapters the wave achievement can target.
inline constexpr int kAchievementChapters = 4;

std::span<const AchievementDef> AchievementDefs();
std::span<const AchievementInfo> AchievementInfos();

bool CheckAchievementTables(std::span<const AchievementDef> defs, std::span<const AchievementInfo> infos);
inline bool CheckAchievementTables() { return CheckAchievementTables(AchievementDefs(), AchievementInfos()); }
