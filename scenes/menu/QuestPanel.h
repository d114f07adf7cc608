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

// Paths of the buttons that open and close the panel (for scripts and the built-in player).
constexpr const char* kQuestPanelOpen = "Menu/Carousel/Main/Quest";
constexpr const char* kQuestPanelClose = "Menu/Quest/Close";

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

// Builds the panel under `uiParent` (a widget filling the screen) at panel
// depth `depth`; `questMenuWarning` is the badge on the menu's quest button.
QuestPanelParts BuildQuestPanel(eng::GameObject* uiParent, int depth, eng::GameObject* questMenuWarning);

// Shows or hides the panel at once (its tweens animate the same change).
void SetQuestPanelShown(const QuestPanelParts& parts, bool shown);

}  // namespace scenes
