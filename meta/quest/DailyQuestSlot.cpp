/*
 * Joins a DailyQuestRow to its widgets. Each entry point hands the work to the row, copies the
 * outcome out through Show, and asks the controller to re-order when the row's collectable state
 * has changed.
 */
#include "meta/quest/DailyQuestSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/sound/Sound.h"
#include "meta/quest/DailyQuestController.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestRewardUI.h"
#include "meta/quest/QuestRowWidgets.h"

// A reference, so the row edits the tab's own count; without a quest the changes land in noQuest_.
int& DailyQuestSlot::BoxReady() { return quest ? quest->dailyQuestBoxReady : noQuest_; }

void DailyQuestSlot::SetQuest(int id, std::string_view qName, float qReward) {
    // Read before the row is overwritten, because losing a collectable quest changes the order
    // just as gaining one does.
    const bool wasCollectable = row_.isCompleted();
    row_.SetQuest(id, qName, qReward, BoxReady());
    Show();
    if (row_.isCompleted() || wasCollectable) Reorder();
}

void DailyQuestSlot::CheckQuest() {
    const bool becameCollectable = row_.CheckQuest(BoxReady());
    Show();
    if (becameCollectable) Reorder();
}

void DailyQuestSlot::OnButtonCollect() {
    if (!row_.Collect(BoxReady())) return;
    // Collect has already added the coins by this point.
    if (questRewardUI) questRewardUI->Show(row_.reward(), 0);
    Show();
    Sound::PlaySound(Sound::SoundData::Click);
    Reorder();
}

void DailyQuestSlot::Show() {
    const QuestRowView& v = row_.view();
    questId = row_.questId();
    reward = row_.reward();
    isCompleted = row_.isCompleted();
    isDone = row_.isDone();
    QuestRowWidgets::Of(*this).Show(v);
    if (slot) {
        // Starts from the slot's present colour, so only the alpha changes.
        slotColor = slot->color;
        slotColor.a = v.slotAlpha;
        slot->SetColor(slotColor);
    }
}

void DailyQuestSlot::Reorder() {
    if (dailyQuestController) dailyQuestController->CheckQuestComplete();
}

void DailyQuestSlot::RemapReferences(const eng::CloneMap& map) {
    dailyQuestController.Remap(map);
    questRewardUI.Remap(map);
    quest.Remap(map);
    questName.Remap(map);
    slot.Remap(map);
    questProcess.Remap(map);
    questProcessCount.Remap(map);
    rewardLabel.Remap(map);
    buttonLabel.Remap(map);
    collectButton.Remap(map);
}
