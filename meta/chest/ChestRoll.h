#pragma once
// The rolls of the four chests, as plain functions over the engine's seeded
// random source. Each roll draws the item count first, then each item in turn;
// after each item the whole list is shuffled, so the result is already in
// display order. Ranges here are closed: a "2 to 5" can give 5.
#include "meta/chest/ChestItem.h"
#include "meta/chest/ChestKind.h"

namespace chest {

class ChestRoll {
public:
    static constexpr int kShipCount = 5;   // main ships 0 Water .. 4 Ice
    static constexpr int kDroneCount = 8;  // drones 0 Medic .. 7 Shadow

    // 2 to 3 items, each 100 x (2..5) coins or 2..5 gems.
    static ChestItems RewardFree();
    // 2 to 4 items: two drone-piece items (3..7 pieces of a random drone),
    // then coins 250 x (3..6), gems 3 x (2..5) or drone pieces.
    static ChestItems RewardDrone();
    // 2 to 4 items: two ship-piece items (3..7 pieces of a random ship),
    // then coins 250 x (5..8), gems 5 x (2..5) or ship pieces.
    static ChestItems RewardVesel();
    // 2 to 4 items, each coins 250 x (2..5), gems 2 x (2..5), or 1..3 pieces
    // of a random drone or ship.
    static ChestItems RewardQuest();

    static ChestItems Roll(ChestKind kind);

    // A uniform draw from the closed range [a, b].
    static int Closed(int a, int b);
};

}  // namespace chest
