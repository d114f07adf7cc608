#pragma once
// The built-in player in the main-ship hangar.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// While the upgrade hints are due it follows them: the hangar button under the
// select hint, then the level-up button under the upgrade hint. Afterwards, on
// each menu visit, it opens the hangar on the equipped ship and ranks it up
// when offered, levels it up while the button is on and the coins suffice,
// and goes back to the main page.
std::shared_ptr<Task> MakeHangarTask();
}  // namespace autoplay
