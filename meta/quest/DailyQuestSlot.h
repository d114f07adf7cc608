#pragma once
// One row of the daily board on screen: copies what its rules work out
// (DailyQuestRow) onto its labels, bar and button.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "meta/quest/DailyQuestRow.h"

namespace eng {
class Button;
class Label;
class UiSprite;
}  // namespace eng

class DailyQuestController;
class Quest;
class QuestRewardUI;

class DailyQuestSlot : public eng::Behaviour<DailyQuestSlot> {
public:
    eng::Handle<DailyQuestController> dailyQuestController;
    eng::Handle<QuestRewardUI> questRewardUI;
    eng::Handle<Quest> quest;
    int questId = -1;
    eng::Handle<eng::Label> questName;
    eng::Handle<eng::UiSprite> slot;          // row background
    eng::Handle<eng::UiSprite> questProcess;  // progress fill
    eng::Handle<eng::Label> questProcessCount, rewardLabel, buttonLabel;
    int reward = 0;
    eng::Handle<eng::Button> collectButton;
    bool isCompleted = false;  // reached, not yet collected
    bool isDone = false;       // collected
    std::string Done = "Completed", InProgress = "In-progress";  // not read
    eng::Color slotColor = eng::Color::white();

    void SetQuest(int id, std::string_view qName, float qReward);
    void CheckQuest();
    void OnButtonCollect();

    const DailyQuestRow& row() const { return row_; }
    void RemapReferences(const eng::CloneMap& map) override;

private:
    int& BoxReady();
    void Show();
    void Reorder();

    DailyQuestRow row_;
    int noQuest_ = 0;  // the count a row without its panel adds to
};
