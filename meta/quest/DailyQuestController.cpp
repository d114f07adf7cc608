/*
 * Runs the daily tab on top of DailyQuestBoard: enabling it takes the time, checks the day, puts
 * the board's quests on the slots and shows the box progress. Opening the box swaps its button for
 * the video button; the video's callback draws a new board and hides that button again. The saved
 * BoxQuestOpened flag decides which stage is shown when the tab is next enabled.
 */
#include "meta/quest/DailyQuestController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Clock.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/DailyQuestData.h"
#include "meta/chest/RewardController.h"
#include "meta/quest/DailyQuestSlot.h"
#include "meta/quest/QuestBox.h"
#include "meta/quest/QuestRowOrder.h"
#include "meta/quest/QuestSlotOrder.h"
#include "services/KZBridge.h"

void DailyQuestController::Awake() {
    // Rows set on the component are kept only if they pass the check; otherwise the built-in table
    // replaces all of them, so that the index is the quest id from here on.
    if (!CheckDailyQuestTables(DailyQuestDefs(), dailyQuestInfos)) dailyQuestInfos.assign(
        DailyQuestInfos().begin(), DailyQuestInfos().end());
    board_ = DailyQuestBoard(static_cast<int>(dailyQuestInfos.size()));
}

void DailyQuestController::OnEnable() {
    dateTimeNow = eng::Clock::Now();
    // Goes before CheckBox, because a new day clears the count and flag that CheckBox shows.
    DayCheck();
    CheckBox();
    // Enabling can happen many times; the flag keeps it to one listener, so a completed quest does
    // not run CheckBox several times over.
    if (!listening_) {
        listening_ = true;
        DailyQuestData::OnDailyQuestCompleted.AddListener(this, [this] { CheckBox(); });
    }
}

void DailyQuestController::DayCheck() {
    board_.DayCheck(dateTimeNow);
    FillRows();
    const bool opened = DailyQuestData::BoxQuestOpened == 1;
    // Only hides the button here; whether it may be shown depends on the progress, which CheckBox
    // evaluates.
    if (opened && openBoxButton) openBoxButton->SetActive(false);
    if (watchVideoButton) watchVideoButton->SetActive(opened);
    SetInfo(opened ? kInfoRefresh : kInfoLocked);
}

void DailyQuestController::FillRows() {
    data = board_.data();
    const size_t rows = std::min(data.size(), dailyQuestSlots.size());
    for (size_t i = 0; i < rows; ++i) {
        DailyQuestSlot* s = dailyQuestSlots[i].Get();
        const int id = data[i];
        // A skipped slot keeps whatever it showed before.
        if (!s || id < 0 || static_cast<size_t>(id) >= dailyQuestInfos.size()) continue;
        const DailyQuestInfo& info = dailyQuestInfos[static_cast<size_t>(id)];
        s->SetQuest(id, info.questName, info.reward);
    }
}

void DailyQuestController::CheckBox() {
    const QuestBoxView v = DailyQuestBoxView(DailyQuestData::DailyQuestCompleted, DailyQuestData::BoxQuestOpened == 1);
    if (boxProcessFill) boxProcessFill->SetFillAmount(v.fill);
    if (boxProcessLabel) boxProcessLabel->SetText(v.label);
    if (openBoxButton) openBoxButton->SetActive(v.openButton);
}

void DailyQuestController::CheckQuestComplete() {
    OrderSlots<DailyQuestSlot>(gridParent.Get(), uiGrid.Get());
}

void DailyQuestController::OnButtonOpenQuestBox() {
    if (DailyQuestData::DailyQuestCompleted < kQuestBoxSize || DailyQuestData::BoxQuestOpened == 1) return;
    eng::Log::Info("quest: box open");
    // Set before the reward opens, so a second press is stopped by the test above.
    DailyQuestData::BoxQuestOpened = 1;
    RewardController::OpenReward(chest::ChestKind::Quest);
    if (openBoxButton) openBoxButton->SetActive(false);
    if (watchVideoButton) watchVideoButton->SetActive(true);
    SetInfo(kInfoRefresh);
}

void DailyQuestController::OnButtonWatchVideo() {
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        // Goes first: it zeroes the box count and flag, and CheckBox below then shows the box's
        // progress from the start.
        board_.Refresh();
        FillRows();
        SetInfo(kInfoLocked);
        CheckBox();
        if (watchVideoButton) watchVideoButton->SetActive(false);
    }));
}

void DailyQuestController::SetInfo(const char* text) {
    if (infoLabel) infoLabel->SetText(text);
}

void DailyQuestController::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : dailyQuestSlots) s.Remap(map);
    openBoxButton.Remap(map);
    watchVideoButton.Remap(map);
    boxProcessLabel.Remap(map);
    infoLabel.Remap(map);
    boxProcessFill.Remap(map);
    uiGrid.Remap(map);
    gridParent.Remap(map);
}
