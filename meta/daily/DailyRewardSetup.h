#pragma once
// On the daily reward panel: every opening evaluates the day again. On the
// video rewards' panel (videosOnly) it reads the video counts again, so a
// midnight passed in the menu shows the new day's five.
#include "engine/core/Component.h"

class DailyRewardSetup : public eng::Behaviour<DailyRewardSetup> {
public:
    bool videosOnly = false;
    void OnEnable() override;
};
