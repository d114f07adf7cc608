#pragma once
// The built-in player at the boss gift and the support package: it taps the
// first gift (the coins) or the first package (the heal).
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
std::shared_ptr<Task> MakeRewardPanelTask();
}
