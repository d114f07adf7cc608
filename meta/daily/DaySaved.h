#pragma once
// The daily video counts and their day, as the daily reward saves them (the
// login reward itself is PlayerData::DailyReward).
#include <string>

#include "foundation/save/Saved.h"

class DaySaved {
public:
    // The day of the last coin or gem video, as "MM/dd/yyyy HH:mm:ss";
    // missing: the current date and time.
    static inline Saved<std::string> DayWatch{"DayWatch", ""};
    // Videos left on that day.
    static inline Saved<int> WatchCoinLeft{"WatchCoinLeft", 5};
    static inline Saved<int> WatchGemLeft{"WatchGemLeft", 5};
};
