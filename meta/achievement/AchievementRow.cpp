/*
 * Drives one row between in progress, collectable and done. CheckQuest compares progress with the
 * target, refreshes the view, and raises the shared boxReady once on entering collectable. Collect
 * gives that share back, pays, moves the tier on and calls CheckQuest again, so a next tier that
 * the progress already covers becomes collectable at once.
 */
#include "meta/achievement/AchievementRow.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/PlayerData.h"
#include "meta/achievement/AchievementTable.h"

namespace {

const AchievementDef* Def(int id) {
    const auto defs = AchievementDefs();
    return id >= 0 && static_cast<size_t>(id) < defs.size() ? &defs[static_cast<size_t>(id)] : nullptr;
}

std::string Of(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

bool Finished(const AchievementDef& d) {
    return (d.finishedFlag && d.finishedFlag->Get() == 1) || (d.exhausted && d.exhausted());
}

}  // namespace

void AchievementRow::SetQuest(std::string_view, float qReward) {
    reward_ = static_cast<int>(std::clamp(qReward, 0.0f, 1e9f));
    view_.rewardLabel = eng::FormatNumber(qReward, "0");
}

bool AchievementRow::CheckQuest(int& boxReady) {
    const AchievementDef* d = Def(questId_);
    if (!d) return false;
    if (Finished(*d)) {
        // A row can finish while still counted as collectable; its share comes off before the
        // state is overwritten.
        if (state_.isCompleted) --boxReady;
        state_ = QuestRowState{false, true};
        view_.fill = 1.0f;
        view_.questName = "Quest Completed";
        view_.count.clear();
        view_.buttonLabel = quest_labels::kCompleted;
        view_.buttonEnabled = false;
        return false;
    }
    const int64_t p = d->progress();
    const int64_t t = d->target();
    // A target of zero or less shows a full bar, which also avoids dividing by zero.
    view_.fill = t > 0 ? static_cast<float>(std::clamp(static_cast<double>(p) / static_cast<double>(t), 0.0, 1.0))
                       : 1.0f;
    view_.questName = d->text();
    if (p < t) {
        view_.buttonSprite = quest_sprites::kInProgress;
        view_.buttonLabel = quest_labels::kInProgress;
        view_.count = Of(p, t);
        view_.buttonEnabled = false;  // not pressable while in progress
        if (state_.isCompleted) --boxReady;
        state_ = QuestRowState{};
        return false;
    }
    // Already counted: going on would raise boxReady a second time. The count text stays as it was
    // when the tier was reached.
    if (state_.isCompleted) return false;

    view_.buttonSprite = quest_sprites::kReached;
    state_.isCompleted = true;
    ++boxReady;
    // With progress 12 and target 10 the three cases read 10/10, 12/10 and 12/12.
    switch (d->shows) {
        case ReachedShows::TargetOfTarget: view_.count = Of(t, t); break;
        case ReachedShows::ProgressOfTarget: view_.count = Of(p, t); break;
        case ReachedShows::ProgressOfProgress: view_.count = Of(p, p); break;
    }
    view_.buttonLabel = quest_labels::kCollect;
    view_.buttonEnabled = true;
    return true;
}

AchievementRow::Collected AchievementRow::Collect(int& boxReady) {
    const AchievementDef* d = Def(questId_);
    if (!d || !state_.isCompleted) return {};
    // Cleared before CheckQuest runs below. Left set, its finished and in-progress branches would
    // lower boxReady again, and a next tier already reached would return early with the button
    // still disabled.
    state_.isCompleted = false;
    --boxReady;
    view_.buttonEnabled = false;
    // Paid here, not when the pop-up closes.
    PlayerData::Gem += reward_;

    // Read before the step, so the log names the tier being paid.
    const int64_t target = d->target();
    const std::string head = "achievement: collect id=" + std::to_string(questId_) +
                             " target=" + std::to_string(target);
    const std::string gems = " gems=" + std::to_string(reward_);
    // At or past the final target: a target stepped beyond it still closes.
    if (d->final > 0 && target >= d->final) {
        eng::Log::Info(head + " next=final" + gems);
        *d->finishedFlag = 1;
        CheckQuest(boxReady);
        return {true, true};
    }
    d->step();
    // Asked after the step, because the step itself may use up the last tier.
    const bool nowExhausted = d->exhausted && d->exhausted();
    eng::Log::Info(head + " next=" + (nowExhausted ? std::string("final") : std::to_string(d->target())) + gems);
    CheckQuest(boxReady);
    AchievementData::AchievementCompleted += 1;
    return {true, false};
}
