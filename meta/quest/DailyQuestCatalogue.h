#pragma once
// The twenty daily quests. What each one watches and its target are fixed by
// the code (ids 0..19); the row texts and coin rewards are the designer's
// table. Both are checked when the menu starts.
#include <array>
#include <span>
#include <string_view>

#include "foundation/save/Saved.h"

// One designer row: the text on the quest's row and its coins.
struct DailyQuestInfo {
    std::string_view questName;
    float reward;  // shown and paid as an integer
};

struct DailyQuestDef {
    int id;
    // The progress shown, widened exactly (ints, the float damage counters and
    // the 64-bit coin counter all fit a double without rounding).
    double (*counter)();
    double target;
    Saved<int>* doneFlag;  // 1 once collected today
};

inline constexpr int kDailyQuestCount = 20;
inline constexpr int kDailyQuestsPerBoard = 5;

std::span<const DailyQuestDef> DailyQuestDefs();
std::span<const DailyQuestInfo> DailyQuestInfos();

// True when the tables line up: as many designer rows as quests, ids equal to
// their row index, targets and rewards positive, every row with a text and a
// flag. Anything else is logged as an error.
bool CheckDailyQuestTables(std::span<const DailyQuestDef> defs, std::span<const DailyQuestInfo> infos);
inline bool CheckDailyQuestTables() { return CheckDailyQuestTables(DailyQuestDefs(), DailyQuestInfos()); }
