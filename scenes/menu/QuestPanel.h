#pragma once
// The menu's quest panel: two tabs (daily quests, achievements) on one
// framed page, with the reward pop-up over them. The panel is built active
// and shown or hidden by its scale and alpha, so the daily tab's day check
// runs at every menu start.
#include <vector>

#include "engine/core/GameObject.h"

class AchievementController;
class AchievementSlot;
class DailyQuestController;
class DailyQuestSlot;
class Quest;
class QuestRewardUI;

namespace eng {
class Button;
class TweenAlpha;
class TweenScale;
}  // namespace eng

namespace scenes {

struct QuestPanelParts {
    eng::GameObject* panel = nullptr;  // "QuestPanel"
    Quest* quest = nullptr;
    DailyQuestController* daily = nullptr;
    AchievementController* achievements = nullptr;
    QuestRewardUI* rewardUI = nullptr;
    eng::Button* backButton = nullptr;  // "QuestPanel/Frame/QuestBackButton"
    eng::TweenScale* tweenScale = nullptr;  // 0 → 1: the panel opens
    eng::TweenAlpha* tweenAlpha = nullptr;
    std::vector<DailyQuestSlot*> dailyQuestSlots;
    std::vector<AchievementSlot*> achievementSlots;
};

// Builds the tabs, both pages and the pop-up into `window`, below the
// panel object `parts.panel` (which gets Quest and QuestRewardUI).
void BuildQuestContent(QuestPanelParts& parts, eng::GameObject* window, int depth);

// A whole panel ("Quest", with "Window" and "Close") under `uiParent`, for
// tests and tools that build it without the menu; `questMenuWarning` is the
// badge of the button that opens it.
QuestPanelParts BuildQuestPanel(eng::GameObject* uiParent, int depth, eng::GameObject* questMenuWarning);

// Keeps the panel active while closed, drawn at scale 0: its tweens open it
// from scale 0 and alpha 0, and close it back there.
void KeepRunningWhenClosed(QuestPanelParts& parts);

// Shows or hides the panel at once (its tweens animate the same change).
void SetQuestPanelShown(const QuestPanelParts& parts, bool shown);

}  // namespace scenes
