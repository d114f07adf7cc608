#pragma once
// The order of a tab's rows: collectable first, then in progress, collected
// (or finished) last, each group keeping its current order.
#include <cstddef>
#include <span>
#include <vector>

struct QuestRowState {
    bool isCompleted = false;  // reached, not yet collected
    bool isDone = false;       // collected
};

// Indices into `rows`, in the order the rows should stand.
std::vector<size_t> OrderQuestRows(std::span<const QuestRowState> rows);
