#pragma once
// The built-in player's skill pick and continue offer.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {

// Takes the skill the first roulette column lands on, once the reels stop.
std::shared_ptr<Task> MakeSkillPickTask();
// Asks for the rewarded video once; when none shows, declines as soon as
// the decline button is there.
std::shared_ptr<Task> MakeContinueOfferTask();

}  // namespace autoplay
