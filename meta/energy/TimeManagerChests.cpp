// The chest timers of TimeManager: the stamps, the per-second chest routine
// that shows each chest locked with its countdown or free, and the claims.
// The rules are chest::ChestTimer's; this moves the widgets.
#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/sound/Sound.h"
#include "meta/chest/ChestTimer.h"
#include "meta/chest/RewardController.h"
#include "meta/energy/TimeManager.h"

using chest::ChestTimer;

namespace {

void Show(const eng::Handle<eng::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void TimeManager::SetTimeForFirstTime() { ChestTimer::SetTimeForFirstTime(); }

void TimeManager::StartChestRoutine() { StartCoroutine(ChestRoutine()); }

int64_t TimeManager::GetTimeLeftChest(int id) { return ChestTimer::GetTimeLeftChest(id); }

void TimeManager::SetNewTimeChest(int id) { ChestTimer::SetNewTimeChest(id); }

eng::Routine TimeManager::ChestRoutine() {
    // Shown at once, so the menu's first frame has its chests right.
    for (;;) {
        TimeChestCounter(GetTimeLeftChest(ChestTimer::kFree), GetTimeLeftChest(ChestTimer::kDrone),
                         GetTimeLeftChest(ChestTimer::kVessel));
        co_await eng::WaitForSeconds(1.0f);
    }
}

void TimeManager::TimeChestCounter(int64_t regularLeft, int64_t droneLeft, int64_t veselLeft) {
    ShowChest(ChestTimer::kFree, regularLeft);
    ShowChest(ChestTimer::kDrone, droneLeft);
    ShowChest(ChestTimer::kVessel, veselLeft);
}

void TimeManager::ShowChest(int id, int64_t left) {
    const eng::Handle<eng::Label>* label[] = {&regularTime, &droneTime, &veselTime};
    const eng::Handle<eng::GameObject>* locked[] = {&regularBoxButton, &droneBoxButton, &veselBoxButton};
    const eng::Handle<eng::GameObject>* freeButton[] = {&regularBoxFreeButton, &droneBoxFreeButton, &veselBoxFreeButton};
    const bool open = left <= 0;
    Show(*locked[id], !open);
    Show(*freeButton[id], open);
    if (*label[id]) (*label[id])->SetText(ChestTimer::Label(left));
    // The badge follows the free chest both ways (a clock set back can lock it again).
    if (id == ChestTimer::kFree) Show(warningFreeChest, open);
}

void TimeManager::OnClaimRegular() { Claim(ChestTimer::kFree); }
void TimeManager::OnClaimDrone() { Claim(ChestTimer::kDrone); }
void TimeManager::OnClaimVesel() { Claim(ChestTimer::kVessel); }

void TimeManager::Claim(int id) {
    const eng::Handle<eng::GameObject>* locked[] = {&regularBoxButton, &droneBoxButton, &veselBoxButton};
    const eng::Handle<eng::GameObject>* freeButton[] = {&regularBoxFreeButton, &droneBoxFreeButton, &veselBoxFreeButton};
    Show(*freeButton[id], false);
    Show(*locked[id], true);
    if (RewardController* overlay = RewardController::Instance.Get()) overlay->Show();
    DailyQuestData::BoxOpen += 1;
    switch (id) {
        case ChestTimer::kFree: DailyQuestData::OpenFreeBox += 1; break;
        case ChestTimer::kDrone: DailyQuestData::OpenDroneBox += 1; break;
        default: DailyQuestData::OpenVesselBox += 1; break;
    }
    AchievementData::AnyBoxOpened += 1;
    Sound::PlaySound(Sound::SoundData::Click);
    if (id == ChestTimer::kFree) Show(warningFreeChest, false);
    SetNewTimeChest(id);
    eng::Log::Info(std::string("chest: timer kind=") + ChestTimer::TimerName(id) + " claimed");
    // The label counts from the new stamp at once, not at the routine's next second.
    ShowChest(id, GetTimeLeftChest(id));
}
