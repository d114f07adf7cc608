#pragma once
// The built-in player at the end of a run: it closes the rating panel with
// "Later" and leaves the result panel with its plain claim button.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
std::shared_ptr<Task> MakeRunEndTask();
}
