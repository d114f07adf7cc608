#include "meta/daily/DailyRewardSetup.h"

#include "meta/daily/DayManager.h"

void DailyRewardSetup::OnEnable() {
    if (DayManager* day = DayManager::Instance.Get()) day->SetUpFromPanel();
}
