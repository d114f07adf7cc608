/*
 * Sorts a list of indices by group, so the caller's rows themselves are not moved.
 */
#include "meta/quest/QuestRowOrder.h"

#include <algorithm>
#include <numeric>

namespace {

int Group(const QuestRowState& r) {
    if (r.isCompleted) return 0;
    return r.isDone ? 2 : 1;
}

}  // namespace

std::vector<size_t> OrderQuestRows(std::span<const QuestRowState> rows) {
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Rows in progress, collected, collectable (0, 1, 2) give 2, 0, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Group(rows[a]) < Group(rows[b]); });
    return order;
}
