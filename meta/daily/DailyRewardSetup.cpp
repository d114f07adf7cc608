/*
 * Asks DayManager, if there is one, to read the day again whenever its panel is enabled.
 */
#include "meta/daily/DailyRewardSetup.h"

#include "meta/daily/DayManager.h"

void DailyRewardSetup::OnEnable() {
    DayManager* day = DayManager::Instance.Get();
    if (!day) return;
    if (videosOnly)
        day->RefreshVideos();
    else
        day->SetUpFromPanel();
}
