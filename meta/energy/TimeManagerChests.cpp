// The chest timers of TimeManager: stamps, the per-second chest routine and
// the claims. Filled in by the chests screen.
#include "meta/energy/TimeManager.h"

void TimeManager::SetTimeForFirstTime() {}

void TimeManager::StartChestRoutine() {}
