/*
 * Feeds the achievement table into the tab's rows and turns collected tiers into reward boxes. The
 * tally lives in the saved AchievementCompleted, which AchievementRow::Collect raises. Nothing is
 * cached here, so CheckBox must run after a change for the fill, label and button to follow.
 */
#include "meta/achievement/AchievementController.h"

#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/AchievementData.h"
#include "meta/achievement/AchievementSlot.h"
#include "meta/chest/RewardController.h"
#include "meta/quest/QuestBox.h"
#include "meta/quest/QuestSlotOrder.h"

void AchievementController::Awake() {
    // A table that fails the check against the definitions is replaced whole, before Start hands
    // its rewards to the slots.
    if (!CheckAchievementTables(AchievementDefs(), achievementInfos))
        achievementInfos.assign(AchievementInfos().begin(), AchievementInfos().end());
}

void AchievementController::Start() {
    Setup();
    CheckBox();
}

void AchievementController::Setup() {
    // Paired by index up to the shorter list; an empty handle skips its slot without shifting the
    // others.
    for (size_t i = 0; i < achievementSlots.size() && i < achievementInfos.size(); ++i)
        if (AchievementSlot* s = achievementSlots[i].Get())
            s->SetQuest(achievementInfos[i].questName, achievementInfos[i].reward);
}

void AchievementController::CheckBox() {
    const QuestBoxView v = AchievementBoxView(AchievementData::AchievementCompleted);
    if (boxProcessFill) boxProcessFill->SetFillAmount(v.fill);
    if (boxProcessLabel) boxProcessLabel->SetText(v.label);
    if (infoLabel) infoLabel->SetActive(!v.openButton);
    if (openBoxButton) openBoxButton->SetActive(v.openButton);
}

void AchievementController::CheckQuestComplete() {
    OrderSlots<AchievementSlot>(gridParent.Get(), uiGrid.Get());
}

void AchievementController::OnButtonOpenQuestBox() {
    if (AchievementData::AchievementCompleted < kQuestBoxSize) return;
    // Subtracts one box's worth instead of zeroing: with a box of 5, 7 collected leaves 2.
    AchievementData::AchievementCompleted -= kQuestBoxSize;
    eng::Log::Info("achievement: box open");
    RewardController::OpenReward(chest::ChestKind::Quest);
    CheckBox();
}

void AchievementController::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : achievementSlots) s.Remap(map);
    uiGrid.Remap(map);
    gridParent.Remap(map);
    openBoxButton.Remap(map);
    boxProcessLabel.Remap(map);
    infoLabel.Remap(map);
    boxProcessFill.Remap(map);
}
