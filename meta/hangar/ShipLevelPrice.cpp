/*
 * Computes level-up prices by adding up steps, and looks up rank-up pieces.
 */
#include "meta/hangar/ShipLevelPrice.h"

namespace hangar {

int PriceStep(int newLevel) {
    if (newLevel <= 9) return 50;
    if (newLevel <= 19) return 100;
    if (newLevel <= 39) return 200;
    if (newLevel <= 59) return 500;
    if (newLevel <= 79) return 1000;
    if (newLevel <= 99) return 2000;
    return 0;
}

// PriceAt(10) is 100, plus 8 steps of 50 for levels 2..9, plus 100: 600.
int PriceAt(int level) {
    int price = kFirstPrice;
    for (int l = 2; l <= level && l <= kMaxLevel; ++l) price += PriceStep(l);
    return price;
}

// Level `to` itself isn't paid for: from 1 to 3 costs 100 + 150 = 250.
std::int64_t CostBetween(int from, int to) {
    std::int64_t sum = 0;
    for (int l = from; l < to; ++l) sum += PriceAt(l);
    return sum;
}

int PiecesToRankUp(int rank) {
    switch (rank) {
        case 1: return 10;
        case 2: return 20;
        case 3: return 35;
        case 4: return 50;
        default: return 0;
    }
}

}  // namespace hangar
