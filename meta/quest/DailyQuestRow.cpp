/*
 * Turns a quest's saved counter into the row's state and view, and pays its reward. SetQuest
 * empties the row and runs CheckQuest, which finds it in progress, collectable or collected;
 * Collect makes the step from collectable to collected. boxReady belongs to the caller, so it goes
 * up by one when isCompleted is set and down by one when it is cleared.
 */
#include "meta/quest/DailyQuestRow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/quest/DailyQuestCatalogue.h"

namespace {

std::string Count(double v, double t) {
    return std::to_string(QuestCountValue(v)) + "/" + std::to_string(QuestCountValue(t));
}

// Null for an unknown id, including the -1 of a row not yet filled; callers then leave the row
// alone.
const DailyQuestDef* Def(int id) {
    const auto defs = DailyQuestDefs();
    return id >= 0 && static_cast<size_t>(id) < defs.size() ? &defs[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

long long QuestCountValue(double v) {
    if (std::isnan(v)) return 0;
    // Just inside the 64-bit range, as casting a double beyond it is undefined.
    constexpr double kMax = 9.2e18;
    return static_cast<long long>(std::clamp(v, -kMax, kMax));
}

void DailyQuestRow::SetQuest(int id, std::string_view qName, float qReward, int& boxReady) {
    // Must precede the wipe below, since the old state is the only record of this row's share.
    if (state_.isCompleted) --boxReady;
    state_ = QuestRowState{};
    view_ = QuestRowView{};
    view_.questName = std::string(qName);
    reward_ = static_cast<int>(std::clamp(qReward, 0.0f, 1e9f));
    view_.rewardLabel = eng::FormatNumber(qReward, "0");
    questId_ = id;
    CheckQuest(boxReady);
}

bool DailyQuestRow::CheckQuest(int& boxReady) {
    const DailyQuestDef* def = Def(questId_);
    if (!def) return false;
    const double v = def->counter();
    const double t = def->target;

    view_.fill = static_cast<float>(std::clamp(v / t, 0.0, 1.0));
    const bool reached = !(v < t);
    if (!reached) {
        view_.buttonSprite = quest_sprites::kInProgress;
        view_.count = Count(v, t);
        view_.buttonLabel = quest_labels::kInProgress;
        view_.buttonEnabled = false;  // not pressable while in progress
        // A counter can only fall with the day's reset, which puts a new quest
        // on the row; should it fall otherwise, the row is simply in progress.
        if (state_.isCompleted) --boxReady;
        state_ = QuestRowState{};
    }
    view_.slotAlpha = 1.0f;
    // A row already collectable stops here, so repeated checks neither count it twice nor ask for
    // another re-order.
    if (!reached || state_.isCompleted) return false;

    // Shows the target on both sides: a counter at 230 of 200 reads 200/200.
    view_.count = Count(t, t);
    view_.buttonSprite = quest_sprites::kReached;
    // The saved flag outlives the row, so a quest collected earlier comes back as done and adds
    // nothing to the badge.
    if (def->doneFlag->Get() == 1) {
        view_.buttonLabel = quest_labels::kCompleted;
        view_.buttonEnabled = false;
        state_.isDone = true;
        view_.slotAlpha = 0.5f;
        return false;
    }
    view_.buttonLabel = quest_labels::kCollect;
    view_.buttonEnabled = true;
    state_.isCompleted = true;
    ++boxReady;
    return true;
}

bool DailyQuestRow::Collect(int& boxReady) {
    const DailyQuestDef* def = Def(questId_);
    if (!def || !state_.isCompleted) return false;
    state_.isCompleted = false;
    state_.isDone = true;
    --boxReady;
    // Paid here, not when the pop-up closes: nothing can come between the
    // collect and the coins.
    PlayerData::Coin += reward_;
    eng::Log::Info("quest: collect id=" + std::to_string(questId_) + " coins=" + std::to_string(reward_));
    view_.buttonLabel = quest_labels::kCompleted;
    view_.slotAlpha = 0.5f;
    view_.buttonEnabled = false;
    *def->doneFlag = 1;
    // The day's box opens on this count; isCompleted, cleared above, keeps one collect from
    // counting twice.
    DailyQuestData::DailyQuestCompleted += 1;
    return true;
}
