#pragma once
// The built-in player's pulse-table behaviour.
#include <memory>
#include <optional>

#include "autoplay/AutoPlayer.h"
#include "combat/pulse/PulseTableModel.h"

namespace autoplay {

// Opens the overlay when the table is not laid out as the player wants it,
// moves the nodes there through the slot buttons, and closes the overlay.
std::shared_ptr<Task> MakePulseTableTask();

// The layout wanted for `nodes` owned nodes: the bottom row across the columns
// first, then the row above it. A lone bottom node fires the widest spray per
// node and a bottom pair the most rounds; nodes past sixteen stay in the pile.
PulseTableModel::Layout WantedLayout(int nodes);
// The next slot to tap towards the wanted layout: a spare node onto a wanted
// empty slot, else a node off a slot that is not wanted (while the pile has
// room); nullopt when nothing is left to move.
std::optional<int> NextSlotToTap(const PulseTableModel& m);

}  // namespace autoplay
