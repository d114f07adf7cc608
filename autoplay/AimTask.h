#pragma once
// The built-in player lets the weapon aim: the ship turns to the nearest enemy
// only once the joystick has been let go, so when the ship has not been
// steered yet it touches the stick once, as a player's thumb would.
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "scenes/Scenes.h"

namespace autoplay {
std::shared_ptr<Task> MakeAimTask(const char* scene = scenes::kGamePlay);
}
