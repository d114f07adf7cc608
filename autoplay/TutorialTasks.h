#pragma once
// The built-in player on the first launch.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// Presses the stand-in tutorial's button, which goes on to the first run.
std::shared_ptr<Task> MakeTutorialPlaceholderTask();
}  // namespace autoplay
