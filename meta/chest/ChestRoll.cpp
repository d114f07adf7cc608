/*
 * Builds the random contents of a chest. Roll picks the function for the kind; that function draws
 * a count, then fills the list through Append, with amounts and ids drawn through Closed. The
 * saved data is not touched here. The order of draws is part of the outcome, so reordering them
 * changes what a given seed produces.
 */
#include "meta/chest/ChestRoll.h"

#include "engine/core/Random.h"
#include "foundation/core/ShuffleList.h"

namespace chest {
namespace {

ChestItem Coins(int value) { return {ItemKind::Coin, value, 0}; }
ChestItem Gems(int value) { return {ItemKind::Gem, value, 0}; }

// The id is drawn before the pieces, as the template is picked before its amount.
ChestItem DroneItem(int lo, int hi) {
    // Drawn in its own statement because the braced list below is evaluated left to right and
    // value comes before id, which would draw the pieces first.
    const int id = ChestRoll::Closed(0, ChestRoll::kDroneCount - 1);
    return {ItemKind::DronePiece, ChestRoll::Closed(lo, hi), id};
}
ChestItem ShipItem(int lo, int hi) {
    const int id = ChestRoll::Closed(0, ChestRoll::kShipCount - 1);
    return {ItemKind::ShipPiece, ChestRoll::Closed(lo, hi), id};
}

void Append(ChestItems& list, ChestItem item) {
    list.push_back(item);
    ShuffleList::Shuffle(list);
}

}  // namespace

// Range leaves out its upper bound, hence b + 1: Closed(2, 5) asks for Range(2, 6) and can give 5.
int ChestRoll::Closed(int a, int b) { return eng::Random::Range(a, b + 1); }

ChestItems ChestRoll::RewardFree() {
    ChestItems list;
    const int count = Closed(2, 3);
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        Append(list, Closed(0, 1) == 0 ? Coins(100 * Closed(2, 5)) : Gems(Closed(2, 5)));
    return list;
}

ChestItems ChestRoll::RewardDrone() {
    ChestItems list;
    const int count = Closed(2, 4);
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The count is at least 2, so a silver chest holds two drone items or more; a count of 4
        // leaves two slots for the draw below.
        if (i < 2) {
            Append(list, DroneItem(3, 7));
            continue;
        }
        switch (Closed(0, 2)) {
            case 0: Append(list, Coins(250 * Closed(3, 6))); break;
            case 1: Append(list, Gems(3 * Closed(2, 5))); break;
            default: Append(list, DroneItem(3, 7)); break;
        }
    }
    return list;
}

ChestItems ChestRoll::RewardVesel() {
    ChestItems list;
    const int count = Closed(2, 4);
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Same shape as RewardDrone, with ship pieces and richer extras: 1250 to 2000 coins or 10
        // to 25 gems.
        if (i < 2) {
            Append(list, ShipItem(3, 7));
            continue;
        }
        switch (Closed(0, 2)) {
            case 0: Append(list, Coins(250 * Closed(5, 8))); break;
            case 1: Append(list, Gems(5 * Closed(2, 5))); break;
            default: Append(list, ShipItem(3, 7)); break;
        }
    }
    return list;
}

ChestItems ChestRoll::RewardQuest() {
    ChestItems list;
    const int count = Closed(2, 4);
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Nothing is guaranteed here: the four kinds are equally likely in each slot, so a box can
        // hold coins alone.
        switch (Closed(0, 3)) {
            case 0: Append(list, Coins(250 * Closed(2, 5))); break;
            case 1: Append(list, Gems(2 * Closed(2, 5))); break;
            case 2: Append(list, DroneItem(1, 3)); break;
            default: Append(list, ShipItem(1, 3)); break;
        }
    }
    return list;
}

ChestItems ChestRoll::Roll(ChestKind kind) {
    switch (kind) {
        case ChestKind::Free: return RewardFree();
        case ChestKind::Silver: return RewardDrone();
        case ChestKind::Golden: return RewardVesel();
        case ChestKind::Quest: return RewardQuest();
    }
    // Reached for a value outside the enum; an empty list grants nothing.
    return {};
}

}  // namespace chest
