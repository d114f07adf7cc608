#pragma once
// One row of the daily board: which quest it holds, whether that quest is
// reached or collected, and what the row shows. The badge count of the tab is
// passed in, so a row adds and takes back exactly its own share.
#include <string>
#include <string_view>

#include "meta/quest/QuestRowOrder.h"
#include "meta/quest/QuestRowView.h"

class DailyQuestRow {
public:
    // Puts a quest on the row. Whatever the row held before is forgotten,
    // including its share of the badge count, before the new quest is evaluated.
    void SetQuest(int id, std::string_view qName, float qReward, int& boxReady);

    // Evaluates the row against its counter. True when it has just become
    // collectable (the tab then re-orders its rows).
    bool CheckQuest(int& boxReady);

    // Takes the reward: pays the coins at once, sets the quest's collected
    // flag and counts it toward the day's box. Does nothing (false) unless the
    // row is collectable, so a second press cannot pay twice.
    bool Collect(int& boxReady);

    int questId() const { return questId_; }
    int reward() const { return reward_; }
    bool isCompleted() const { return state_.isCompleted; }
    bool isDone() const { return state_.isDone; }
    QuestRowState state() const { return state_; }
    const QuestRowView& view() const { return view_; }

private:
    int questId_ = -1;
    int reward_ = 0;
    QuestRowState state_;
    QuestRowView view_;
};

// The count label's number: the counter truncated toward zero (the damage
// counters are floats), saturating instead of overflowing.
long long QuestCountValue(double v);
