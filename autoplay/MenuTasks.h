#pragma once
// The built-in player in the menu hub.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// Confirms the resume prompt: the unfinished run was paid for when it started.
std::shared_ptr<Task> MakeResumePromptTask();
// The energy panel: closes it once a run is affordable, else takes its
// video when one is ready, else waits there for the tick.
std::shared_ptr<Task> MakeEnergyTask();
// Opens the map, chooses the highest open world and presses Play.
std::shared_ptr<Task> MakeMenuPlayTask();
}  // namespace autoplay
