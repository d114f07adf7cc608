/*
 * Gathers the live children into a list, derives the block's columns and rows from the count, then
 * writes each child's local x and y from its index. Layout and GetChildList share one filter, so
 * they agree on order. Alphabetic sorting orders only that list; SortChildrenByName changes the
 * sibling order itself.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"

namespace eng {

std::vector<Transform*> Grid::GetChildList() const {
    std::vector<Transform*> list;
    FillChildList(list);
    return list;
}

void Grid::FillChildList(std::vector<Transform*>& list) const {
    list.clear();
    for (GameObject* ch : transform().children())
        if (!ch->destroyed() && (!hideInactive || ch->activeSelf())) list.push_back(&ch->transform());
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
            return a->gameObject()->name < b->gameObject()->name;
        });
}

void Grid::Reposition() {
    repositionNow = false;
    std::vector<Transform*>& list = childScratch_;
    FillChildList(list);
    const int n = static_cast<int>(list.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : INT_MAX;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    // 7 children at 3 per line give (7 - 1) / 3 + 1 = 3 lines; the zero check avoids dividing by
    // zero.
    int lines = n == 0 ? 0 : (n - 1) / std::min(perLine, n) + 1;
    int along = std::min(perLine, n);
    int cols = horizontal ? along : lines, rows = horizontal ? lines : along;
    Vector2 shift;
    // Half the span between the first and last cells: 3 columns of 200 shift x by -200, giving
    // -200, 0 and 200.
    if (centered && n > 0) shift = {-(cols - 1) * cellWidth * 0.5f, (rows - 1) * cellHeight * 0.5f};
    for (int i = 0; i < n; ++i) {
        int a = i % perLine, b = i / perLine;
        int col = horizontal ? a : b, row = horizontal ? b : a;
        auto& lp = list[static_cast<size_t>(i)]->localPosition;
        lp = {col * cellWidth + shift.x, -row * cellHeight + shift.y, lp.z};
    }
}

void Grid::SortChildrenByName() {
    // Sorted in a copy, so setting sibling indices does not disturb the walk.
    std::vector<GameObject*> kids(transform().children().begin(), transform().children().end());
    std::stable_sort(kids.begin(), kids.end(),
                     [](GameObject* a, GameObject* b) { return a->name < b->name; });
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->transform().SetSiblingIndex(static_cast<int>(i));
    Reposition();
}

void Grid::LateUpdate() {
    if (repositionNow) Reposition();
}

}  // namespace eng
