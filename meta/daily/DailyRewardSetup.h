#pragma once
// On the daily reward panel: every opening evaluates the day again.
#include "engine/core/Component.h"

class DailyRewardSetup : public eng::Behaviour<DailyRewardSetup> {
public:
    void OnEnable() override;
};
