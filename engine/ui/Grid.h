#pragma once
// Lays its children out in cells, in sibling order (or by name), row after
// row (Horizontal) or column after column (Vertical), `maxPerLine` to a line
// (0: one line). The first cell sits at the grid's origin and the others
// follow right and down, unless `centered` puts the block's middle there.
// Lays out when it starts, on Reposition, and at the end of a frame in
// which `repositionNow` was set.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Transform;

class Grid : public Behaviour<Grid> {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;  // inactive children take no cell
    bool centered = false;
    bool repositionNow = false;

    void Reposition();
    // The children in layout order.
    std::vector<Transform*> GetChildList() const;
    // Puts the children's sibling order in name order, then lays them out.
    void SortChildrenByName();

    void Start() override { Reposition(); }
    void LateUpdate() override;

private:
    void FillChildList(std::vector<Transform*>& list) const;
    std::vector<Transform*> childScratch_;  // kept: a grid may lay out every frame
};

}  // namespace eng
