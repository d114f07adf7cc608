// The built-in player's behaviours, one file each, in priority order.
#include "autoplay/AdvertTask.h"
#include "autoplay/AimTask.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/PulseTableTask.h"
#include "autoplay/RewardPanelTask.h"
#include "autoplay/RunEndTask.h"
#include "autoplay/SkillTasks.h"
#include "autoplay/SteerTask.h"

namespace autoplay {

std::vector<std::shared_ptr<Task>> DefaultTasks() {
    std::vector<std::shared_ptr<Task>> t;
    // An advert lies over everything:
    t.push_back(MakeAdvertTask());
    // Panels that stop the run come first:
    t.push_back(MakeRunEndTask());
    t.push_back(MakePulseTableTask());
    // ship: skill pick, continue offer, gift, package, result panel
    t.push_back(MakeContinueOfferTask());
    t.push_back(MakeSkillPickTask());
    t.push_back(MakeRewardPanelTask());
    t.push_back(MakeAimTask());    // before steering: the weapon aims once the stick was let go
    t.push_back(MakeSteerTask());  // last: steering never takes the frame
    return t;
}

}  // namespace autoplay
