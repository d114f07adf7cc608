/*
 * Passes events to row_ and then calls Show, which mirrors the row's state into the slot's fields
 * and widgets. The box counter belongs to the linked quest, so BoxReady() is handed in on each
 * check and collect. The controller is told after Show, when the slot's fields are up to date.
 */
#include "meta/achievement/AchievementSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/sound/Sound.h"
#include "meta/achievement/AchievementController.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestRewardUI.h"
#include "meta/quest/QuestRowWidgets.h"

// Without a quest, noQuest_ stands in as the counter, so callers need no null check.
int& AchievementSlot::BoxReady() { return quest ? quest->achievementBoxReady : noQuest_; }

void AchievementSlot::SetQuest(std::string_view qName, float qReward) {
    row_.set_questId(questId);
    row_.SetQuest(qName, qReward);
    Show();
}

void AchievementSlot::CheckQuest() {
    row_.set_questId(questId);
    const bool becameCollectable = row_.CheckQuest(BoxReady());
    Show();
    if (becameCollectable && achievementController) achievementController->CheckQuestComplete();
}

void AchievementSlot::OnButtonCollect() {
    const AchievementRow::Collected got = row_.Collect(BoxReady());
    // A refused collect ends here: no reward panel, refresh, controller call or sound.
    if (!got.collected) return;
    if (questRewardUI) questRewardUI->Show(row_.reward(), 1);
    Show();
    if (achievementController) {
        // The final tier skips CheckBox and the click, but completion is still rechecked.
        if (!got.final) achievementController->CheckBox();
        achievementController->CheckQuestComplete();
    }
    if (!got.final) Sound::PlaySound(Sound::SoundData::Click);
}

void AchievementSlot::Show() {
    const QuestRowView& v = row_.view();
    reward = row_.reward();
    isCompleted = row_.isCompleted();
    isDone = row_.isDone();
    QuestRowWidgets::Of(*this).Show(v);
}

void AchievementSlot::RemapReferences(const eng::CloneMap& map) {
    achievementController.Remap(map);
    questRewardUI.Remap(map);
    quest.Remap(map);
    questName.Remap(map);
    questProcess.Remap(map);
    questProcessCount.Remap(map);
    rewardLabel.Remap(map);
    buttonLabel.Remap(map);
    collectButton.Remap(map);
}
