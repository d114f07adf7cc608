#pragma once
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {

// Closes an advert overlay once its countdown is over.
std::shared_ptr<Task> MakeAdvertTask();

}  // namespace autoplay
