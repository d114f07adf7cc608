/*
 * Turns a completed count into a box's fill, label and button state; a count of 7 reads "7/5" for
 * the daily box and "5/5" for achievements.
 */
#include "meta/quest/QuestBox.h"

#include <algorithm>

namespace {

// The cast avoids integer division: 3 of 5 fills 0.6.
float Fill(int n) { return std::clamp(static_cast<float>(n) / kQuestBoxSize, 0.0f, 1.0f); }

}  // namespace

QuestBoxView DailyQuestBoxView(int completed, bool opened) {
    QuestBoxView v;
    v.fill = Fill(completed);
    v.label = std::to_string(completed) + "/" + std::to_string(kQuestBoxSize);
    v.openButton = completed >= kQuestBoxSize && !opened;
    return v;
}

QuestBoxView AchievementBoxView(int completed) {
    QuestBoxView v;
    v.fill = Fill(completed);
    v.openButton = completed >= kQuestBoxSize;
    v.label = std::to_string(v.openButton ? kQuestBoxSize : completed) + "/" + std::to_string(kQuestBoxSize);
    return v;
}
