#pragma once
// The built-in player at the quest panel.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// Whenever a daily quest or an achievement tier can be collected, or a box
// is ready, opens the quest panel, collects every such row, opens the boxes
// and closes the panel again. It never watches the refresh video.
std::shared_ptr<Task> MakeQuestTask();
}  // namespace autoplay
