#pragma once
// The rules of the three timed chests (0 free every day, 1 drone every 3
// days, 2 vessel every 7 days) over their saved stamps and the injectable
// clock, without the menu's widgets.
//
// A stamp is parsed strictly. A damaged one reads as its key's default and
// is written back that way (the free chest open; the drone and vessel chests
// stamped now), logged once. A stamp that would keep a chest locked longer
// than its period (the device clock was set back) is moved to now, logged,
// so no chest ever waits more than its 1, 3 or 7 days.
#include <cstdint>
#include <string>

namespace chest {

class ChestTimer {
public:
    static constexpr int kFree = 0, kDrone = 1, kVessel = 2, kCount = 3;

    // 1, 3, 7; 0 for an unknown id.
    static int PeriodDays(int id);
    // "free", "drone", "vessel".
    static const char* TimerName(int id);

    // Ticks until chest `id` is free; 0 or less means free now. Unknown ids read 0.
    static int64_t GetTimeLeftChest(int id);
    // Stamps chest `id` with the current time; other ids do nothing.
    static void SetNewTimeChest(int id);
    // Stamps, in the order free, drone, vessel, every chest whose stamp is negative.
    static void SetTimeForFirstTime();

    // "Free in: H:MM:SS" with at least two digits each and hours not wrapped
    // at 24 ("Free in: 167:59:59") while left > 0; "Free Open!" otherwise.
    static std::string Label(int64_t left);
};

}  // namespace chest
