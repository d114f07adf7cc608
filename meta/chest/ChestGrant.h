#pragma once
// Writes what a chest item gives into the saved values, the moment the item
// exists: coins and gems through their setters (so the menu's counters hear
// the change events), pieces onto the piece counter of their drone or ship.
#include "meta/chest/ChestItem.h"
#include "meta/chest/ChestKind.h"

namespace chest {

class ChestGrant {
public:
    // Adds `value` pieces to drone `id` (0 Medic .. 7 Shadow); other ids do nothing.
    static void SetPieceOfSpShip(int id, int value);
    // Adds `value` pieces to main ship `id` (0 Water .. 4 Ice); other ids do nothing.
    static void SetPieceOfMainShip(int id, int value);

    static void Grant(const ChestItem& item);

    // A whole opening without its pictures: rolls `kind`, grants every item,
    // logs "chest: open kind=K items=..." and, for the quest box, the
    // analytics event "open_dailychest". Returns the items in display order.
    static ChestItems Open(ChestKind kind);
    // What an opening reports once its items are granted: the log line and,
    // for the quest box, the analytics event.
    static void Opened(ChestKind kind, const ChestItems& items);
};

}  // namespace chest
