#pragma once
// The built-in player's pulse-table behaviour.
#include <memory>
#include <optional>

#include "autoplay/AutoPlayer.h"
#include "combat/pulse/PulseTableModel.h"

namespace autoplay {

// Arranges the spare nodes in the open overlay and closes it.
std::shared_ptr<Task> MakePulseTableTask();
// Where the next spare node goes: the first empty row of the emptiest column.
std::optional<int> SlotForSpare(const PulseTableModel& m);

}  // namespace autoplay
