#pragma once
// Saved values that let the menu open on its main page: the tutorial done,
// and the daily reward claimed on a date no test reaches (no daily panel).
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"

namespace test {
inline void QuietMenu() {
    GameData::TutorialPlay = 0;
    PlayerData::DailyReward = "1:12/31/9999";
}
}  // namespace test
