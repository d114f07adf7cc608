#pragma once
// One achievement row: its current tier against the saved progress, and the
// collecting of a reached tier. The tab's badge count is passed in, so a row
// adds and takes back exactly its own share.
#include <string_view>

#include "meta/quest/QuestRowOrder.h"
#include "meta/quest/QuestRowView.h"

class AchievementRow {
public:
    explicit AchievementRow(int questId = 0) : questId_(questId) {}

    void SetQuest(std::string_view qName, float qReward);

    // True when the row has just become collectable (the tab re-orders).
    bool CheckQuest(int& boxReady);

    struct Collected {
        bool collected = false;  // false: the row was not collectable
        bool final = false;      // the last tier: closes the row, no box count
    };
    // Pays the tier's gems at once and moves the target to the next tier (or
    // closes the achievement). A tier that is not final counts toward the box.
    Collected Collect(int& boxReady);

    void set_questId(int id) { questId_ = id; }
    int questId() const { return questId_; }
    int reward() const { return reward_; }
    bool isCompleted() const { return state_.isCompleted; }
    bool isDone() const { return state_.isDone; }
    QuestRowState state() const { return state_; }
    const QuestRowView& view() const { return view_; }

private:
    int questId_;
    int reward_ = 0;
    QuestRowState state_;
    QuestRowView view_;
};
