#pragma once
// The progress toward a tab's box: five collected quests (or achievement
// tiers) open it.
#include <string>

inline constexpr int kQuestBoxSize = 5;

struct QuestBoxView {
    float fill = 0.0f;
    std::string label;  // "n/5"
    bool openButton = false;
};

// The day's box opens once, when five quests were collected.
QuestBoxView DailyQuestBoxView(int completed, bool opened);
// Tiers beyond five wait for the next box.
QuestBoxView AchievementBoxView(int completed);
