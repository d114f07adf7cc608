#pragma once
// Puts a tab's rows (the children of `gridParent` carrying a Slot) in the
// order of OrderQuestRows and lays the grid out again. Children without a
// slot keep their places at the end.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "meta/quest/QuestRowOrder.h"

template <class Slot>
void OrderSlots(eng::GameObject* gridParent, eng::Grid* grid) {
    if (!gridParent) return;
    eng::Transform& parent = gridParent->transform();
    std::vector<eng::Transform*> rows;
    std::vector<QuestRowState> states;
    for (int i = 0; i < parent.childCount(); ++i) {
        eng::Transform& child = parent.GetChild(i);
        if (const Slot* s = child.gameObject()->template GetComponent<Slot>()) {
            rows.push_back(&child);
            states.push_back(s->row().state());
        }
    }
    const std::vector<size_t> order = OrderQuestRows(states);
    for (size_t i = 0; i < order.size(); ++i) rows[order[i]]->SetSiblingIndex(static_cast<int>(i));
    if (grid) grid->Reposition();
}
