/*
 * Stores the bot count, then lifts the separate record only when the new value beats it.
 */
#include "foundation/save/DailyQuestData.h"

void DailyQuestData::SetDestroyBotInOneRun(const Saved<int>& self, int value) {
    self.Store(value);
    if (value > MaxBotDestroyedInOneRun.Get()) MaxBotDestroyedInOneRun = value;
}
