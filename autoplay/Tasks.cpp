// The built-in player's behaviours, one file each, grouped by the scene they
// play in and in priority order within it. A new behaviour is one line in its
// scene's group (its Scene() keeps it out of the others).
#include "autoplay/AdvertTask.h"
#include "autoplay/AimTask.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/ChestTasks.h"
#include "autoplay/DailyRewardTask.h"
#include "autoplay/DroneTask.h"
#include "autoplay/HangarTask.h"
#include "autoplay/MenuTasks.h"
#include "autoplay/PulseTableTask.h"
#include "autoplay/QuestTask.h"
#include "autoplay/RewardPanelTask.h"
#include "autoplay/RunEndTask.h"
#include "autoplay/SkillTasks.h"
#include "autoplay/SteerTask.h"
#include "autoplay/TutorialTasks.h"

namespace autoplay {

namespace {

// "TutorialOld": the first launch, as its hints guide.
void AddTutorialTasks(std::vector<std::shared_ptr<Task>>& t) {
    t.push_back(MakeTutorialOkTask());
    t.push_back(MakeTutorialTableTask());
    t.push_back(MakeTutorialSkillTask());
    t.push_back(MakeTutorialSteerTask());  // while the steering hint shows
    t.push_back(MakeAimTask(scenes::kTutorialOld));
    t.push_back(MakeSteerTask(scenes::kTutorialOld));  // the battle and the portal
}

// "GameMenu": the menu hub and its screens.
void AddMenuTasks(std::vector<std::shared_ptr<Task>>& t) {
    // Prompts and panels over the page come first:
    t.push_back(MakeResumePromptTask());
    t.push_back(MakeRewardOverlayTask());  // it covers everything else
    t.push_back(MakeEnergyTask());
    // screens: daily reward, chests, quests, hangars
    t.push_back(MakeDailyRewardTask());
    t.push_back(MakeChestTimerTask());
    t.push_back(MakeQuestTask());
    t.push_back(MakeHangarTask());
    t.push_back(MakeDroneTask());
    t.push_back(MakeMenuPlayTask());  // last: the next run
}

// "GamePlay": the run.
void AddRunTasks(std::vector<std::shared_ptr<Task>>& t) {
    // Panels that stop the run come first:
    t.push_back(MakeRunEndTask());
    t.push_back(MakePulseTableTask());
    // ship: skill pick, continue offer, gift, package, result panel
    t.push_back(MakeContinueOfferTask());
    t.push_back(MakeSkillPickTask());
    t.push_back(MakeRewardPanelTask());
    t.push_back(MakeAimTask());    // before steering: the weapon aims once the stick was let go
    t.push_back(MakeSteerTask());  // last: steering never takes the frame
}

}  // namespace

std::vector<std::shared_ptr<Task>> DefaultTasks() {
    std::vector<std::shared_ptr<Task>> t;
    // An advert lies over every scene.
    t.push_back(MakeAdvertTask());
    AddTutorialTasks(t);
    AddMenuTasks(t);
    AddRunTasks(t);
    return t;
}

}  // namespace autoplay
