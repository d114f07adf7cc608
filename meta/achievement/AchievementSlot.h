#pragma once
// One achievement row on screen: copies what its rules work out
// (AchievementRow) onto its labels, bar and button.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "meta/achievement/AchievementRow.h"

namespace eng {
class Button;
class Label;
class UiSprite;
}  // namespace eng

class AchievementController;
class Quest;
class QuestRewardUI;

class AchievementSlot : public eng::Behaviour<AchievementSlot> {
public:
    eng::Handle<AchievementController> achievementController;
    eng::Handle<QuestRewardUI> questRewardUI;
    eng::Handle<Quest> quest;
    int questId = 0;  // 0..10
    eng::Handle<eng::Label> questName;
    eng::Handle<eng::UiSprite> questProcess;
    eng::Handle<eng::Label> questProcessCount, rewardLabel, buttonLabel;
    int reward = 0;
    eng::Handle<eng::Button> collectButton;
    bool isCompleted = false;  // tier reached, not yet collected
    bool isDone = false;       // achievement finished
    std::string Done = "Completed", InProgress = "In-progress";  // not read

    void SetQuest(std::string_view qName, float qReward);
    void CheckQuest();
    void OnButtonCollect();

    void Start() override { CheckQuest(); }

    const AchievementRow& row() const { return row_; }
    void RemapReferences(const eng::CloneMap& map) override;

private:
    int& BoxReady();
    void Show();

    AchievementRow row_;
    int noQuest_ = 0;
};
