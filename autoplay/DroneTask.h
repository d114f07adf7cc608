#pragma once
// The built-in player in the drone hangar.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// Unlocks and ranks up every drone whose pieces suffice, then pages an
// unlocked drone onto each side that has none, and goes back to the main page.
std::shared_ptr<Task> MakeDroneTask();
}  // namespace autoplay
