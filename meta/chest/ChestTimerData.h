#pragma once
// The saved stamps of the three timed chests: the local tick count of each
// chest's last free opening, as decimal text.
#include <string>

#include "foundation/save/Saved.h"

class ChestTimerData {
public:
    // "1": the free chest is open at once on a fresh install.
    static inline Saved<std::string> LastTimeRegularChest{"LastTimeRegularChest", "1"};
    // "-1": replaced by the current time at the first menu start.
    static inline Saved<std::string> LastTimeDroneChest{"LastTimeDroneChest", "-1"};
    static inline Saved<std::string> LastTimeVeselChest{"LastTimeVeselChest", "-1"};
};
