#pragma once
// The built-in player at the menu's chests.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// While the reward overlay shows, it waits for the items to land and then
// taps the close button; nothing beneath is tapped meanwhile.
std::shared_ptr<Task> MakeRewardOverlayTask();
// Claims every free timed chest (free, drone, vessel), one tap each.
std::shared_ptr<Task> MakeChestTimerTask();
}  // namespace autoplay
