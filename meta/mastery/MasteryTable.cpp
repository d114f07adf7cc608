#include "meta/mastery/MasteryTable.h"

const std::array<MasteryRow, kMasteryCount>& MasteryTable() {
    // Coin masteries top out at about 100,000 coins for their last level, the
    // gem ones at a few hundred gems: a long goal, never a wall.
    static const std::array<MasteryRow, kMasteryCount> table{{
        {0, 10, 200, true, false, 3.0f},    // max HP, +30 % at the top
        {1, 10, 300, true, false, 2.0f},    // damage taken, -20 %
        {2, 10, 400, true, false, 5.0f},    // bullet damage, +50 %
        {3, 10, 150, true, false, 1.5f},    // move speed, +15 %
        {4, 6, 25, false, false, 2.5f},     // coins from enemies, +15 %
        {5, 3, 125, false, true, 1.0f},     // starting nodes, +3
        {6, 6, 25, false, false, 2.0f},     // scanner period, -12 %
        {7, 10, 250, true, false, 1.0f},    // level-up shield, 10 % of max HP
    }};
    return table;
}

bool CheckMasteryTable(std::string* why) {
    auto fail = [why](int id, const char* what) {
        if (why) *why = "mastery " + std::to_string(id) + ": " + what;
        return false;
    };
    for (int i = 0; i < kMasteryCount; ++i) {
        const MasteryRow& r = MasteryTable()[static_cast<size_t>(i)];
        const bool coin = i <= 3 || i == 7;
        if (r.id != i) return fail(i, "out of order");
        if (r.maxLevel < 1 || r.maxLevel > 30) return fail(i, "maximum level out of range");
        if (r.baseCost < 1) return fail(i, "no price");
        if (r.upByCoin != coin) return fail(i, "wrong currency");
        if (r.pulse != (i == 5)) return fail(i, "only the node mastery reads as a count");
        if (!r.pulse && static_cast<float>(r.maxLevel) * r.benefitPerLevel >= 100.0f)
            return fail(i, "bonus reaches 100 % at the maximum");
    }
    return true;
}
