#pragma once
// The built-in player at the daily reward.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// While the daily panel is open: claims the day plainly, then closes the panel.
std::shared_ptr<Task> MakeDailyRewardTask();
}  // namespace autoplay
